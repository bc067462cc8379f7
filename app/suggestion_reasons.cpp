/*
 * Puts a suggestion's reason into the menu language through two fixed tables: kKinds for the way a
 * suggestion was found, matched by the engine's KindName, and kGrammar for the terms of a form's
 * reading. SayReading splits the reading at ", ", and SayPart replaces the leading term of each
 * part, leaving persons and endings as they are. SuggestionReason and ReadingLine combine the two
 * results into the tooltip text and the reading line.
 */
#include "app/suggestion_reasons.h"

#include <array>
#include <cstddef>

namespace tarvelo {
namespace {

// One word of the reasons in the four menu languages, in the order of kMenuLanguages
// (English, Bulgarian, Turkish, German).
struct Term {
  std::string_view english;  // as the engine writes it
  // Indexed by MenuLanguageIndex; column 0 is the English text that is shown, which can differ
  // from the key in `english`, as it does for "latin".
  std::array<std::string_view, 4> said;
};

// An unknown kind is not an error: SayKind then shows the engine's own name.
constexpr std::array<Term, 7> kKinds = {{
    {"exact", {"exact", "точно", "tam", "genau"}},
    {"case", {"case", "главни и малки букви", "büyük ve küçük harf", "Groß- und Kleinschreibung"}},
    {"letters", {"letters", "букви без знаци", "işaretsiz harfler", "Buchstaben ohne Zeichen"}},
    {"form", {"form", "форма", "çekimli biçim", "Wortform"}},
    {"typo", {"typo", "грешка при писане", "yazım hatası", "Tippfehler"}},
    {"other language", {"other language", "другият език", "öbür dil", "die andere Sprache"}},
    {"latin",
     {"Bulgarian in Latin letters", "български на латиница", "Latin harfleriyle Bulgarca",
      "Bulgarisch in lateinischen Buchstaben"}},
}};

// The grammar terms of the readings; a longer term comes before a shorter one it begins
// with ("copula past" before "copula").
constexpr std::array<Term, 29> kGrammar = {{
    {"copula conditional", {"copula conditional", "спомагателен глагол, условно", "ek-fiilin şartı", "Kopula, Konditional"}},
    {"copula reported", {"copula reported", "спомагателен глагол, преизказно", "ek-fiilin rivayeti", "Kopula, berichtet"}},
    {"copula past", {"copula past", "спомагателен глагол, минало", "ek-fiilin hikâyesi", "Kopula, Vergangenheit"}},
    {"copula", {"copula", "спомагателен глагол", "ek-fiil", "Kopula"}},
    {"plural", {"plural", "множествено число", "çoğul", "Plural"}},
    {"possessive", {"possessive", "притежание", "iyelik", "Possessiv"}},
    {"accusative", {"accusative", "винителен падеж", "belirtme hâli", "Akkusativ"}},
    {"dative", {"dative", "дателен падеж", "yönelme hâli", "Dativ"}},
    {"locative", {"locative", "местен падеж", "bulunma hâli", "Lokativ"}},
    {"ablative", {"ablative", "отделителен падеж", "ayrılma hâli", "Ablativ"}},
    {"genitive", {"genitive", "родителен падеж", "tamlayan hâli", "Genitiv"}},
    {"instrumental", {"instrumental", "инструментален падеж", "vasıta hâli", "Instrumental"}},
    {"present", {"present", "сегашно време", "şimdiki zaman", "Präsens"}},
    {"past", {"past", "минало време", "geçmiş zaman", "Vergangenheit"}},
    {"reported", {"reported", "преизказно", "öğrenilen geçmiş", "berichtete Vergangenheit"}},
    {"aorist", {"aorist", "аорист", "geniş zaman", "Aorist"}},
    {"future", {"future", "бъдеще време", "gelecek zaman", "Futur"}},
    {"conditional", {"conditional", "условно наклонение", "şart kipi", "Konditional"}},
    {"optative", {"optative", "желателно наклонение", "istek kipi", "Optativ"}},
    {"imperative", {"imperative", "повелително наклонение", "emir kipi", "Imperativ"}},
    {"necessitative", {"necessitative", "задължение", "gereklilik kipi", "Nezessitativ"}},
    {"negative", {"negative", "отрицание", "olumsuz", "verneint"}},
    {"ability", {"ability", "възможност", "yeterlilik", "Fähigkeit"}},
    {"question", {"question", "въпрос", "soru", "Frage"}},
    {"compound", {"compound", "сложно време", "birleşik zaman", "zusammengesetzt"}},
    {"definite", {"definite", "членувана форма", "belirli", "bestimmt"}},
    {"feminine", {"feminine", "женски род", "dişil", "feminin"}},
    {"neuter", {"neuter", "среден род", "nötr", "Neutrum"}},
    {"ki", {"ki", "ki", "ki", "ki"}},
}};

// One part of a reading ("possessive ben", "compound -di"): its leading term said in the
// language, the rest as it is.
std::string SayPart(std::string_view part, std::size_t column) {
  for (const Term& term : kGrammar) {
    // The first matching term wins, so the table's order decides: "copula past ben" is checked
    // against "copula conditional" and "copula reported", then matches "copula past" before
    // "copula" is reached.
    if (!part.starts_with(term.english)) continue;
    const std::string_view rest = part.substr(term.english.size());
    // The term must end at a space or at the end of the part, so "past" does not claim a longer
    // word that merely begins with it; such a part goes on to the later terms and, if none
    // matches, is kept whole.
    if (!rest.empty() && rest.front() != ' ') continue;
    return std::string(term.said[column]) + std::string(rest);
  }
  return std::string(part);
}

// A form's reading with each of its parts said in the language.
std::string SayReading(std::string_view analysis_utf8, std::size_t column) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t comma = analysis_utf8.find(", ", start);
    // When no comma is left, npos - start is still larger than what remains, so substr takes the
    // rest of the text. For example, "plural, definite" gives "plural" and then "definite".
    out += SayPart(analysis_utf8.substr(start, comma - start), column);
    if (comma == std::string_view::npos) break;
    out += ", ";
    start = comma + 2;
  }
  return out;
}

std::string SayKind(suggest::Kind kind, std::size_t column) {
  const std::string_view kind_name = suggest::KindName(kind);
  for (const Term& term : kKinds) {
    // Matching is on the English key, exact and case-sensitive.
    if (term.english == kind_name) return std::string(term.said[column]);
  }
  return std::string(kind_name);
}

}  // namespace

std::string SuggestionReason(MenuLanguage language, suggest::Kind kind, std::string_view analysis_utf8) {
  const std::size_t column = MenuLanguageIndex(language);
  std::string out = SayKind(kind, column);
  // Without a reading the reason is the way alone, as in "typo"; with a reading it becomes, in
  // English, "form: present, ben".
  if (analysis_utf8.empty()) return out;
  return out + ": " + SayReading(analysis_utf8, column);
}

std::string ReadingLine(MenuLanguage language, std::string_view typed_utf8, std::string_view headword_utf8,
                        suggest::Kind kind, std::string_view analysis_utf8) {
  const std::size_t column = MenuLanguageIndex(language);
  // Here a form's reading takes the place of its way, so "kitabı → kitap, accusative" does not
  // also say "form".
  return std::string(typed_utf8) + " \u2192 " + std::string(headword_utf8) + ", " +
         (analysis_utf8.empty() ? SayKind(kind, column) : SayReading(analysis_utf8, column));
}

}  // namespace tarvelo
