// The indexed search against the plain scan it replaces, and the store's checks of the
// index it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "dictionary/dictionary_store.h"
#include "dictionary/folding.h"
#include "dictionary/headword_index.h"
#include "dictionary/resource_format.h"
#include "platform/codepage.h"
#include "tests/support/fixture_dictionary.h"

namespace tarvelo {
namespace {

// The search as a plain scan: the first headword at or after `from` whose first
// len(text) bytes equal the text under the direction's CompareText.
std::optional<std::size_t> PlainScan(Direction d, const HeadwordList& list, std::string_view text, std::size_t from) {
  for (std::size_t k = from; k < list.size(); ++k) {
    if (CompareText(d, text, list[k].substr(0, text.size())) == 0) return k;
  }
  return std::nullopt;
}

// Every prefix of every headword, also with its letters turned into capitals by either code
// page's layout, each headword with a letter beyond its end, and texts that are not
// prefixes: empty, bytes of 0x80 and above, longer than any headword.
std::set<std::string> TextsToType(const HeadwordList& list) {
  std::set<std::string> texts = {
      "",     "\x80", "\xFF", "\xFF\xFF", "\xDD", "\xFD", "I",
      "\xE2", "\xC2", "-",    "'",        " ",    "?",    std::string(list.Longest() + 1, 'a')};
  const auto capitals = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) {
      const auto b = static_cast<unsigned char>(c);
      if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b != 0xF7 && b != 0xFF)) c = static_cast<char>(b - 0x20);
    }
    return out;
  };
  for (const std::string_view head : list) {
    for (std::size_t n = 1; n <= head.size(); ++n) {
      texts.emplace(head.substr(0, n));
      texts.emplace(capitals(head.substr(0, n)));
    }
    texts.emplace(std::string(head) + "a");
    texts.emplace(std::string(head) + "\xE7");
  }
  return texts;
}

// Compares FindHeadword with the plain scan for every text, from the start and from
// around each text's first, middle and last match.
void ExpectSameAsPlainScan(const DictionaryStore& store, Direction d) {
  const HeadwordList& list = store.Headwords(d);
  const std::size_t n = list.size();
  for (const std::string& text : TextsToType(list)) {
    // One plain scan for all the matches; the scan from `from` finds the first of them
    // at or after it.
    std::vector<std::size_t> matches;
    for (auto k = PlainScan(d, list, text, 0); k; k = PlainScan(d, list, text, *k + 1)) matches.push_back(*k);
    std::vector<std::size_t> froms = {0, n / 2, n - 1, n, n + 5};
    for (const std::size_t k : {matches.empty() ? 0 : matches.front(), matches.empty() ? 0 : matches[matches.size() / 2],
                                matches.empty() ? 0 : matches.back()}) {
      froms.insert(froms.end(), {k, k + 1});
    }
    for (const std::size_t from : froms) {
      const auto next = std::lower_bound(matches.begin(), matches.end(), from);
      const std::optional<std::size_t> expected = next == matches.end() ? std::nullopt : std::optional(*next);
      ASSERT_EQ(store.FindHeadword(d, text, from), expected)
          << "text '" << ToUtf8(text, d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251)
          << "' from " << from;
    }
  }
}

TEST(IndexedSearch, FindsWhatThePlainScanFindsInBothShippedLists) {
  DictionaryStore store;
  store.Open(EmbeddedResources());
  ASSERT_TRUE(EmbeddedResources().Find(dict::kResourceType, dict::kTurkishHeadwordIndex));
  ASSERT_TRUE(EmbeddedResources().Find(dict::kResourceType, dict::kBulgarianHeadwordIndex));
  for (const Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
    ExpectSameAsPlainScan(store, d);
  }
}

// Lists made up so that the matches of a text fill whole blocks, start and end inside
// blocks and are interleaved with headwords that sort alike but do not match.
TEST(IndexedSearch, FindsWhatThePlainScanFindsAcrossBlocks) {
  testing::FixtureSources sources;
  const std::string tr = "ab\tx\nAb\tx\nabc\tx\naç\tx\na-b\tx\nçab\tx\nb\tx\nIb\tx\nıb\tx\nib\tx\nİb\tx\n";
  for (int copy = 0; copy < 40; ++copy) {
    // ç, â and ı in UTF-8
    for (const char* end : {"", "a", "b", "\xC3\xA7", "\xC3\xA2", "\xC4\xB1", "-a", "'"}) {
      sources.turkish += "ab" + std::string(end) + std::to_string(copy) + "\tx\n";
      sources.turkish += "A" + std::string(end) + std::to_string(copy) + "\ty\n";
    }
  }
  sources.turkish += tr;
  for (int copy = 0; copy < 70; ++copy) {
    sources.bulgarian += (copy % 2 ? "Б" : "б") + std::to_string(copy) + "\tx\n";
    sources.bulgarian += (copy % 3 ? "а" : "А") + std::to_string(copy) + "\tx\n";
  }
  const MemoryResources resources = testing::BuildFixture(sources);
  DictionaryStore store;
  store.Open(resources);
  ASSERT_GT(store.Count(Direction::TurkishToBulgarian), 4 * dict::kHeadwordIndexBlock);
  ExpectSameAsPlainScan(store, Direction::TurkishToBulgarian);
  ExpectSameAsPlainScan(store, Direction::BulgarianToTurkish);
}

// Resources without the indexes (made by hand, or by an older builder) open all the same:
// the store makes the indexes itself.
TEST(IndexedSearch, ResourcesWithoutIndexesOpenAndSearchAlike) {
  const MemoryResources built = testing::BuildFixture(testing::SmallDictionary());
  MemoryResources bare;
  for (const char* n : {"DAT1", "DAT2", "DAT3", "DAT4", "DAT5", "DAT6", "DAT7"}) {
    bare.Add("DATS", n, std::string(*built.Find("DATS", n)));
  }
  DictionaryStore with, without;
  with.Open(built);
  without.Open(bare);
  for (const Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
    ASSERT_TRUE(std::ranges::equal(with.Headwords(d), without.Headwords(d)));
    for (const std::string& text : TextsToType(with.Headwords(d))) {
      EXPECT_EQ(without.FindHeadword(d, text, 0), with.FindHeadword(d, text, 0)) << text;
    }
  }
  // A copy of the store keeps its own index alive.
  const DictionaryStore copy = [&] {
    DictionaryStore s;
    s.Open(bare);
    return s;
  }();
  EXPECT_EQ(copy.FindHeadword(Direction::TurkishToBulgarian, "kalem", 0), 13u);
}

TEST(IndexedSearch, RefusesAnIndexThatDoesNotFitItsList) {
  const auto patch = [](std::size_t at, std::int32_t value) {
    return [=](std::string& index) {
      std::string bytes;
      dict::AppendInt32(bytes, value);
      index.replace(at, 4, bytes);
    };
  };
  const std::size_t n = 19;  // Turkish headwords of the small dictionary
  const std::size_t lines = dict::kHeadwordIndexHeader, order = lines + 8 * n, firsts = order + 4 * n;
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* message;
  } cases[] = {
      {"truncated", [](std::string& index) { index.resize(index.size() - 1); }, "do not hold the index of 19 lines"},
      {"no header", [](std::string& index) { index.resize(5); }, "it has no header"},
      {"one line too many", patch(0, 20), "do not hold the index of 20 lines"},
      {"a line past the list", patch(lines + 8 * 18 + 4, 40), "its lines do not cover"},
      {"a negative line length", patch(lines + 8 * 3 + 4, -1), "its lines do not cover"},
      {"a line moved", patch(lines + 8 * 4, 2), "its lines do not cover"},
      {"an order past the list", patch(order + 4 * 7, 19), "it names line 19 of 19"},
      {"a negative block first", patch(firsts, -2), "it names line 4294967294 of 19"},
      {"block size zero", patch(8, 0), "in blocks of 0"},
  };
  for (const Case& c : cases) {
    MemoryResources r = testing::BuildFixture(testing::SmallDictionary());
    std::string index(*r.Find("DATS", "IDX2"));
    c.damage(index);
    r.Add("DATS", "IDX2", index);
    DictionaryStore store;
    try {
      store.Open(r);
      ADD_FAILURE() << c.what << ": opened";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("IDX2 is damaged"), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace tarvelo
