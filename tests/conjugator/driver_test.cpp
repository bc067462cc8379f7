// The driver: checking the input, the heading, the finished sheet, and input that is no
// infinitive at all.

#include "conjugator/conjugate.h"

#include <gtest/gtest.h>

#include "conjugator/tenses.h"
#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::BgToUtf8;
using testing::Tr;
using testing::TrToUtf8;

TEST(Conjugate, RefusesEmptyInputAndNonInfinitives) {
  struct Case {
    std::string input;
    Conjugation::Status status;
  } cases[] = {
      {"", Conjugation::Status::EmptyInput},
      {"gel", Conjugation::Status::NotInfinitive},
      {"gelmiş", Conjugation::Status::NotInfinitive},
      {"gelmek ", Conjugation::Status::NotInfinitive},  // nothing is trimmed
      {" ", Conjugation::Status::NotInfinitive},
      {"ak", Conjugation::Status::NotInfinitive},
      {std::string("\x01\x02\xFF\x80", 4), Conjugation::Status::NotInfinitive},
  };
  for (const Case& c : cases) {
    WorkSheet sheet;
    sheet.LoadTemplate();
    const Conjugation r = Conjugate(Tr(c.input), Tense::Present, {}, sheet);
    EXPECT_EQ(r.status, c.status) << c.input;
    EXPECT_TRUE(r.InputRefused());
    EXPECT_EQ(r.sheet_rtf, "");
    EXPECT_FALSE(r.example.has_value());
    EXPECT_EQ(sheet.document.Length(), 0) << "the work sheet is emptied";
    EXPECT_EQ(BgToUtf8(r.message), c.status == Conjugation::Status::EmptyInput
                                       ? "Моля въведете глагол!"
                                       : "Моля въведете глагола в инфинитивната му форма!");
  }
}

TEST(Conjugate, LowerCasesTheTurkishWayBeforeTesting) {
  struct Case {
    const char *input, *lowered, *first_form;
  } cases[] = {
      {"Gelmek", "gelmek", "geliyorum"},
      {"ISLATMAK", "ıslatmak", "ıslatıyorum"},
      {"İSTEMEK", "istemek", "istiyorum"},
      {"GELMEK", "gelmek", "geliyorum"},
      {"ÇIKMAK", "çıkmak", "çıkıyorum"},
  };
  for (const Case& c : cases) {
    WorkSheet sheet;
    const Conjugation r = Conjugate(Tr(c.input), Tense::Present, {}, sheet);
    ASSERT_EQ(r.status, Conjugation::Status::Sheet) << c.input;
    EXPECT_EQ(TrToUtf8(r.input), c.lowered);
    EXPECT_EQ(TrToUtf8(r.heading), c.lowered);
    EXPECT_EQ(TrToUtf8(SheetForms(sheet.document)[0]), c.first_form);
  }
  WorkSheet sheet;
  EXPECT_EQ(TrToUtf8(Conjugate(Tr("GEL"), Tense::Present, {}, sheet).input), "gel");
}

TEST(Conjugate, StrangeInfinitivesStillGiveASheet) {
  const std::string long_verb = std::string(10000 - 3, 'a') + "mak";
  const std::string odd_bytes = std::string("\x01\x7F\x80\xFF_STEM_", 11) + "mak";
  for (const std::string& verb : {std::string("mak"), std::string("mek"), long_verb, odd_bytes,
                                  std::string("_pe1_mek"), std::string("a mak")}) {
    for (Tense tense : kAllTenses) {
      for (const ConjugationOptions& o : AllOptionCombinations()) {
        WorkSheet sheet;
        const Conjugation r = Conjugate(verb, tense, o, sheet);
        ASSERT_FALSE(r.InputRefused());
        if (r.status == Conjugation::Status::NoCombination) continue;
        const rtf::Document shown = rtf::Document::Parse(r.sheet_rtf);
        EXPECT_EQ(shown.PlainText(), sheet.document.PlainText());
        EXPECT_EQ(shown.PlainText().find(U"_STEM_"), std::u32string::npos);
      }
    }
  }
}

// Whatever the verb and the options, no placeholder is left in a finished sheet.
TEST(Conjugate, NoPlaceholderIsLeftInAnySheet) {
  const char* verbs[] = {"gelmek", "okumak", "yemek", "demek", "etmek", "gitmek", "almak", "görmek",
                         "beklemek", "yardım etmek", "kaybetmek", "öğretmek", "mak", "mek", "amak",
                         "ümek", "ımak", "omak", "ömek", "umak", "emek", "imek", "tmak", "çalışmak"};
  for (const char* verb : verbs) {
    for (Tense tense : kAllTenses) {
      for (const ConjugationOptions& o : AllOptionCombinations()) {
        WorkSheet sheet;
        const Conjugation r = Conjugate(Tr(verb), tense, o, sheet);
        if (r.status != Conjugation::Status::Sheet) continue;
        const std::u32string text = sheet.document.PlainText();
        for (std::u32string_view token : {U"_STEM_", U"_ZAM_", U"_MOD_", U"_MU_", U"_MO_", U"_PER", U"_PE"}) {
          EXPECT_EQ(text.find(token), std::u32string::npos)
              << verb << " " << TenseName(tense) << " " << o.Negative << o.Question << o.Ability << o.Compound;
        }
      }
    }
  }
}

TEST(Conjugate, FinishedSheetDeclaresTurkishAndReadsBackTheLetters) {
  WorkSheet sheet;
  const Conjugation r = Conjugate(Tr("düşünmek"), Tense::Present, {}, sheet);
  EXPECT_EQ(r.sheet_rtf.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(r.sheet_rtf.find("\\ansicpg1254"), std::string::npos);
  EXPECT_NE(r.sheet_rtf.find("\\deflang1254"), std::string::npos);
  const rtf::Document shown = rtf::Document::Parse(r.sheet_rtf);
  EXPECT_NE(shown.PlainText().find(U"düşünüyorum"), std::u32string::npos);
}

TEST(Conjugate, EveryTenseHasItsGenerator) {
  for (Tense tense : kAllTenses) EXPECT_NE(GeneratorOf(tense), nullptr) << TenseName(tense);
}

TEST(TenseNames, RoundTrip) {
  for (Tense t : kAllTenses) {
    Tense back;
    ASSERT_TRUE(TenseFromName(TenseName(t), back));
    EXPECT_EQ(back, t);
  }
  Tense t;
  EXPECT_FALSE(TenseFromName("Present", t));
  EXPECT_TRUE(TenseFromName("past", t));
  EXPECT_EQ(t, Tense::DefinitePast);
}

}  // namespace
}  // namespace tarvelo::conjugator
