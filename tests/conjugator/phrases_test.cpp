// What the conjugator takes for the verb: the last word of a phrase, compound verbs on a
// one-syllable verb, negative infinitives, and headwords that are nouns.

#include <gtest/gtest.h>

#include <fstream>

#include "conjugator/conjugate.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::BgToUtf8;
using testing::CheckForms;
using testing::Drive;
using testing::Driven;
using testing::Opts;
using testing::Tr;
using testing::TrToUtf8;

// The last word is the verb: the aorist vowel, softening, ye/de and the irregular verbs
// look at it alone, and the words before it stay as typed.
TEST(VerbPhrases, TheLastWordIsConjugated) {
  CheckForms(
      Tense::Aorist,
      {
          {"yola çıkmak", "", "yola çıkarım, yola çıkarsın, yola çıkar, yola çıkarız, yola çıkarsınız, yola çıkarlar"},
          {"kahvaltı yapmak", "q",
           "kahvaltı yapar mıyım, kahvaltı yapar mısın, kahvaltı yapar mı, kahvaltı yapar mıyız, kahvaltı yapar "
           "mısınız, "
           "kahvaltı yaparlar mı"},
          {"geri dönmek", "", "geri dönerim, geri dönersin, geri döner, geri döneriz, geri dönersiniz, geri dönerler"},
          {"geri dönmek", "neg",
           "geri dönmem, geri dönmezsin, geri dönmez, geri dönmeyiz, geri dönmezsiniz, geri dönmezler"},
          {"geri gitmek", "", "geri giderim, geri gidersin, geri gider, geri gideriz, geri gidersiniz, geri giderler"},
          {"geri gelmek", "", "geri gelirim, geri gelirsin, geri gelir, geri geliriz, geri gelirsiniz, geri gelirler"},
          {"söz vermek", "di", "söz verirdim, söz verirdin, söz verirdi, söz verirdik, söz verirdiniz, söz verirdiler"},
      });
  CheckForms(
      Tense::Present,
      {
          {"geri gitmek", "",
           "geri gidiyorum, geri gidiyorsun, geri gidiyor, geri gidiyoruz, geri gidiyorsunuz, geri gidiyorlar"},
          {"yola çıkmak", "neg",
           "yola çıkmıyorum, yola çıkmıyorsun, yola çıkmıyor, yola çıkmıyoruz, yola çıkmıyorsunuz, yola çıkmıyorlar",
           "yola çıkmamak"},
          {"öyle demek", "", "öyle diyorum, öyle diyorsun, öyle diyor, öyle diyoruz, öyle diyorsunuz, öyle diyorlar"},
          {"yemek yemek", "abil",
           "yemek yiyebiliyorum, yemek yiyebiliyorsun, yemek yiyebiliyor, yemek yiyebiliyoruz, yemek yiyebiliyorsunuz, "
           "yemek yiyebiliyorlar",
           "yemek yiyebilmek"},
      });
  CheckForms(
      Tense::Future,
      {
          {"yemek yemek", "",
           "yemek yiyeceğim, yemek yiyeceksin, yemek yiyecek, yemek yiyeceğiz, yemek yiyeceksiniz, yemek yiyecekler"},
          {"öyle demek", "",
           "öyle diyeceğim, öyle diyeceksin, öyle diyecek, öyle diyeceğiz, öyle diyeceksiniz, öyle diyecekler"},
          {"geri gitmek", "q",
           "geri gidecek miyim, geri gidecek misin, geri gidecek mi, geri gidecek miyiz, geri gidecek misiniz, "
           "geri gidecekler mi"},
      });
  CheckForms(
      Tense::Optative,
      {
          {"yemek yemek", "",
           "yemek yiyeyim, yemek yiyesin, yemek yiye, yemek yiyelim, yemek yiyesiniz, yemek yiyeler"},
          {"geri gitmek", "", "geri gideyim, geri gidesin, geri gide, geri gidelim, geri gidesiniz, geri gideler"},
      });
  CheckForms(Tense::Imperative,
             {
                 {"geri gitmek", "", ", geri git, geri gitsin, geri gidelim, geri gidin[iz], geri gitsinler"},
                 {"yemek yemek", "", ", yemek ye, yemek yesin, yemek yiyelim, yemek yiyin[iz], yemek yesinler"},
                 {"yola çıkmak", "q", ", , yola çıksın mı, , , yola çıksınlar mı"},
             });
  CheckForms(
      Tense::DefinitePast,
      {
          {"yola çıkmak", "", "yola çıktım, yola çıktın, yola çıktı, yola çıktık, yola çıktınız, yola çıktılar"},
          {"geri gitmek", "abil",
           "geri gidebildim, geri gidebildin, geri gidebildi, geri gidebildik, geri gidebildiniz, geri gidebildiler"},
      });
  CheckForms(Tense::ReportedPast,
             {
                 {"öyle demek", "abil",
                  "öyle diyebilmişim, öyle diyebilmişsin, öyle diyebilmiş, öyle diyebilmişiz, öyle diyebilmişsiniz, "
                  "öyle diyebilmişler",
                  "öyle diyebilmek"},
             });
  CheckForms(
      Tense::Conditional,
      {
          {"geri gitmek", "abil",
           "geri gidebilsem, geri gidebilsen, geri gidebilse, geri gidebilsek, geri gidebilseniz, geri gidebilseler"},
      });
  CheckForms(
      Tense::Necessitative,
      {
          {"yemek yemek", "neg abil",
           "yemek yiyememeliyim, yemek yiyememelisin, yemek yiyememeli, yemek yiyememeliyiz, yemek yiyememelisiniz, "
           "yemek yiyememeliler"},
      });
}

// A verb written as one word on a one-syllable verb takes that verb's aorist vowel.
TEST(VerbPhrases, CompoundVerbsTakeTheAoristOfTheirVerb) {
  CheckForms(Tense::Aorist,
             {
                 {"vazgeçmek", "", "vazgeçerim, vazgeçersin, vazgeçer, vazgeçeriz, vazgeçersiniz, vazgeçerler"},
                 {"alıkoymak", "", "alıkoyarım, alıkoyarsın, alıkoyar, alıkoyarız, alıkoyarsınız, alıkoyarlar"},
                 {"varsaymak", "q",
                  "varsayar mıyım, varsayar mısın, varsayar mı, varsayar mıyız, varsayar mısınız, varsayarlar mı"},
                 {"vazgeçmek", "neg", "vazgeçmem, vazgeçmezsin, vazgeçmez, vazgeçmeyiz, vazgeçmezsiniz, vazgeçmezler"},
                 {"vazgeçmek", "abil",
                  "vazgeçebilirim, vazgeçebilirsin, vazgeçebilir, vazgeçebiliriz, vazgeçebilirsiniz, vazgeçebilirler"},
                 {"vazgeçmek", "mis",
                  "vazgeçermişim, vazgeçermişsin, vazgeçermiş, vazgeçermişiz, vazgeçermişsiniz, vazgeçermişler"},
                 // On a verb of the four-way list, or on a longer verb, nothing changes.
                 {"öngörmek", "", "öngörürüm, öngörürsün, öngörür, öngörürüz, öngörürsünüz, öngörürler"},
                 {"boşvermek", "", "boşveririm, boşverirsin, boşverir, boşveririz, boşverirsiniz, boşverirler"},
                 {"anlatmak", "", "anlatırım, anlatırsın, anlatır, anlatırız, anlatırsınız, anlatırlar"},
             });
}

// unutmamak is the negative of unutmak; its own negative does not exist.
TEST(VerbPhrases, NegativeInfinitiveIsTheNegativeOfItsVerb) {
  CheckForms(
      Tense::Present,
      {
          {"unutmamak", "", "unutmuyorum, unutmuyorsun, unutmuyor, unutmuyoruz, unutmuyorsunuz, unutmuyorlar"},
          {"unutmamak", "abil", "unutamıyorum, unutamıyorsun, unutamıyor, unutamıyoruz, unutamıyorsunuz, unutamıyorlar",
           "unutamamak"},
          {"yememek", "q", "yemiyor muyum, yemiyor musun, yemiyor mu, yemiyor muyuz, yemiyor musunuz, yemiyorlar mı"},
      });
  CheckForms(Tense::Aorist, {
                                {"unutmamak", "", "unutmam, unutmazsın, unutmaz, unutmayız, unutmazsınız, unutmazlar"},
                            });
  CheckForms(Tense::Future,
             {
                 {"unutmamak", "",
                  "unutmayacağım, unutmayacaksın, unutmayacak, unutmayacağız, unutmayacaksınız, unutmayacaklar"},
             });
  CheckForms(Tense::Imperative, {
                                    {"unutmamak", "", ", unutma, unutmasın, unutmayalım, unutmayın[ız], unutmasınlar"},
                                });
  for (Tense tense : kAllTenses) {
    SCOPED_TRACE(std::string(TenseName(tense)));
    const Driven r = Drive(tense, "unutmamak", Opts("neg"));
    EXPECT_EQ(r.conjugation.status, Conjugation::Status::NoCombination);
    EXPECT_EQ(BgToUtf8(r.conjugation.message),
              "Глаголът вече е отрицателен (-mamak/-memek): изберете утвърдителна форма!");
    EXPECT_NE(rtf::Document::Parse(r.conjugation.sheet_rtf).PlainTextUtf8().find("вече е отрицателен"),
              std::string::npos);
    EXPECT_TRUE(SpellerOf(tense)(Tr("unutmamak"), Opts("neg")).refused);
  }
  // Only a stem whose harmony the -ma/-me follows is read as negative.
  EXPECT_FALSE(IsNegativeInfinitive("mamak"));
  EXPECT_FALSE(IsNegativeInfinitive(Tr("gelmamak")));
  EXPECT_EQ(PositiveOf(Tr("gelmemek")), Tr("gelmek"));
}

// A headword that the dictionary knows only as a noun is refused; a word that is both
// (yemek "food", "to eat") is a verb.
TEST(VerbPhrases, NounsThatLookLikeInfinitivesAreNoVerbs) {
  for (const char* word : {"parmak", "ırmak", "Irmak", "damak", "mercimek", "yola parmak"}) {
    SCOPED_TRACE(word);
    const Driven r = Drive(Tense::Present, word, {});
    EXPECT_EQ(r.conjugation.status, Conjugation::Status::NotAVerb);
    EXPECT_TRUE(r.conjugation.InputRefused());
    EXPECT_EQ(BgToUtf8(r.conjugation.message), "Тази дума не е глагол, а съществително или прилагателно!");
  }
  for (const char* word : {"yemek", "ekmek", "çakmak", "kaymak"}) {
    EXPECT_EQ(Drive(Tense::Present, word, {}).conjugation.status, Conjugation::Status::Sheet) << word;
  }
}

// Each word the conjugator takes for a noun is a headword of the dictionary that is
// translated without a verb.
TEST(VerbPhrases, NounsAreHeadwordsTranslatedWithoutAVerb) {
  std::ifstream tsv(TARVELO_TURKISH_TSV);
  ASSERT_TRUE(tsv);
  int nouns = 0;
  for (std::string line; std::getline(tsv, line);) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    const std::string headword = Tr(line.substr(0, tab));
    if (!IsNotAVerb(headword)) continue;
    ++nouns;
    const std::string translation = line.substr(tab + 1);
    EXPECT_EQ(translation.find("[гл.]"), std::string::npos) << line;
    // Bulgarian verbs are named by their first person: none of the senses ends in -м.
    EXPECT_EQ(translation.find("м,"), std::string::npos) << line;
    EXPECT_FALSE(translation.ends_with("м")) << line;
  }
  EXPECT_EQ(nouns, 12);
}

}  // namespace
}  // namespace tarvelo::conjugator
