#include "conjugator/sound_rules.h"

#include <gtest/gtest.h>

#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::Tr;
using testing::TrToUtf8;

TEST(SoundRules, VowelsHarmonyAndPastConsonantFollowTheWord) {
  struct Case {
    const char* word;
    bool ends_with_vowel, starts_with_vowel;
    const char *past, *two, *four;
    int vowels;
  } cases[] = {
      {"gel", false, false, "d", "e", "i", 1},
      {"oku", true, true, "d", "a", "u", 2},     // the final u decides
      {"ye", true, false, "d", "e", "i", 1},     // the final letter is the only vowel
      {"göster", false, false, "d", "e", "i", 2},
      {"gör", false, false, "d", "e", "ü", 1},
      {"al", false, true, "d", "a", "ı", 1},
      {"konuş", false, false, "t", "a", "u", 2},
      {"çalış", false, false, "t", "a", "ı", 2},
      {"y", false, false, "d", "a", "ı", 0},     // no vowel: as after "ı"
      {"", false, false, "d", "a", "ı", 0},
      {"OKU", false, false, "d", "a", "ı", 0},   // capitals are no vowels
      {"âlî", false, false, "d", "a", "ı", 0},   // nor are â î û
      {"bak", false, false, "t", "a", "ı", 1},
      {"kaybet", false, false, "t", "e", "i", 2},
  };
  for (const Case& c : cases) {
    const std::string w = Tr(c.word);
    SCOPED_TRACE(c.word);
    EXPECT_EQ(EndsWithVowel(w), c.ends_with_vowel);
    EXPECT_EQ(StartsWithVowel(w), c.starts_with_vowel);
    EXPECT_EQ(PastConsonant(w), c.past);
    EXPECT_EQ(TrToUtf8(TwoWayVowel(w)), c.two);
    EXPECT_EQ(TrToUtf8(FourWayVowel(w)), c.four);
    EXPECT_EQ(CountVowels(w), c.vowels);
  }
}

TEST(SoundRules, HarmonyOfHarmonyVowels) {
  for (const char* word : {"gel", "oku", "gör", "al", "", "bekle"}) {
    const std::string w = Tr(word);
    EXPECT_EQ(TwoWayVowel(FourWayVowel(w)), TwoWayVowel(w)) << word;
  }
  EXPECT_EQ(TrToUtf8(FourWayVowel(TwoWayVowel(Tr("okudu")))), "ı");
  EXPECT_EQ(TrToUtf8(FourWayVowel(TwoWayVowel(Tr("gördü")))), "i");
}

TEST(SoundRules, OnlyEtItsCompoundsAndTheListedStemsSoften) {
  struct Case {
    const char* stem;
    bool softens;
  } cases[] = {
      {"et", true}, {"git", true}, {"tat", true}, {"güt", true}, {"seyret", true}, {"kaybet", true},
      {"sabret", true}, {"keşfet", true}, {"şükret", true}, {"yardım et", true}, {"dikkat et", true},
      {"at", false}, {"öt", false}, {"bit", false},
      // Stems that merely end in "et" keep their "t": öğretiyorum, bekletir, yeterim.
      {"yet", false}, {"öğret", false}, {"yönet", false}, {"üret", false}, {"beklet", false},
      {"söylet", false}, {"", false}, {"yardımet", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Softens(Tr(c.stem)), c.softens) << c.stem;
  EXPECT_EQ(SofteningStems().size(), 38u);
  for (std::string_view s : SofteningStems()) EXPECT_TRUE(Softens(s)) << TrToUtf8(s);
  EXPECT_EQ(Soften("git"), "gid");
  EXPECT_EQ(Soften(Tr("yardım et")), Tr("yardım ed"));
  EXPECT_EQ(Soften(""), "");
}

TEST(SoundRules, BufferAndAbilityBase) {
  EXPECT_EQ(AttachWithBuffer("oku", "abil"), "okuyabil");
  EXPECT_EQ(AttachWithBuffer("gel", "ebil"), "gelebil");
  EXPECT_EQ(AttachWithBuffer("oku", "mak"), "okumak");
  EXPECT_EQ(AttachWithBuffer("ye", "ecek"), "yiyecek");  // ye/de become yi/di before the buffer
  EXPECT_EQ(AttachWithBuffer("de", "elim"), "diyelim");
  EXPECT_EQ(AttachWithBuffer("ye", "mez"), "yemez");
  EXPECT_EQ(AttachWithBuffer("bekle", "ecek"), "bekleyecek");
  struct Case {
    const char *stem, *base;
  } cases[] = {{"gel", "gele"}, {"oku", "okuya"}, {"et", "ede"}, {"git", "gide"}, {"ye", "yiye"},
               {"de", "diye"},  {"öğret", "öğrete"}, {"yardım et", "yardım ede"}, {"", "a"}};
  for (const Case& c : cases) EXPECT_EQ(TrToUtf8(AbilityBase(Tr(c.stem))), c.base) << c.stem;
}

TEST(SoundRules, PatternsTakeTheHarmonyOfWhatPrecedesThem) {
  struct Case {
    const char *pattern, *before, *expanded;
  } cases[] = {
      {"s4n4z", "okur", "sunuz"}, {"s4n4z", "gelir", "siniz"}, {"4m", "görür", "üm"},
      {"l2r", "geldi", "ler"},    {"l2r", "okudu", "lar"},     {"2l8m", "oku", "alım"},
      {"2l8m", "gör", "elim"},    {"4n[4z]", "gör", "ün[üz]"}, {"s4nl2r", "oku", "sunlar"},
      {"4m", "", "ım"},           {"", "gel", ""},             {"m", "gel", "m"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrToUtf8(ExpandPattern(Tr(c.pattern), Tr(c.before))), c.expanded) << c.pattern;
}

TEST(SoundRules, LowerCasingIsTurkish) {
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("ISLATMAK"))), "ıslatmak");
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("İSTEMEK"))), "istemek");
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("Gelmek"))), "gelmek");
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("ÇÖĞÜŞ ÂÎÛ"))), "çöğüş âîû");
  EXPECT_EQ(TurkishLower("1-2_x\t"), "1-2_x\t");
}

}  // namespace
}  // namespace tarvelo::conjugator
