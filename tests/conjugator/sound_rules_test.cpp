/*
 * Checks the sound rules the conjugator builds on: where a word's vowels sit and which harmony
 * vowels it takes, the past's d or t, which stems in t soften it to d, the y buffer and the
 * ability base, the expansion of suffix patterns, and Turkish lower-casing. Most tests call the
 * rule functions directly; two drive a whole tense through testing::Drive and look only at its
 * first form. One test reads the dictionary named by TARVELO_TURKISH_TSV and requires each joined
 * -etmek headword to have a row in kEtmekVerbs, so a new such headword in the dictionary needs a
 * row here too.
 */
#include "conjugator/sound_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::Tr;
using testing::TrToUtf8;

// Each row states what every rule expects of one word. The last vowel decides harmony, so oku
// gives a and u from its final u. A word with no lower-case vowel, even the empty one, takes d and
// harmonises as after ı.
TEST(SoundRules, VowelsHarmonyAndPastConsonantFollowTheWord) {
  struct Case {
    const char* word;
    bool ends_with_vowel, starts_with_vowel;
    // past is the consonant of the past suffix, two the e/a vowel and four the i/ı/u/ü vowel, each
    // as UTF-8 text.
    const char *past, *two, *four;
    // Only lower-case Turkish vowels count, so "OKU" and "âlî" both count 0.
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
    // One loop covers all rows, so the trace names the word behind any failing check below.
    SCOPED_TRACE(c.word);
    EXPECT_EQ(EndsWithVowel(w), c.ends_with_vowel);
    EXPECT_EQ(StartsWithVowel(w), c.starts_with_vowel);
    // d and t are plain ASCII, so the consonant is compared as it comes back, while the two
    // harmony vowels are converted with TrToUtf8 first.
    EXPECT_EQ(PastConsonant(w), c.past);
    EXPECT_EQ(TrToUtf8(TwoWayVowel(w)), c.two);
    EXPECT_EQ(TrToUtf8(FourWayVowel(w)), c.four);
    EXPECT_EQ(CountVowels(w), c.vowels);
  }
}

// The past's "d" hardens to "t" after each of the eight voiceless consonants, and only
// there. No everyday verb stem ends in f or h, but a learner may type one; "sörfmek" and
// "şahmak" stand in for them.
TEST(SoundRules, ThePastHardensAfterEveryVoicelessConsonant) {
  // verb is the infinitive and past its first person singular in the definite past.
  struct Case {
    const char *verb, *past;
  } cases[] = {
      {"sörfmek", "sörftüm"},
      {"yapmak", "yaptım"},
      {"koşmak", "koştum"},
      {"geçmek", "geçtim"},
      {"bakmak", "baktım"},
      {"şahmak", "şahtım"},
      {"kesmek", "kestim"},
      {"atmak", "attım"},
      // Voiced consonants and vowels keep the "d".
      {"gelmek", "geldim"},
      {"sevmek", "sevdim"},
      {"okumak", "okudum"},
      {"doğmak", "doğdum"},
      {"gezmek", "gezdim"},
      {"durmak", "durdum"},
  };
  for (const Case& c : cases) {
    // Drive conjugates with no options; forms.at(0) is the ben line, and at() throws rather than
    // reading past an empty result.
    EXPECT_EQ(testing::Drive(Tense::DefinitePast, c.verb, {}).forms.at(0), c.past) << c.verb;
  }
}

// A harmony vowel fed back in as a word keeps its harmony: for gel, FourWayVowel gives i, and
// TwoWayVowel of i is e, the same as for gel itself.
TEST(SoundRules, HarmonyOfHarmonyVowels) {
  // The empty word is included so that the rule also holds for its default harmony.
  for (const char* word : {"gel", "oku", "gör", "al", "", "bekle"}) {
    const std::string w = Tr(word);
    EXPECT_EQ(TwoWayVowel(FourWayVowel(w)), TwoWayVowel(w)) << word;
  }
  // The four-way vowel after a two-way vowel is never rounded: okudu gives a, and a gives ı, not
  // the u of okudu.
  EXPECT_EQ(TrToUtf8(FourWayVowel(TwoWayVowel(Tr("okudu")))), "ı");
  EXPECT_EQ(TrToUtf8(FourWayVowel(TwoWayVowel(Tr("gördü")))), "i");
}

// Only et, the stems joined with et, and git, tat, güt soften; at, öt and bit, and the stems that
// merely end in "et", keep their t.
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
  // "yardımet" written as one word does not soften, while "yardım et" does, and the empty stem
  // does not.
  for (const Case& c : cases) EXPECT_EQ(Softens(Tr(c.stem)), c.softens) << c.stem;
  // Every stem of the listed set must pass Softens itself, which keeps the list and the predicate
  // in step.
  for (std::string_view s : SofteningStems()) EXPECT_TRUE(Softens(s)) << TrToUtf8(s);
  // Soften turns the final t into d: git gives gid, the compound keeps its noun, and the empty
  // stem stays empty.
  EXPECT_EQ(Soften("git"), "gid");
  EXPECT_EQ(Soften(Tr("yardım et")), Tr("yardım ed"));
  EXPECT_EQ(Soften(""), "");
}

// Every -etmek verb of the dictionary, and the common ones it may come to hold: a noun
// joined with "etmek" softens like et, a causative or a verb merely ending in "et" does not.
struct EtmekVerb {
  // The dictionary headword; the coverage test below matches dictionary lines against it exactly.
  const char* infinitive;
  const char* present;  // first person singular of the present tense
  const char* aorist;   // first person singular of the aorist
};
// Read by two tests: one conjugates every row, the other requires each joined -etmek headword of
// the dictionary to appear here. The rows fall into three groups: joined with et (softens),
// written apart (softens), causatives and other verbs merely in -etmek (keeps its t).
constexpr EtmekVerb kEtmekVerbs[] = {
    {"etmek", "ediyorum", "ederim"},
    // Joined with -etmek: the "t" becomes "d" before a vowel.
    {"affetmek", "affediyorum", "affederim"},     {"ahdetmek", "ahdediyorum", "ahdederim"},
    {"aksetmek", "aksediyorum", "aksederim"},     {"arzetmek", "arzediyorum", "arzederim"},
    {"atfetmek", "atfediyorum", "atfederim"},     {"bahsetmek", "bahsediyorum", "bahsederim"},
    {"bahşetmek", "bahşediyorum", "bahşederim"},  {"defnetmek", "defnediyorum", "defnederim"},
    {"emretmek", "emrediyorum", "emrederim"},     {"feshetmek", "feshediyorum", "feshederim"},
    {"fethetmek", "fethediyorum", "fethederim"},  {"haczetmek", "haczediyorum", "haczederim"},
    {"halletmek", "hallediyorum", "hallederim"},  {"hazmetmek", "hazmediyorum", "hazmederim"},
    {"hissetmek", "hissediyorum", "hissederim"},  {"hükmetmek", "hükmediyorum", "hükmederim"},
    {"kastetmek", "kastediyorum", "kastederim"},  {"kaybetmek", "kaybediyorum", "kaybederim"},
    {"kaydetmek", "kaydediyorum", "kaydederim"},  {"keşfetmek", "keşfediyorum", "keşfederim"},
    {"lütfetmek", "lütfediyorum", "lütfederim"},  {"mahvetmek", "mahvediyorum", "mahvederim"},
    {"methetmek", "methediyorum", "methederim"},  {"neşretmek", "neşrediyorum", "neşrederim"},
    {"nüksetmek", "nüksediyorum", "nüksederim"},  {"raptetmek", "raptediyorum", "raptederim"},
    {"reddetmek", "reddediyorum", "reddederim"},  {"rehnetmek", "rehnediyorum", "rehnederim"},
    {"sabretmek", "sabrediyorum", "sabrederim"},  {"sevketmek", "sevkediyorum", "sevkederim"},
    {"seyretmek", "seyrediyorum", "seyrederim"},  {"şükretmek", "şükrediyorum", "şükrederim"},
    {"terketmek", "terkediyorum", "terkederim"},  {"vakfetmek", "vakfediyorum", "vakfederim"},
    {"zannetmek", "zannediyorum", "zannederim"},
    // Written apart, the noun leaves et itself to soften.
    {"yardım etmek", "yardım ediyorum", "yardım ederim"},
    {"teşekkür etmek", "teşekkür ediyorum", "teşekkür ederim"},
    // Causatives and other verbs in -etmek keep their "t".
    {"benzetmek", "benzetiyorum", "benzetirim"},  {"bekletmek", "bekletiyorum", "bekletirim"},
    {"genişletmek", "genişletiyorum", "genişletirim"}, {"gevşetmek", "gevşetiyorum", "gevşetirim"},
    {"gözetmek", "gözetiyorum", "gözetirim"},     {"hafifletmek", "hafifletiyorum", "hafifletirim"},
    {"iletmek", "iletiyorum", "iletirim"},        {"işletmek", "işletiyorum", "işletirim"},
    {"izletmek", "izletiyorum", "izletirim"},     {"kirletmek", "kirletiyorum", "kirletirim"},
    {"ödetmek", "ödetiyorum", "ödetirim"},        {"öğretmek", "öğretiyorum", "öğretirim"},
    {"söyletmek", "söyletiyorum", "söyletirim"},  {"tüketmek", "tüketiyorum", "tüketirim"},
    {"üretmek", "üretiyorum", "üretirim"},        {"yetmek", "yetiyorum", "yeterim"},
    {"yönetmek", "yönetiyorum", "yönetirim"},
};

// The present and the aorist both put a vowel right after the stem, where the softening shows or
// does not.
TEST(SoundRules, EtmekVerbsSoftenOnlyWhenJoinedWithEt) {
  for (const EtmekVerb& v : kEtmekVerbs) {
    SCOPED_TRACE(v.infinitive);
    EXPECT_EQ(testing::Drive(Tense::Present, v.infinitive, {}).forms.at(0), v.present);
    EXPECT_EQ(testing::Drive(Tense::Aorist, v.infinitive, {}).forms.at(0), v.aorist);
  }
}

// Spelling alone cannot tell kaybetmek from öğretmek, so each joined -etmek headword of the
// dictionary must be decided by a row of kEtmekVerbs.
TEST(SoundRules, EveryEtmekHeadwordIsDecided) {
  std::ifstream tsv(TARVELO_TURKISH_TSV);
  // ASSERT stops the test when the file cannot be opened; the message names the path that was
  // tried.
  ASSERT_TRUE(tsv) << TARVELO_TURKISH_TSV;
  std::set<std::string> decided;
  for (const EtmekVerb& v : kEtmekVerbs) decided.insert(v.infinitive);
  int headwords = 0;
  for (std::string line; std::getline(tsv, line);) {
    // Blank lines and lines starting with # are skipped.
    if (line.empty() || line[0] == '#') continue;
    // The headword is the text before the first tab; a line without a tab is taken whole, since
    // find returns npos and substr(0, npos) keeps everything.
    const std::string headword = line.substr(0, line.find('\t'));
    if (!headword.ends_with("etmek")) continue;
    ++headwords;
    // Worked example: "yardım etmek" loses three bytes to "yardım et", then its t to "yardım e",
    // and expects "yardım ediyorum". Only the ASCII "mek" and "t" are cut, so byte counts are
    // safe.
    if (headword.ends_with(" etmek")) {  // written apart: et softens whatever the noun
      const std::string stem = headword.substr(0, headword.size() - 3);
      EXPECT_EQ(testing::Drive(Tense::Present, headword, {}).forms.at(0),
                stem.substr(0, stem.size() - 1) + "diyorum") << headword;
      continue;
    }
    EXPECT_TRUE(decided.contains(headword)) << headword << " needs a row in kEtmekVerbs";
  }
  // Requires at least one -etmek headword, so a wrong or emptied file cannot pass by finding
  // nothing to check.
  EXPECT_GT(headwords, 0);
}

TEST(SoundRules, BufferAndAbilityBase) {
  // A y goes between a stem ending in a vowel and a suffix starting with one: oku+abil gives
  // okuyabil. A suffix starting with a consonant attaches directly, as in okumak.
  EXPECT_EQ(AttachWithBuffer("oku", "abil"), "okuyabil");
  EXPECT_EQ(AttachWithBuffer("gel", "ebil"), "gelebil");
  EXPECT_EQ(AttachWithBuffer("oku", "mak"), "okumak");
  // Before the buffer ye and de turn into yi and di; before a consonant, as in yemez, ye stays.
  EXPECT_EQ(AttachWithBuffer("ye", "ecek"), "yiyecek");  // ye/de become yi/di before the buffer
  EXPECT_EQ(AttachWithBuffer("de", "elim"), "diyelim");
  EXPECT_EQ(AttachWithBuffer("ye", "mez"), "yemez");
  EXPECT_EQ(AttachWithBuffer("bekle", "ecek"), "bekleyecek");
  // The ability base is the stem, softened where Softens says so, followed by its two-way vowel
  // with a y buffer after a vowel: et gives ede, oku gives okuya, öğret stays öğrete, and the
  // empty stem gives just a.
  struct Case {
    const char *stem, *base;
  } cases[] = {{"gel", "gele"}, {"oku", "okuya"}, {"et", "ede"}, {"git", "gide"}, {"ye", "yiye"},
               {"de", "diye"},  {"öğret", "öğrete"}, {"yardım et", "yardım ede"}, {"", "a"}};
  for (const Case& c : cases) EXPECT_EQ(TrToUtf8(AbilityBase(Tr(c.stem))), c.base) << c.stem;
}

// 2 takes the two-way vowel and 4 the four-way vowel of the text before it. A later digit follows
// the vowel an earlier one produced: 2l8m after oku gives a, then ı rather than u. Letters and
// brackets are copied unchanged; an empty before harmonises as after ı.
TEST(SoundRules, PatternsTakeTheHarmonyOfWhatPrecedesThem) {
  struct Case {
    const char *pattern, *before, *expanded;
  } cases[] = {
      {"s4n4z", "okur", "sunuz"}, {"s4n4z", "gelir", "siniz"}, {"4m", "görür", "üm"},
      {"l2r", "geldi", "ler"},    {"l2r", "okudu", "lar"},     {"2l8m", "oku", "alım"},
      {"2l8m", "gör", "elim"},    {"4n[4z]", "gör", "ün[üz]"}, {"s4nl2r", "oku", "sunlar"},
      {"4m", "", "ım"},           {"", "gel", ""},             {"m", "gel", "m"},
  };
  // Both pattern and before pass through Tr, and the expansion is compared as UTF-8.
  for (const Case& c : cases) EXPECT_EQ(TrToUtf8(ExpandPattern(Tr(c.pattern), Tr(c.before))), c.expanded) << c.pattern;
}

TEST(SoundRules, LowerCasingIsTurkish) {
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("ISLATMAK"))), "ıslatmak");
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("İSTEMEK"))), "istemek");
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("Gelmek"))), "gelmek");
  EXPECT_EQ(TrToUtf8(TurkishLower(Tr("ÇÖĞÜŞ ÂÎÛ"))), "çöğüş âîû");
  // Digits, punctuation, underscore and tab come back unchanged, given without Tr.
  EXPECT_EQ(TurkishLower("1-2_x\t"), "1-2_x\t");
}

}  // namespace
}  // namespace tarvelo::conjugator
