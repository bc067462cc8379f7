/*
 * Checks the number speller from the box text to the two spelled lines: a table of whole numbers,
 * the spaced pieces the whole number is built from, the error message for any non-digit or
 * over-long text, and two sweeps over many numbers. The speller returns Turkish in Windows-1254
 * and Bulgarian in Windows-1251 bytes, so Tr and Bg turn its output into UTF-8 before it is
 * compared with the literals here. BulgarianFault gives both sweeps one set of layout rules to
 * check, since their answers are not listed.
 */
#include "numbers/speller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "platform/codepage.h"

namespace tarvelo {
namespace {

// Reads the speller's bytes as Windows-1254 and returns UTF-8, so that a mismatch prints as
// readable Turkish.
std::string Tr(const std::string& cp1254) { return ToUtf8(cp1254, CodePage::Windows1254); }
std::string Bg(const std::string& cp1251) { return ToUtf8(cp1251, CodePage::Windows1251); }

// Box text → the two lines the speller shows (UTF-8 here for reading).
struct Case {
  const char* box;
  const char* turkish;
  const char* bulgarian;
};
// Found by googletest through argument lookup; a failing row then prints as its box text only.
void PrintTo(const Case& c, std::ostream* os) { *os << c.box; }

// Leading zeros are dropped ("007" reads as seven) and an all-zero box reads as zero. Every
// Turkish line ends in one space; no Bulgarian line does.
const Case kCases[] = {
    {"0", "sıfır ", "нула"},
    {"00", "sıfır ", "нула"},
    {"000000000000", "sıfır ", "нула"},
    {"1", "bir ", "едно"},
    {"2", "iki ", "две"},
    {"10", "on ", "десет"},
    {"11", "on bir ", "единадесет"},
    {"12", "on iki ", "дванадесет"},
    {"13", "on üç ", "тринадесет"},
    {"17", "on yedi ", "седемнадесет"},
    {"20", "yirmi ", "двадесет"},
    {"21", "yirmi bir ", "двадесет и едно"},
    {"40", "kırk ", "четиридесет"},
    {"55", "elli beş ", "петдесет и пет"},
    {"60", "altmış ", "шестдесет"},
    {"100", "yüz ", "сто"},
    {"101", "yüz bir ", "сто и едно"},
    {"105", "yüz beş ", "сто и пет"},
    {"115", "yüz on beş ", "сто и петнадесет"},
    {"120", "yüz yirmi ", "сто и двадесет"},
    {"125", "yüz yirmi beş ", "сто двадесет и пет"},
    {"200", "iki yüz ", "двеста"},
    {"300", "üç yüz ", "триста"},
    {"400", "dört yüz ", "четиристотин"},
    {"999", "dokuz yüz doksan dokuz ", "деветстотин деветдесет и девет"},
    {"1000", "bin ", "хиляда"},
    {"1001", "bin bir ", "хиляда и едно"},
    {"1100", "bin yüz ", "хиляда и сто"},
    {"1125", "bin yüz yirmi beş ", "хиляда сто двадесет и пет"},
    {"2000", "iki bin ", "две хиляди"},
    {"2020", "iki bin yirmi ", "две хиляди и двадесет"},
    {"2021", "iki bin yirmi bir ", "две хиляди двадесет и едно"},
    {"11000", "on bir bin ", "единадесет хиляди"},
    {"21000", "yirmi bir bin ", "двадесет и една хиляди"},
    {"100000", "yüz bin ", "сто хиляди"},
    {"101000", "yüz bir bin ", "сто и една хиляди"},
    {"102000", "yüz iki bin ", "сто и две хиляди"},
    {"1000000", "bir milyon ", "един милион"},
    {"1000001", "bir milyon bir ", "един милион и едно"},
    {"1001000", "bir milyon bin ", "един милион и хиляда"},
    {"1100000", "bir milyon yüz bin ", "един милион и сто хиляди"},
    {"1234567", "bir milyon iki yüz otuz dört bin beş yüz altmış yedi ",
     "един милион двеста тридесет и четири хиляди петстотин шестдесет и седем"},
    {"2000000", "iki milyon ", "два милиона"},
    {"2002000", "iki milyon iki bin ", "два милиона и две хиляди"},
    {"21000000", "yirmi bir milyon ", "двадесет и един милиона"},
    {"100000000", "yüz milyon ", "сто милиона"},
    {"1000000000", "bir milyar ", "един милиард"},
    {"1000000001", "bir milyar bir ", "един милиард и едно"},
    {"2000000000", "iki milyar ", "два милиарда"},
    {"3000000000", "üç milyar ", "три милиарда"},
    {"22000000000", "yirmi iki milyar ", "двадесет и два милиарда"},
    {"123456789012", "yüz yirmi üç milyar dört yüz elli altı milyon yedi yüz seksen dokuz bin on iki ",
     "сто двадесет и три милиарда четиристотин петдесет и шест милиона седемстотин осемдесет и девет хиляди и "
     "дванадесет"},
    {"999999999999",
     "dokuz yüz doksan dokuz milyar dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan "
     "dokuz ",
     "деветстотин деветдесет и девет милиарда деветстотин деветдесет и девет милиона деветстотин деветдесет и "
     "девет хиляди деветстотин деветдесет и девет"},
    {"007", "yedi ", "седем"},
    {"000001000", "bin ", "хиляда"},
};

class SpellNumberTest : public testing::TestWithParam<Case> {};

TEST_P(SpellNumberTest, ShowsBothLanguages) {
  const Case& c = GetParam();
  const SpelledNumber s = SpellNumber(c.box);
  EXPECT_EQ(Tr(s.turkish), c.turkish);
  EXPECT_EQ(Bg(s.bulgarian), c.bulgarian);
}

// Names each row after its box text, so the row "2021" runs as
// Table/SpellNumberTest.ShowsBothLanguages/n2021.
INSTANTIATE_TEST_SUITE_P(Table, SpellNumberTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) { return std::string("n") + row.param.box; });

// The routines below the whole number keep the spaces of their pieces.
TEST(SpellPieces, TurkishPairsAndGroupsKeepTheirSpaces) {
  // A pair keeps one slot per word even when that word is silent: "00" is two spaces, and "05"
  // starts with the space of its empty tens word.
  EXPECT_EQ(Tr(SpellTurkishPair("00")), "  ");
  EXPECT_EQ(Tr(SpellTurkishPair("05")), " beş ");
  EXPECT_EQ(Tr(SpellTurkishPair("40")), "kırk  ");
  // "100" has an empty slot before "yüz" and the two spaces of its silent pair after it.
  EXPECT_EQ(Tr(SpellTurkishGroup("100")), " yüz   ");
  EXPECT_EQ(Tr(SpellTurkishGroup("234")), "iki yüz otuz dört ");
  EXPECT_EQ(Tr(SpellTurkishGroup("001")), " bir ");
  // SpellTurkish takes the twelve-digit padded form and keeps its leading space; SpellNumber("0")
  // gives "sıfır " without it.
  EXPECT_EQ(Tr(SpellTurkish("000000000001")), " bir ");
  EXPECT_EQ(Tr(SpellTurkish("000000000000")), " sıfır ");
}

TEST(SpellPieces, BulgarianGroupsTakeTheGenderOfWhatTheyCount) {
  using G = BulgarianGender;
  // Without a gender, one is "едно"; feminine gives "една" as before "хиляди", and masculine gives
  // "един" as before "милион", matching the table rows for 21000 and 1000000.
  EXPECT_EQ(Bg(SpellBulgarianPair("01")), "едно");
  EXPECT_EQ(Bg(SpellBulgarianPair("01", G::Feminine)), "една");
  EXPECT_EQ(Bg(SpellBulgarianPair("02", G::Feminine)), "две");
  EXPECT_EQ(Bg(SpellBulgarianPair("21", G::Masculine)), "двадесет и един");
  EXPECT_EQ(Bg(SpellBulgarianPair("32", G::Masculine)), "тридесет и два");
  EXPECT_EQ(Bg(SpellBulgarianPair("11", G::Masculine)), "единадесет");
  EXPECT_EQ(Bg(SpellBulgarianPair("00")), "");
  EXPECT_EQ(Bg(SpellBulgarianGroup("101", G::Feminine)), "сто и една");
  EXPECT_EQ(Bg(SpellBulgarianGroup("712")), "седемстотин и дванадесет");
  EXPECT_EQ(Bg(SpellBulgarianGroup("000")), "");
  // Left-pads with zeros to twelve digits; an empty text becomes twelve zeros.
  EXPECT_EQ(PaddedNumber("7"), "000000000007");
  EXPECT_EQ(PaddedNumber(""), "000000000000");
}

TEST(SpellErrors, ANonDigitAnywhereIsNamedInTheMessage) {
  // A sign or a space counts as a non-digit just as a letter does, and the message quotes the
  // whole text as it was given.
  for (const char* text : {"1a2", "a12", "-12", " 12", "1 2", "12a"}) {
    try {
      SpellNumber(text);
      ADD_FAILURE() << text << " was spelled";
    } catch (const NumberTextError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
  // Thirteen digits are one more than the twelve the box allows; SpellTurkish wants exactly twelve
  // digits and a pair exactly two, so shorter or longer text throws too.
  EXPECT_THROW(SpellNumber("1234567890123"), NumberTextError);
  EXPECT_THROW(SpellTurkish("12"), NumberTextError);
  EXPECT_THROW(SpellBulgarianGroup("1x2"), NumberTextError);
  EXPECT_THROW(SpellTurkishPair("123"), NumberTextError);
}

// No double space, no space at either end, and "и" never doubled or at an end.
// Returns what is wrong, or nothing.
std::string BulgarianFault(const std::string& bg) {
  // Converted once to Windows-1251 so that they match the speller's bytes; in that single-byte
  // code page " и" is two bytes, which the end test below relies on.
  static const std::string doubled_i = FromUtf8(" и и ", CodePage::Windows1251);
  static const std::string final_i = FromUtf8(" и", CodePage::Windows1251);
  // The rules are tried in order, and only the first one broken is reported.
  if (bg.empty()) return "empty";
  if (bg.front() == ' ' || bg.back() == ' ') return "space at an end";
  if (bg.find("  ") != std::string::npos) return "double space";
  if (bg.find(doubled_i) != std::string::npos) return "doubled 'и'";
  if (bg.size() >= 2 && bg.compare(bg.size() - 2, 2, final_i) == 0) return "'и' at the end";
  return "";
}

// Plain decimal text without padding, from 0 to 1000000. Turkish is checked only for emptiness and
// double spaces, because its single trailing space is expected.
TEST(SpellSweep, EveryNumberUpToOneMillionSpellsCleanly) {
  for (int n = 0; n <= 1000000; ++n) {
    const std::string digits = std::to_string(n);
    SpelledNumber s;
    ASSERT_NO_THROW(s = SpellNumber(digits)) << digits;
    const std::string fault = BulgarianFault(s.bulgarian);
    if (!fault.empty() || s.turkish.find("  ") != std::string::npos || s.turkish.empty()) {
      FAIL() << digits << ": " << fault << " [" << Tr(s.turkish) << "] [" << Bg(s.bulgarian) << "]";
    }
  }
}

TEST(SpellSweep, RandomTwelveDigitNumbersSpellCleanly) {
  // A fixed seed gives the same 10000 numbers on every run, drawn from the whole twelve-digit
  // range.
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<std::uint64_t> number(0, 999999999999ULL);
  for (int k = 0; k < 10000; ++k) {
    std::string digits = std::to_string(number(random));
    // Pads to exactly twelve digits, so 42 becomes "000000000042"; the count never goes negative,
    // since the largest draw, 999999999999, already has twelve digits.
    digits.insert(0, 12 - digits.size(), '0');
    SpelledNumber s;
    ASSERT_NO_THROW(s = SpellNumber(digits)) << digits;
    const std::string fault = BulgarianFault(s.bulgarian);
    ASSERT_EQ(fault, "") << digits << ": " << Bg(s.bulgarian);
  }
}

}  // namespace
}  // namespace tarvelo
