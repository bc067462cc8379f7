// The reasons of the suggestion strip in the four menu languages: the way a suggestion was
// found, and a form's reading with its grammar terms translated and its persons kept.
#include <gtest/gtest.h>

#include "app/suggestion_reasons.h"

namespace tarvelo {
namespace {

using suggest::Kind;

struct Case {
  MenuLanguage language;
  Kind kind;
  const char* analysis;
  const char* reason;
};

TEST(SuggestionReason, SaysKindAndReadingInTheMenuLanguage) {
  const Case cases[] = {
      {MenuLanguage::English, Kind::Form, "present, ben", "form: present, ben"},
      {MenuLanguage::Turkish, Kind::Form, "present, ben", "çekimli biçim: şimdiki zaman, ben"},
      {MenuLanguage::Bulgarian, Kind::Form, "present, ти", "форма: сегашно време, ти"},
      {MenuLanguage::German, Kind::Form, "accusative", "Wortform: Akkusativ"},
      // A term followed by its person or ending keeps them.
      {MenuLanguage::Turkish, Kind::Form, "plural, possessive onlar, locative",
       "çekimli biçim: çoğul, iyelik onlar, bulunma hâli"},
      {MenuLanguage::German, Kind::Form, "past, negative, compound -miş, sen",
       "Wortform: Vergangenheit, verneint, zusammengesetzt -miş, sen"},
      // The longer term wins over the one it begins with.
      {MenuLanguage::English, Kind::Form, "copula past, ben", "form: copula past, ben"},
      {MenuLanguage::Turkish, Kind::Form, "copula past, ben", "çekimli biçim: ek-fiilin hikâyesi, ben"},
      {MenuLanguage::Bulgarian, Kind::Form, "plural, definite", "форма: множествено число, членувана форма"},
      // A word the table does not know, or one that only begins like a term, stays as it is.
      {MenuLanguage::German, Kind::Form, "pasta, presently", "Wortform: pasta, presently"},
      {MenuLanguage::Turkish, Kind::Typo, "", "yazım hatası"},
      {MenuLanguage::Bulgarian, Kind::OtherLanguage, "", "другият език"},
      {MenuLanguage::German, Kind::Case, "", "Groß- und Kleinschreibung"},
      {MenuLanguage::English, Kind::Letters, "", "letters"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuggestionReason(c.language, c.kind, c.analysis), c.reason) << c.analysis;
  }
}

TEST(SuggestionReason, EveryKindIsSaidInEveryLanguage) {
  for (Kind kind : {Kind::Exact, Kind::Case, Kind::Letters, Kind::Form, Kind::Typo, Kind::OtherLanguage, Kind::Latin}) {
    for (MenuLanguage language : {MenuLanguage::Bulgarian, MenuLanguage::Turkish, MenuLanguage::German}) {
      EXPECT_NE(SuggestionReason(language, kind, ""), suggest::KindName(kind)) << suggest::KindName(kind);
    }
  }
}

TEST(ReadingLine, SaysHowTheTypedTextWasRead) {
  struct Line {
    MenuLanguage language;
    const char* typed;
    const char* headword;
    Kind kind;
    const char* analysis;
    const char* line;
  } lines[] = {
      {MenuLanguage::English, "kitabı", "kitap", Kind::Form, "accusative", "kitabı → kitap, accusative"},
      {MenuLanguage::Turkish, "kitabı", "kitap", Kind::Form, "accusative", "kitabı → kitap, belirtme hâli"},
      {MenuLanguage::Bulgarian, "говориш", "говоря", Kind::Form, "present, ти", "говориш → говоря, сегашно време, ти"},
      {MenuLanguage::German, "kiz", "kız", Kind::Letters, "", "kiz → kız, Buchstaben ohne Zeichen"},
      {MenuLanguage::English, "hlyab", "хляб", Kind::Latin, "", "hlyab → хляб, Bulgarian in Latin letters"},
  };
  for (const Line& l : lines) {
    EXPECT_EQ(ReadingLine(l.language, l.typed, l.headword, l.kind, l.analysis), l.line) << l.typed;
  }
}

}  // namespace
}  // namespace tarvelo
