/*
 * Tests the dictionary store on a small fixture built from SmallDictionary and on the shipped
 * resources: headword order, the prefix search under each direction's folding, CompareText and
 * FoldCedillas, reading entries, line splitting, and the checks Open makes. StoreTest builds fresh
 * resources and opens a store on them in SetUp, so each TEST_F starts from its own opened store.
 * The damage tests change bytes of one resource and expect Open to throw StoreError naming the
 * resource and record; the last test runs the same checks on a copy of the embedded resources.
 */
#include "dictionary/dictionary_store.h"

#include <gtest/gtest.h>

#include "dictionary/folding.h"
#include "dictionary/resource_format.h"
#include "platform/codepage.h"
#include "tests/support/fixture_dictionary.h"

namespace tarvelo {
namespace {

using testing::BuildFixture;
using testing::SmallDictionary;

// Tr and Bg turn UTF-8 literals into the single-byte code page each side's text is held in:
// Windows-1254 for Turkish, Windows-1251 for Bulgarian.
std::string Tr(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
std::string Bg(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1251); }

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store.Open(resources); }
  MemoryResources resources = BuildFixture(SmallDictionary());
  DictionaryStore store;
};

// The indexes follow the resource's word sort: aç comes before acaba because ç sorts with c, and
// alışveriş before alış-veriş because the hyphen only counts once the letters tie; по-рано follows
// поразителен the same way.
TEST_F(StoreTest, HeadwordsKeepTheWordSortOrderOfTheResource) {
  const auto& tr = store.TurkishHeadwords();
  ASSERT_EQ(tr.size(), 19u);
  EXPECT_EQ(tr[0], "aba");
  EXPECT_EQ(tr[2], Tr("aç"));
  EXPECT_EQ(tr[3], "acaba");
  EXPECT_EQ(tr[5], Tr("alışveriş"));
  EXPECT_EQ(tr[6], Tr("alış-veriş"));
  EXPECT_EQ(tr[18], Tr("zürriyet"));
  const auto& bg = store.BulgarianHeadwords();
  ASSERT_EQ(bg.size(), 10u);
  EXPECT_EQ(bg[0], Bg("а"));
  EXPECT_EQ(bg[6], Bg("поразителен"));
  EXPECT_EQ(bg[7], Bg("по-рано"));
  EXPECT_EQ(bg[9], Bg("яхта"));
}

TEST_F(StoreTest, FindHeadwordMatchesPrefixesFoldedByTheDirectionsRules) {
  struct Case {
    Direction d;
    std::string text;
    std::size_t from;
    std::optional<std::size_t> expected;
  } cases[] = {
      {Direction::TurkishToBulgarian, "ABA", 0, 0},
      {Direction::TurkishToBulgarian, "ac", 0, 3},  // acaba, not the earlier aç
      {Direction::TurkishToBulgarian, Tr("aç"), 0, 2},
      {Direction::TurkishToBulgarian, Tr("AÇ"), 0, 2},
      {Direction::TurkishToBulgarian, Tr("müşteri"), 0, 14},  // the first of the two
      {Direction::TurkishToBulgarian, Tr("MÜŞTERİ"), 15, 15},
      {Direction::TurkishToBulgarian, "aba", 1, 1},                   // abajur, from 1
      {Direction::TurkishToBulgarian, "abajurlar", 0, std::nullopt},  // longer than every headword
      {Direction::TurkishToBulgarian, "istanbul", 0, 8},              // İ is the capital of i
      {Direction::TurkishToBulgarian, "ISTANBUL", 0, std::nullopt},   // I is that of ı
      {Direction::TurkishToBulgarian, "ILIK", 0, 7},
      {Direction::TurkishToBulgarian, "ilik", 0, std::nullopt},
      {Direction::TurkishToBulgarian, "adli", 0, 4},  // adlî without its circumflex
      {Direction::TurkishToBulgarian, Tr("ADLÎ"), 0, 4},
      {Direction::TurkishToBulgarian, "xq", 0, std::nullopt},
      {Direction::TurkishToBulgarian, "a", 99, std::nullopt},
      {Direction::BulgarianToTurkish, Bg("германия"), 0, 2},
      {Direction::BulgarianToTurkish, Bg("ГЕРМАНИЯ"), 0, 2},
      {Direction::BulgarianToTurkish, Bg("КАЛЕ"), 0, 5},
      {Direction::BulgarianToTurkish, Bg("а п"), 0, 1},
      {Direction::BulgarianToTurkish, Bg("ап"), 0, std::nullopt},  // spaces must match
      {Direction::BulgarianToTurkish, "ABA", 0, std::nullopt},     // Latin letters are not Cyrillic ones
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store.FindHeadword(c.d, c.text, c.from), c.expected) << ToUtf8(c.text, CodePage::Windows1254);
  }
}

// The difference of the first folded bytes that differ keeps its size, which the restart
// rule of the search compares with 1.
TEST(CompareText, ReturnsTheFoldedDifferenceOrTheLengthDifference) {
  constexpr auto tr = Direction::TurkishToBulgarian;
  constexpr auto bg = Direction::BulgarianToTurkish;
  struct Case {
    Direction d;
    std::string a, b;
    int expected;
  } cases[] = {
      {tr, "kal", Tr("jür"), 1},
      {tr, "ab", "", 2},
      {tr, "abc", "ABD", -1},
      {tr, "ABA", "aba", 0},
      {tr, "I", Tr("ı"), 0},
      {tr, "I", "i", 0xFD - 'i'},
      {tr, Tr("İ"), "i", 0},
      {tr, Tr("ÇĞÖŞÜ"), Tr("çğöşü"), 0},
      {tr, Tr("kâğıt"), Tr("KAĞIT"), 0},
      {tr, Tr("millî"), "milli", 0},
      {tr, Tr("Û"), "u", 0},
      {tr, Tr("ç"), "c", 0xE7 - 'c'},  // a cedilla is not taken off
      {tr, "\xFF", "a", 0xFF - 'a'},
      {tr, "a", "\xFF", 'a' - 0xFF},
      {tr, "", "", 0},
      {bg, Bg("ХЛЯБ"), Bg("хляб"), 0},
      {bg, Bg("г"), Bg("Г"), 0},
      {bg, Bg("Ёж"), Bg("ёж"), 0},
      {bg, Bg("ѝ"), Bg("и"), 0},
      {bg, "ABC", "abc", 0},
      {bg, Bg("б"), Bg("а"), 1},
      {bg, "I", "i", 0},  // Bulgarian keeps the Latin pair
  };
  for (const auto& c : cases) EXPECT_EQ(CompareText(c.d, c.a, c.b), c.expected) << c.a << " / " << c.b;
}

// Small and capital ç and ş become c and s; ğ and ü, which have no cedilla, stay.
TEST(FoldCedillas, MakesOnlyCedillasPlain) {
  EXPECT_EQ(FoldCedillas(Tr("çaşÇŞğü")), Tr("cascsğü"));
  EXPECT_EQ(FoldCedillas(""), "");
}

// Turkish entries carry a Bulgarian translation and, when has_info is set, an RTF document
// returned as its raw bytes; 19 is one past the last Turkish headword, so reading it throws
// std::out_of_range.
TEST_F(StoreTest, ReadsTurkishEntriesWithTheirDocuments) {
  const TurkishEntry aba = store.ReadTurkishEntry(0);
  EXPECT_EQ(aba.translation, Bg("1. аба, груб вълнен плат\r\n2. абаджийска дреха"));
  ASSERT_TRUE(aba.has_info);
  EXPECT_EQ(aba.info, "{\\rtf1\\ansi\\ansicpg1251 {\\f0 aba}\\par }\r\n");

  const TurkishEntry adli = store.ReadTurkishEntry(4);
  EXPECT_EQ(adli.translation, Bg("съдебен, юридически"));
  EXPECT_FALSE(adli.has_info);
  EXPECT_TRUE(adli.info.empty());

  // The document of a later record, after the first.
  const TurkishEntry kalem = store.ReadTurkishEntry(13);
  ASSERT_TRUE(kalem.has_info);
  EXPECT_EQ(kalem.info, "{\\rtf1\\ansi kalem\\par }\r\n");

  EXPECT_EQ(store.ReadTurkishEntry(14).translation, Bg("клиент"));
  EXPECT_EQ(store.ReadTurkishEntry(15).translation, Bg("постоянен клиент"));
  EXPECT_THROW(store.ReadTurkishEntry(19), std::out_of_range);
}

// Bulgarian entries are plain Turkish text; 10 is one past the ten Bulgarian headwords.
TEST_F(StoreTest, ReadsBulgarianEntries) {
  EXPECT_EQ(store.ReadBulgarianEntry(0), "ya, ve");
  EXPECT_EQ(store.ReadBulgarianEntry(9), "yat");
  EXPECT_EQ(store.ReadBulgarianEntry(4), Tr("çamur"));
  EXPECT_THROW(store.ReadBulgarianEntry(10), std::out_of_range);
}

// A CR LF pair ends one line, not two; a trailing break leaves an empty last line, and text
// without a break is one line.
TEST(SplitLines, EveryKindOfLineBreakEndsALine) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(dict::SplitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(dict::SplitLines("a\r\n"), (V{"a", ""}));
  EXPECT_EQ(dict::SplitLines("one"), (V{"one"}));
}

// A damaged resource is refused when the store opens, naming the resource and record,
// instead of being read past its end later.
TEST(StoreDamage, RefusesRecordsOutsideTheirResources) {
  struct Case {
    const char* what;
    std::function<void(MemoryResources&, const MemoryResources&)> damage;
    const char* message;
  } cases[] = {
      {"missing DAT6",
       [](MemoryResources& r, const MemoryResources& good) {
         r = MemoryResources();
         for (const char* n : {"DAT1", "DAT2", "DAT3", "DAT4", "DAT5", "DAT7"}) r.Add("DATS", n, std::string(*good.Find("DATS", n)));
       },
       "dictionary resource DAT6 is missing"},
      {"translation past DAT4",
       [](MemoryResources& r, const MemoryResources&) {
         // The offsets in these cases read DAT3 as 20-byte records, with TextLength at byte 4,
         // InfoOffset at 8 and HasInfo at 16.
         std::string dat3(*r.Find("DATS", "DAT3"));
         std::string patched;
         dict::AppendInt32(patched, 1'000'000);
         dat3.replace(20 * 5 + 4, 4, patched);  // record 5's TextLength
         r.Add("DATS", "DAT3", dat3);
       },
       "DAT3 is damaged: record 5 puts its translation"},
      {"negative document offset",
       [](MemoryResources& r, const MemoryResources&) {
         std::string dat3(*r.Find("DATS", "DAT3"));
         std::string patched;
         dict::AppendInt32(patched, -1);
         dat3.replace(20 * 13 + 8, 4, patched);  // kalem's InfoOffset
         r.Add("DATS", "DAT3", dat3);
       },
       "record 13 puts its document at offset -1"},
      {"bad HasInfo",
       [](MemoryResources& r, const MemoryResources&) {
         std::string dat3(*r.Find("DATS", "DAT3"));
         dat3[20 * 2 + 16] = 7;
         r.Add("DATS", "DAT3", dat3);
       },
       "record 2 has HasInfo 7"},
      {"DAT1 too short",
       [](MemoryResources& r, const MemoryResources&) {
         std::string dat1(*r.Find("DATS", "DAT1"));
         // Dropping one 8-byte record leaves the 72 bytes in the message, nine records for the ten
         // lines of DAT5, so the intact DAT1 is 80 bytes.
         dat1.resize(dat1.size() - 8);
         r.Add("DATS", "DAT1", dat1);
       },
       "DAT1 is damaged: 72 bytes do not hold one 8-byte record for each of the 10 lines of DAT5"},
      {"Bulgarian translation past DAT7",
       [](MemoryResources& r, const MemoryResources&) {
         std::string dat1(*r.Find("DATS", "DAT1"));
         std::string patched;
         dict::AppendInt32(patched, 0x7FFFFFFF);
         // 8 * 9 is the start of record 9, its translation offset; 0x7FFFFFFF is the largest
         // int32, shown as 2147483647 in the message.
         dat1.replace(8 * 9, 4, patched);
         r.Add("DATS", "DAT1", dat1);
       },
       "DAT1 is damaged: record 9 puts its translation at offset 2147483647"},
  };
  const MemoryResources good = BuildFixture(SmallDictionary());
  for (const auto& c : cases) {
    MemoryResources r = BuildFixture(SmallDictionary());
    c.damage(r, good);
    DictionaryStore store;
    try {
      store.Open(r);
      ADD_FAILURE() << c.what << ": opened";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// The program trusts its own resources to have been checked by the builder. Copied into a
// set that claims no such thing, the shipped resources pass every check of the store.
TEST(StoreDamage, ShippedResourcesPassEveryCheck) {
  // The embedded set reports it was checked when built and a new MemoryResources does not, which
  // is what makes the store run its checks on the copy.
  ASSERT_TRUE(EmbeddedResources().CheckedWhenBuilt());
  MemoryResources copy;
  ASSERT_FALSE(copy.CheckedWhenBuilt());
  for (const char* name : {"DAT1", "DAT2", "DAT3", "DAT4", "DAT5", "DAT6", "DAT7", "IDX2", "IDX5"}) {
    const auto bytes = EmbeddedResources().Find(dict::kResourceType, name);
    ASSERT_TRUE(bytes) << name;
    copy.Add(std::string(dict::kResourceType), name, std::string(*bytes));
  }
  DictionaryStore store;
  EXPECT_NO_THROW(store.Open(copy));
  EXPECT_EQ(store.Count(Direction::TurkishToBulgarian), 7000u);
  EXPECT_EQ(store.Count(Direction::BulgarianToTurkish), 7286u);
}

}  // namespace
}  // namespace tarvelo
