// The search box's rules without a window, over a dictionary of the real one's size.
#include "dictionary/search_rules.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/app/window_fixture.h"

namespace tarvelo {
namespace {

using testing::FullSizeResources;
using testing::kShefIndex;
using testing::kYururlukIndex;

// Dictionary text is held as single-byte code-page strings, so every literal compared with the
// store goes through one of these two helpers: Windows-1254 for Turkish headwords, Windows-1251
// for Bulgarian ones.
std::string Tr(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
std::string Bg(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1251); }

// Most tests here share one full-size store and call the search rules as plain functions on it.
// Nothing in this fixture opens a window.
class SearchRulesTest : public ::testing::Test {
 protected:
  // The store is opened once, on the first call, as a function-local static. Every test in the
  // fixture then reads the same const instance, so no test can change what the next one sees.
  static const DictionaryStore& Store() {
    static const DictionaryStore store = [] {
      DictionaryStore s;
      s.Open(FullSizeResources());
      return s;
    }();
    return store;
  }
  // Linear scan that returns the first match, so for a headword listed twice (the two "müşteri")
  // it gives the earlier index. A missing word is recorded as a non-fatal failure, and 0 comes
  // back so the calling case still runs.
  static std::size_t IndexOf(Direction d, const std::string& word) {
    const auto& list = Store().Headwords(d);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == word) return i;
    }
    ADD_FAILURE() << "no headword " << word;
    return 0;
  }
  // The window start after each prefix of `word` typed and then deleted back to `back_to`
  // bytes, starting from a fresh list.
  static std::vector<std::string_view> FirstHeadwords(Direction d, const std::string& word, std::size_t back_to) {
    // Each keystroke feeds the previous step's window start and first caption into the next
    // RunSearch, as the search box carries them from key to key.
    std::vector<std::string_view> firsts;
    std::size_t start = 0;
    std::optional<std::string_view> first = Store().Headword(d, 0);
    auto type = [&](std::size_t n) {
      // The prefix is cut by bytes, which equals letters here because both code pages use one byte
      // per letter.
      const SearchStep step = RunSearch(Store(), d, std::string_view(word).substr(0, n), start, first);
      start = step.window_start;
      first = Store().Headword(d, start);
      // Dereferences without a check, so every window start RunSearch returns must name an
      // existing headword.
      firsts.push_back(*first);
    };
    // Typing "kalem" makes 5 calls, for n = 1 to 5.
    for (std::size_t n = 1; n <= word.size(); ++n) type(n);
    // Deleting runs from size-1 down to back_to. The n > 0 guard stops the unsigned count from
    // wrapping when back_to is 0. Example: "kalem" back to 2 adds n = 4, 3, 2, giving 8 results in
    // all; "календар" back to 1 adds 7 more to its 8, giving 15.
    for (std::size_t n = word.size() - 1; n >= back_to && n > 0; --n) type(n);
    return firsts;
  }
};

// Pins the fixture's counts and known indexes, so the index constants and the "aba"/"а" first
// captions used by later cases mean what those cases assume.
TEST_F(SearchRulesTest, FixtureHasTheRealDictionarysShape) {
  EXPECT_EQ(Store().Count(Direction::TurkishToBulgarian), testing::kFullTurkishCount);
  EXPECT_EQ(Store().Count(Direction::BulgarianToTurkish), testing::kFullBulgarianCount);
  EXPECT_EQ(Store().Headword(Direction::TurkishToBulgarian, kYururlukIndex), Tr("yürürlük"));
  EXPECT_EQ(Store().Headword(Direction::BulgarianToTurkish, kShefIndex), Bg("шеф"));
  EXPECT_EQ(Store().Headword(Direction::TurkishToBulgarian, 0), "aba");
}

// ScanStart answers either 0 (search again from the list's start) or the given window start
// (search onward from the window). The made-up lists let each threshold be hit with a single
// letter of difference.
TEST_F(SearchRulesTest, RestartRulesKeepTheirOperandOrderAndThresholds) {
  // Headword lists made up for the rule alone; the window starts at index 2.
  const std::vector<std::string_view> jk = {"aaa", "jür", "kaba"};
  const std::vector<std::string_view> kk = {"aaa", "kaba", "kale"};
  struct Case {
    const char* what;
    Direction d;
    const std::vector<std::string_view>* list;
    std::string text;
    std::size_t start;
    std::size_t expected;
  } cases[] = {
      // Turkish: the difference must exceed 1; "k" after "j" is only 1.
      {"tr difference 1 rescans from 0", Direction::TurkishToBulgarian, &jk, "kal", 2, 0},
      {"tr difference 2 starts at the window", Direction::TurkishToBulgarian, &jk, "lal", 2, 2},
      {"tr equal prefix rescans", Direction::TurkishToBulgarian, &kk, "kab", 2, 0},
      {"tr window start 1 never restarts", Direction::TurkishToBulgarian, &jk, "zzz", 1, 0},
      {"tr cedillas folded: ç against c is equal", Direction::TurkishToBulgarian, &kk, Tr("kaç"), 2, 0},
      // Bulgarian: headword before the window minus the text must be below 1.
      {"bg earlier headword starts at the window", Direction::BulgarianToTurkish, &jk, "kal", 2, 2},
      {"bg equal prefix starts at the window", Direction::BulgarianToTurkish, &kk, "kab", 2, 2},
      {"bg later headword rescans", Direction::BulgarianToTurkish, &kk, "kaa", 2, 0},
      {"bg window start past the list rescans", Direction::BulgarianToTurkish, &kk, "kab", 9, 0},
  };
  // The case name goes into the failure message because the loop otherwise gives no hint of which
  // row failed.
  for (const Case& c : cases) {
    EXPECT_EQ(ScanStart(c.d, *c.list, c.text, c.start), c.expected) << c.what;
  }
}

// Compares the whole sequence of first captions, so a window that moves one key too early or too
// late fails the test, not just a wrong end state.
TEST_F(SearchRulesTest, TypingAndDeletingMovesTheWindowAsTheRulesSay) {
  using V = std::vector<std::string_view>;
  const std::string kaba = "kaba", kalabalik = Tr("kalabalık"), kale = "kale", kalem = "kalem";
  // "k", "ka", "kal", "kale", "kalem", then back to "kale", "kal", "ka".
  EXPECT_EQ(FirstHeadwords(Direction::TurkishToBulgarian, "kalem", 2),
            (V{kaba, kaba, kalabalik, kale, kalem, kale, kalabalik, kaba}));
  // Bulgarian: back to "к" the window stays at "календар", the restart rule skips "кавал".
  const std::string kaval = Bg("кавал"), kal = Bg("кал"), kalendar = Bg("календар");
  // 8 typed prefixes plus 7 deletions down to one letter.
  const auto bg = FirstHeadwords(Direction::BulgarianToTurkish, kalendar, 1);
  ASSERT_EQ(bg.size(), 15u);
  // bg[7] is the full word typed; the deletions after it follow in bg[8] to bg[14].
  EXPECT_EQ((V{bg[0], bg[1], bg[2], bg[3], bg[7]}), (V{kaval, kaval, kal, kalendar, kalendar}));
  EXPECT_EQ(bg.back(), kalendar);
}

// Each row is one independent RunSearch from a given window and caption. It checks the new window
// start together with the matched, refill and found flags, since the window drawn depends on all
// four.
TEST_F(SearchRulesTest, SearchOutcomes) {
  const auto tr = Direction::TurkishToBulgarian;
  const auto bgd = Direction::BulgarianToTurkish;
  struct Case {
    const char* what;
    Direction d;
    std::string text;
    std::size_t start;         // window start before
    std::string first;         // caption of item 0 before
    std::size_t expected_start;
    bool matched, refill, found;
  } cases[] = {
      {"a: window from aba, plain colour", tr, "a", 0, "aba", 0, true, false, false},
      {"aba found", tr, "aba", 0, "aba", 0, true, false, true},
      {"ABA found", tr, "ABA", 0, "aba", 0, true, false, true},
      {"ac finds acaba, not aç", tr, "ac", 0, "aba", IndexOf(tr, "acaba"), true, true, false},
      {"xq after kalem keeps the window", tr, "xq", IndexOf(tr, "kalem"), "kalem", IndexOf(tr, "kalem"), false,
       false, false},
      {"yürürlük at 6900", tr, Tr("yürürlük"), 0, "aba", kYururlukIndex, true, true, true},
      {"шеф at 7186", bgd, Bg("шеф"), 0, Bg("а"), kShefIndex, true, true, true},
      {"германия finds Германия", bgd, Bg("германия"), 0, Bg("а"), IndexOf(bgd, Bg("Германия")), true, true, true},
      {"ILIK finds ılık", tr, "ILIK", 0, "aba", IndexOf(tr, Tr("ılık")), true, true, true},
      {"KALEM found", tr, "KALEM", 0, "aba", IndexOf(tr, "kalem"), true, true, true},
      {"Германия found", bgd, Bg("Германия"), 0, Bg("а"), IndexOf(bgd, Bg("Германия")), true, true, true},
      {"müşteri: the first of two", tr, Tr("müşteri"), 0, "aba", IndexOf(tr, Tr("müşteri")), true, true, true},
      // A window that starts at the second "müşteri" moves to the first: equal captions,
      // but the items must be those of the new window.
      {"equal caption, moved window", tr, Tr("müşteri"), IndexOf(tr, Tr("müşteri")) + 1, Tr("müşteri"),
       IndexOf(tr, Tr("müşteri")), true, true, true},
      {"text the code page could not hold", tr, "?", 0, "aba", 0, false, false, false},
  };
  for (const Case& c : cases) {
    const SearchStep s = RunSearch(Store(), c.d, c.text, c.start, c.first);
    EXPECT_EQ(s.window_start, c.expected_start) << c.what;
    EXPECT_EQ(s.matched, c.matched) << c.what;
    EXPECT_EQ(s.refill, c.refill) << c.what;
    EXPECT_EQ(s.found, c.found) << c.what;
  }
}

// Headwords equal but for letter case or a circumflex: typing either spelling shows that
// one, in whichever order the list holds them, and the spelling that differs only in its
// capitals comes before one that differs in its marks; a prefix or a third spelling shows
// the first.
TEST(SearchRulesExactHeadword, TheHeadwordTypedExactlyIsShown) {
  // A small hand-built dictionary of tab-separated headword and translation lines. It places
  // headwords that differ only in case or circumflex next to each other, in both orders.
  testing::FixtureSources f;
  f.turkish =
      "aba\tаба\n"
      "mısır\tцаревица\nMısır\tЕгипет\nmısırlı\tегиптянин\n"
      "Nice\tНица\nnice\tмного\n"
      "tanrı\tбог\nTanrı\tБог\n"
      "hâl\tсъстояние\nhal\tпокрит пазар\nhalı\tкилим\n"
      "ilik\tкостен мозък\nılık\tхладък\nılıklık\tхладина\n";
  f.bulgarian = "а\tya\n";
  // Builds in-memory resources from the sources. The store opened on them is local to this test,
  // apart from the shared full-size one.
  const MemoryResources resources = testing::BuildFixture(f);
  DictionaryStore store;
  store.Open(resources);
  const auto tr = Direction::TurkishToBulgarian;
  struct Case {
    const char* typed;
    const char* shown;
    bool found;
  } cases[] = {
      {"mısır", "mısır", true}, {"Mısır", "Mısır", true}, {"nice", "nice", true},
      {"Nice", "Nice", true},   {"NİCE", "nice", true},  // NICE is nıce: I is the capital of ı
      {"tanrı", "tanrı", true}, {"Tanrı", "Tanrı", true}, {"mısırl", "mısırlı", false},
      {"Mısırlı", "mısırlı", true},
      // Capitals read by Turkish rules, a circumflex left out.
      {"HAL", "hal", true},      {"HÂL", "hâl", true},     {"hal", "hal", true},
      {"Hâl", "hâl", true},      {"ILIK", "ılık", true},   {"İLİK", "ilik", true},
      {"ILIKL", "ılıklık", false},
  };
  for (const Case& c : cases) {
    const std::string typed = Tr(c.typed);
    // The view after the whole string is typed into the box. Its first item and found flag are
    // what a user would see.
    const WordListView view = TypeIntoSearchBox(store, tr, typed);
    ASSERT_FALSE(view.items.empty()) << c.typed;
    EXPECT_EQ(view.items.front(), Tr(c.shown)) << c.typed;
    EXPECT_EQ(view.found, c.found) << c.typed;
    // A single search from a fresh list agrees with the typing.
    const SearchStep step = RunSearch(store, tr, typed, 0, store.Headword(tr, 0));
    EXPECT_EQ(step.window_start, view.window_start) << c.typed;
  }
}

// The program's own dictionary typed as people type it: I is the capital of ı (ILIK is
// ılık "lukewarm", not ilik "marrow"), Cyrillic capitals fold, a circumflex may be left out.
TEST(SearchRulesShippedDictionary, CapitalsAndCircumflexesShowTheirHeadword) {
  // Runs on the dictionary that ships with the program rather than a fixture, so real headwords
  // such as "kâğıt" and "millî" are exercised.
  const DictionaryStore& store = ShippedDictionary();
  const auto tr = Direction::TurkishToBulgarian;
  const auto bg = Direction::BulgarianToTurkish;
  struct Case {
    Direction d;
    const char* typed;
    const char* shown;
  } cases[] = {
      {tr, "ILIK", "ılık"}, {tr, "SIK", "sık"},       {tr, "KAPI", "kapı"},     {tr, "SINIR", "sınır"},
      {tr, "İYİ", "iyi"},   {tr, "KİTAP", "kitap"},   {tr, "Çocuk", "çocuk"},   {tr, "kağıt", "kâğıt"},
      {tr, "milli", "millî"}, {tr, "hikaye", "hikâye"}, {bg, "ХЛЯБ", "хляб"},  {bg, "Хляб", "хляб"},
  };
  for (const Case& c : cases) {
    // The code page follows the direction, so typed text and the shown headword convert with the
    // same table in both directions.
    const CodePage page = c.d == tr ? CodePage::Windows1254 : CodePage::Windows1251;
    const WordListView view = TypeIntoSearchBox(store, c.d, FromUtf8(c.typed, page));
    ASSERT_FALSE(view.items.empty()) << c.typed;
    EXPECT_EQ(ToUtf8(view.items.front(), page), c.shown) << c.typed;
    EXPECT_TRUE(view.found) << c.typed;
  }
}

// The window holds at most 101 items and is cut at the end of the list. Example: with 7000
// headwords and start 6900 it holds 7000 - 6900 = 100. A start at or past the count, or an empty
// list, gives 0.
TEST_F(SearchRulesTest, WindowsNearTheEndOfEachListAreShort) {
  EXPECT_EQ(WindowLength(7000, 0), 101u);
  EXPECT_EQ(WindowLength(7000, kYururlukIndex), 100u);
  EXPECT_EQ(WindowLength(7286, kShefIndex), 100u);
  EXPECT_EQ(WindowLength(7000, 6999), 1u);
  EXPECT_EQ(WindowLength(7000, 7000), 0u);
  EXPECT_EQ(WindowLength(0, 0), 0u);

  // With шеф at 7186 of 7286, the window reaches the list's end, so its last item is the last
  // Bulgarian headword.
  const WordListView v = TypeIntoSearchBox(Store(), Direction::BulgarianToTurkish, Bg("шеф"));
  EXPECT_EQ(v.window_start, kShefIndex);
  ASSERT_EQ(v.items.size(), 100u);
  EXPECT_EQ(v.items.back(), Bg("яхта"));
  EXPECT_TRUE(v.found);
}

// NextMove takes the selected item, the window length and the window start. PreviousMove takes the
// selected item and the window start.
TEST_F(SearchRulesTest, NextAndPreviousAtTheWindowEdges) {
  struct Case {
    const char* what;
    ListMove move;
    ListMove::Kind kind;
    std::size_t value;  // item or headword index
  } cases[] = {
      {"next in the middle", NextMove(5, 101, 0), ListMove::Select, 6},
      {"next with none selected", NextMove(std::nullopt, 101, 0), ListMove::Select, 0},
      {"next on the last item searches it", NextMove(100, 101, 300), ListMove::Search, 400},
      {"next on the last item of a short window", NextMove(99, 100, 6900), ListMove::Search, 6999},
      {"previous in the middle", PreviousMove(5, 250), ListMove::Select, 4},
      {"previous from 250", PreviousMove(0, 250), ListMove::Search, 150},
      {"previous from 101", PreviousMove(0, 101), ListMove::Search, 1},
      {"previous from 100", PreviousMove(0, 100), ListMove::Search, 0},
      {"previous from 60", PreviousMove(0, 60), ListMove::Search, 0},
      {"previous with none selected", PreviousMove(std::nullopt, 250), ListMove::Select, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.move.kind, c.kind) << c.what;
    // A Select move is checked by its item, a Search move by its headword index; the other field
    // is not compared.
    EXPECT_EQ(c.kind == ListMove::Select ? c.move.item : c.move.search_index, c.value) << c.what;
  }
}

// ItemAfterListKey keeps the result between item 0 and the last item. Example: page down from 95
// by 12 would give 107 and stops at 100. A page of 0 moves by one item, no selection starts at
// item 0, and an empty list selects nothing.
TEST_F(SearchRulesTest, ListKeysMoveTheSelectionWithinTheList) {
  using K = ListKey;
  const std::optional<std::size_t> none;
  struct Case {
    const char* what;
    K key;
    std::optional<std::size_t> selected;
    std::size_t items, page;
    std::optional<std::size_t> expected;
  } cases[] = {
      {"down", K::Down, 5, 101, 12, 6},
      {"up", K::Up, 5, 101, 12, 4},
      {"page down", K::PageDown, 5, 101, 12, 17},
      {"page up", K::PageUp, 20, 101, 12, 8},
      {"down on the last item stays", K::Down, 100, 101, 12, 100},
      {"up on item 0 stays", K::Up, 0, 101, 12, 0},
      {"page down stops at the last item", K::PageDown, 95, 101, 12, 100},
      {"page up stops at item 0", K::PageUp, 3, 101, 12, 0},
      {"a page of nothing in sight is one item", K::PageDown, 5, 101, 0, 6},
      {"none selected: item 0", K::PageUp, none, 101, 12, 0},
      {"short list", K::PageDown, 0, 1, 12, 0},
      {"empty list", K::Down, none, 0, 12, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemAfterListKey(c.key, c.selected, c.items, c.page), c.expected) << c.what;
  }
}

// Each row gives one starting state and the state expected after each of four events, so every
// transition is checked from every state.
TEST_F(SearchRulesTest, InfoStateTransitions) {
  using S = InfoState;
  struct Case {
    S from;
    S after_entry_with, after_entry_without, after_click, after_resize;
  } cases[] = {
      {S::None, S::Closed, S::None, S::None, S::None},
      {S::Closed, S::Closed, S::None, S::Open, S::Closed},
      {S::Open, S::Open, S::None, S::Closed, S::Closed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InfoAfterTurkishEntry(c.from, true), c.after_entry_with);
    EXPECT_EQ(InfoAfterTurkishEntry(c.from, false), c.after_entry_without);
    EXPECT_EQ(InfoAfterClick(c.from), c.after_click);
    EXPECT_EQ(InfoAfterResize(c.from), c.after_resize);
  }
  // Each state maps to its own fixed colour value and button image index. These are checked as raw
  // numbers.
  EXPECT_EQ(InfoColour(S::None), 0xFF0000u);
  EXPECT_EQ(InfoColour(S::Closed), 0x00C000u);
  EXPECT_EQ(InfoColour(S::Open), 0x0000FFu);
  EXPECT_EQ(InfoButtonImage(S::None), 2);
  EXPECT_EQ(InfoButtonImage(S::Closed), 4);
  EXPECT_EQ(InfoButtonImage(S::Open), 3);
}

// In both layouts panel2_top is two past panel3_height.
TEST_F(SearchRulesTest, InfoAreaGeometry) {
  const InfoGeometry collapsed = CollapsedGeometry(315);
  EXPECT_EQ(collapsed.panel3_height, 267);
  EXPECT_EQ(collapsed.panel2_top, 269);
  EXPECT_EQ(collapsed.panel2_height, 29);
  const InfoGeometry opened = OpenedGeometry(315, 267);
  // Opening halves the collapsed panel3 height: 267 / 2 = 133.5 becomes 133.
  EXPECT_EQ(opened.panel3_height, 133);  // the fraction dropped
  EXPECT_EQ(opened.panel2_top, 135);
  EXPECT_EQ(opened.panel2_height, 161);
  EXPECT_EQ(opened.document_height, 133);
}

}  // namespace
}  // namespace tarvelo
