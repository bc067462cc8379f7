#pragma once
// How a suggestion was found, said in the menu language: the way ("form", "typo", ...) and,
// for a form, its reading with the grammar terms in that language ("form: present, ben").
// The persons and endings of the reading stay as the dictionary's language writes them.
// Plain data and text; the suggestion strip shows the result as a tooltip.

#include <string>
#include <string_view>

#include "app/menu_languages.h"
#include "suggest/suggestion_engine.h"

namespace tarvelo {

// The reason in UTF-8. `analysis_utf8` is the engine's reading of a form, converted to
// UTF-8 ("present, ben", "plural, definite"); terms the table does not know stay as given.
std::string SuggestionReason(MenuLanguage language, suggest::Kind kind, std::string_view analysis_utf8);

// The line over an entry shown for a text that is not a headword, saying how the text was
// read: "kitabı → kitap, accusative" (a form's reading), "kiz → kız, letters" (the way).
std::string ReadingLine(MenuLanguage language, std::string_view typed_utf8, std::string_view headword_utf8,
                        suggest::Kind kind, std::string_view analysis_utf8);

}  // namespace tarvelo
