// Texts read word by word over the shipped dictionary: how the words are cut, which
// headword each is read as, multi-word headwords, numbers, unknown words and text that is
// not UTF-8.
#include "suggest/gloss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/resources.h"

namespace tarvelo::suggest {
namespace {

constexpr Direction kTr = Direction::TurkishToBulgarian;
constexpr Direction kBg = Direction::BulgarianToTurkish;

const Glosser& TheGlosser() {
  static const SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  static const Glosser glosser(ShippedDictionary(), engine);
  return glosser;
}

std::string Glossed(Direction d, std::string_view text) {
  const GlossResult result = TheGlosser().Gloss(d, text);
  EXPECT_TRUE(result.valid) << text;
  std::string out;
  for (const GlossLine& line : result.lines) (out += FormatGlossLine(line)) += '\n';
  return out;
}

TEST(SplitWords, KeepsApostrophesInTurkishAndHyphensInBulgarian) {
  struct Case {
    Direction direction;
    const char* text;
    std::vector<std::string_view> words;
  };
  const Case cases[] = {
      {kTr, "İstanbul'da, Ankara’ya!", {"İstanbul'da", "Ankara’ya"}},
      {kTr, "'tırnak' içinde", {"tırnak", "içinde"}},  // quotes around a word are not part of it
      {kTr, "Rus-Türk savaşı", {"Rus", "Türk", "savaşı"}},
      {kBg, "по-малко, някой-друг - и", {"по-малко", "някой-друг", "и"}},
      {kBg, "дума- и -дума", {"дума", "и", "дума"}},
      {kBg, "l'homme", {"l", "homme"}},
      {kTr, "1990'da 3,5 «söz»\t…son", {"1990'da", "3", "5", "söz", "son"}},
      {kTr, "  ", {}},
      {kTr, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitWords(c.direction, c.text), c.words) << c.text;
}

TEST(Gloss, EachWordWithItsHeadwordHowAndTranslation) {
  struct Case {
    Direction direction;
    const char* text;
    const char* lines;
  };
  const Case cases[] = {
      {kTr, "mısır Mısır",
       "mısır\tmısır\texact\tцаревица\n"
       "Mısır\tMısır\texact\tЕгипет\n"},
      {kTr, "KİTAP kiz",
       "KİTAP\tkitap\tcase\tкнига\n"
       "kiz\tkız\tletters\t1. момиче 2. дъщеря, щерка\n"},
      {kTr, "İstanbul'da", "İstanbul'da\tİstanbul\tform: locative\tИстанбул, Цариград\n"},
      // Words nothing fits keep their line, with the other fields empty.
      {kTr, "xqzw çok", "xqzw\t\t\t\nçok\tçok\texact\tмного\n"},
      {kBg, "по-малко", "по-малко\tпо-малко\texact\tdaha az\n"},
      {kBg, "Германия", "Германия\tГермания\texact\tAlmanya\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Glossed(c.direction, c.text), c.lines) << c.text;
}

TEST(Gloss, WordsThatStandTogetherAsAHeadwordAreReadAsIt) {
  struct Case {
    Direction direction;
    const char* text;
    const char* lines;
  };
  const Case cases[] = {
      {kTr, "Ne haber?", "Ne haber\tne haber\tcase\tкакво ново, какво става\n"},
      // Spaces of any kind between them, but not punctuation.
      {kTr, "ne \n haber", "ne haber\tne haber\texact\tкакво ново, какво става\n"},
      {kBg, "Радвам се.", "Радвам се\tрадвам се\tcase\tsevinmek\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Glossed(c.direction, c.text), c.lines) << c.text;
  // Parted by a comma, they are two words again.
  const std::string parted = Glossed(kTr, "ne, haber");
  EXPECT_EQ(parted.rfind("ne\tne\t", 0), 0u) << parted;
  EXPECT_NE(parted.find("\nhaber\thaber\t"), std::string::npos) << parted;
}

TEST(Gloss, NumbersAreSpelledInBothLanguages) {
  EXPECT_EQ(Glossed(kTr, "25 1990'da"),
            "25\tyirmi beş\tnumber\tдвадесет и пет\n"
            "1990'da\tbin dokuz yüz doksan\tnumber\tхиляда деветстотин и деветдесет\n");
  EXPECT_EQ(Glossed(kBg, "25"), "25\tдвадесет и пет\tnumber\tyirmi beş\n");
  // More digits than the speller reads: left unread.
  EXPECT_EQ(Glossed(kBg, "1234567890123"), "1234567890123\t\t\t\n");
}

TEST(Gloss, TextThatIsNotUtf8IsRefusedWithTheOffsetOfTheFault) {
  struct Case {
    const char* text;
    std::size_t at;
  };
  const Case cases[] = {{"ab\xff", 2}, {"kız \xc4", 5}, {"\xed\xa0\x80", 0}};
  for (const Case& c : cases) {
    const GlossResult result = TheGlosser().Gloss(kTr, c.text);
    EXPECT_FALSE(result.valid) << c.text;
    EXPECT_EQ(result.error_at, c.at) << c.text;
    EXPECT_TRUE(result.lines.empty());
  }
}

TEST(Gloss, EachLineSaysWhereItsWordsStandInTheText) {
  const std::string text = "«Ne  haber», dedi Ayşe'ye; 25 xqzw.";
  const GlossResult result = TheGlosser().Gloss(kTr, text);
  std::vector<std::string> placed;
  for (const GlossLine& line : result.lines) placed.push_back(text.substr(line.offset, line.length));
  // A multi-word headword covers the spaces between its words as they stand.
  EXPECT_EQ(placed, (std::vector<std::string>{"Ne  haber", "dedi", "Ayşe'ye", "25", "xqzw"}));
}

TEST(Gloss, ProgressIsToldAndMayStopTheReading) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "kitap ";
  std::vector<std::size_t> told;
  const GlossResult whole = TheGlosser().Gloss(kTr, text, [&](std::size_t bytes) {
    told.push_back(bytes);
    return true;
  });
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(whole.lines.size(), 3000u);
  ASSERT_EQ(told.size(), 3000 / Glosser::kProgressWords + 1);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_EQ(told.back(), text.size());

  const GlossResult stopped = TheGlosser().Gloss(kTr, text, [](std::size_t) { return false; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.lines.size(), Glosser::kProgressWords);
}

TEST(UnreadWords, EachOnceInSmallLettersInTheOrderTheyStand) {
  const GlossResult tr = TheGlosser().Gloss(kTr, "Qwzx kitap IRGZ qwzx 25 ırgz İZGQX");
  EXPECT_EQ(UnreadWords(kTr, tr), (std::vector<std::string>{"qwzx", "\xFDrgz", "izgqx"}));  // I → ı, İ → i
  const GlossResult bg = TheGlosser().Gloss(kBg, "Щъщъщ книга щъщъщ");
  EXPECT_EQ(UnreadWords(kBg, bg), (std::vector<std::string>{FromUtf8("щъщъщ", CodePage::Windows1251)}));
  // A word with letters the code page lacks cannot be kept.
  EXPECT_TRUE(UnreadWords(kTr, TheGlosser().Gloss(kTr, "Łódź")).empty());
}

TEST(DirectionOfScript, MostLettersDecide) {
  struct Case {
    const char* text;
    std::optional<Direction> direction;
  };
  const Case cases[] = {
      {"Bugün hava çok güzel.", kTr},
      {"Днес времето е много хубаво.", kBg},
      {"Днес e OK, а утре?", kBg},  // a few Latin letters in Bulgarian text
      {"Ankara'da Иван ile buluştuk", kTr},
      {"12:30 — 4.5!", std::nullopt},
      {"", std::nullopt},
      {"ab вг", kTr},  // as many of each: the first letter's
  };
  for (const Case& c : cases) EXPECT_EQ(DirectionOfScript(c.text), c.direction) << c.text;
}

}  // namespace
}  // namespace tarvelo::suggest
