#pragma once
// The forms of a Turkish noun or adjective: the plural, the six cases (accusative, dative,
// locative, ablative, genitive, instrumental -la/-le), the possessive of the six persons and
// the plural with each case. The stem before an ending that begins with a vowel follows the
// noun's possessive (kitap → kitabı, şehir → şehri, hak → hakkı, su → suyu, saat → saati):
// taken from the word's document where it gives one, else from the rules and the table of
// exceptions here. Proper names take the cases after an apostrophe (İstanbul'da).
//
// All text is Windows-1254.

#include <optional>
#include <string>
#include <string_view>

#include "forms/word_form.h"

namespace tarvelo::forms {

// The possessive of the third person that an information document gives ("% kitap ==>
// kitabı"), as the pair headword, possessive; nullopt when the document has none.
struct DocumentPossessive {
  std::string word;
  std::string possessive;
};
std::optional<DocumentPossessive> PossessiveOfDocument(std::string_view rtf);

// The possessive of the third person by the rules and the table of exceptions alone.
std::string TurkishPossessiveByRule(std::string_view word);

// The forms of a common noun or adjective; `possessive` is its possessive of the third
// person when known (from its document), else the rules give it. Empty for a word that
// is not one lower-case word.
WordForms TurkishNounForms(std::string_view word, std::string_view possessive = {});

// The cases of a proper name, after an apostrophe: İstanbul'u, Ankara'ya, Zürih'te.
WordForms TurkishProperNameForms(std::string_view name);

// The forms of a Turkish headword of the dictionary: verbs (the conjugator's), phrases and
// invariable words (conjunctions, particles, adverbs, pronouns) get none. `document` is the
// headword's information document, empty when it has none.
Paradigm TurkishParadigm(std::string_view headword, std::string_view document = {});

}  // namespace tarvelo::forms
