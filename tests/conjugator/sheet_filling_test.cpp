// The shared filling on shapes that the present and the aorist do not use: the particle
// after the whole form, a statement buffer, the compound suffixes after a vowel.

#include "conjugator/sheet_filling.h"

#include <gtest/gtest.h>

#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::Opts;
using testing::Split;
using testing::Tr;
using testing::TrToUtf8;

std::vector<std::string> Forms(const TenseSpelling& spelling, const char* options) {
  std::vector<std::string> out;
  for (const PersonLine& l : SpellLines(spelling, Opts(options))) out.push_back(TrToUtf8(FormOf(l)));
  return out;
}

TenseSpelling Spelling(const char* stem, const char* tense, PersonPatterns endings, QuestionShape question) {
  TenseSpelling s;
  s.stem = Same(Tr(stem));
  s.tense = Same(Tr(tense));
  s.endings = endings;
  s.question = question;
  return s;
}

TEST(SpellLines, ShapesOfTheOtherTenses) {
  constexpr PersonPatterns kImperativeLike = {"", "", "s4n", "2l8m", "4n[4z]", "s4nl2r"};
  constexpr PersonPatterns kOptative = {"y4m", "s4n", "", "l4m", "s4n4z", "l2r"};
  struct Case {
    TenseSpelling spelling;
    const char* options;
    const char* forms;
  } cases[] = {
      // The particle after the whole form.
      {Spelling("gel", "se", kPastEndings, QuestionShape::AfterEnding), "q",
       "gelsem mi, gelsen mi, gelse mi, gelsek mi, gelseniz mi, gelseler mi"},
      {Spelling("oku", "du", kPastEndings, QuestionShape::AfterEnding), "q",
       "okudum mu, okudun mu, okudu mu, okuduk mu, okudunuz mu, okudular mı"},
      // Compound suffixes after a vowel take a buffer "y"; after a voiceless consonant -ti.
      {Spelling("gel", "se", kPastEndings, QuestionShape::AfterEnding), "di",
       "gelseydim, gelseydin, gelseydi, gelseydik, gelseydiniz, gelseydiler"},
      {Spelling("oku", "sa", kPastEndings, QuestionShape::AfterEnding), "mis q",
       "okusa mıymışım, okusa mıymışsın, okusa mıymış, okusa mıymışız, okusa mıymışsınız, okusa mıymışlar"},
      {Spelling("gel", "di", kPastEndings, QuestionShape::AfterEnding), "se",
       "geldiysem, geldiysen, geldiyse, geldiysek, geldiyseniz, geldiyseler"},
      {Spelling("oku", "du", kPastEndings, QuestionShape::AfterEnding), "se q",
       "okuduysam mı, okuduysan mı, okuduysa mı, okuduysak mı, okuduysanız mı, okuduysalar mı"},
      {Spelling("gel", "ecek", kCopulaEndings, QuestionShape::EndingAfterParticle), "di",
       "gelecektim, gelecektin, gelecekti, gelecektik, gelecektiniz, gelecektiler"},
      {Spelling("gel", "miş", kCopulaEndings, QuestionShape::BufferedEndingAfterParticle), "q",
       "gelmiş miyim, gelmiş misin, gelmiş mi, gelmiş miyiz, gelmiş misiniz, gelmişler mi"},
      // A vowel-initial ending after a vowel takes a buffer "y"; ye/de become yi/di before it.
      {Spelling("gel", "meli", kCopulaEndings, QuestionShape::BufferedEndingAfterParticle), "",
       "gelmeliyim, gelmelisin, gelmeli, gelmeliyiz, gelmelisiniz, gelmeliler"},
      {Spelling("gel", "meli", kCopulaEndings, QuestionShape::BufferedEndingAfterParticle), "se",
       "gelmeliysem, gelmeliysen, gelmeliyse, gelmeliysek, gelmeliyseniz, gelmeliyseler"},
      {Spelling("oku", "", kImperativeLike, QuestionShape::AfterEnding), "",
       "oku, oku, okusun, okuyalım, okuyun[uz], okusunlar"},
      {Spelling("ye", "", kImperativeLike, QuestionShape::AfterEnding), "",
       "ye, ye, yesin, yiyelim, yiyin[iz], yesinler"},
      {Spelling("gel", "e", kOptative, QuestionShape::AfterEnding), "q",
       "geleyim mi, gelesin mi, gele mi, gelelim mi, gelesiniz mi, geleler mi"},
      {Spelling("", "a", kOptative, QuestionShape::AfterEnding), "", "ayım, asın, a, alım, asınız, alar"},
  };
  for (const Case& c : cases) EXPECT_EQ(Forms(c.spelling, c.options), Split(c.forms)) << c.forms;
}

TEST(SpellLines, SlotsOfASplitQuestion) {
  const SheetLines lines = SpellLines(Spelling("gel", "ir", kCopulaEndings, QuestionShape::EndingAfterParticle), Opts("q"));
  EXPECT_EQ(lines[0].ending, "");
  EXPECT_EQ(lines[0].particle, "mi");
  EXPECT_EQ(lines[0].after_particle, "y");
  EXPECT_EQ(lines[0].ending_after_particle, "im");
  EXPECT_EQ(lines[5].ending, "ler");
  EXPECT_EQ(lines[5].ending_after_particle, "");
  const SheetLines buffered =
      SpellLines(Spelling("gel", "iyor", kCopulaEndings, QuestionShape::BufferedEndingAfterParticle), Opts("q"));
  EXPECT_EQ(buffered[3].after_particle, "");
  EXPECT_EQ(buffered[3].ending_after_particle, "yuz");
}

TEST(Examples, PickByPolarityAndQuestion) {
  const ExampleRow row = {"a", "n", "q", "nq"};
  EXPECT_EQ(PickExample(row, Opts("")), "a");
  EXPECT_EQ(PickExample(row, Opts("neg abil")), "n");
  EXPECT_EQ(PickExample(row, Opts("q di")), "q");
  EXPECT_EQ(PickExample(row, Opts("neg q")), "nq");
  ConjugationOptions stale = Opts("se");
  stale.CompoundTenses = false;
  EXPECT_EQ(CompoundOf(stale), CompoundNone);
}

}  // namespace
}  // namespace tarvelo::conjugator
