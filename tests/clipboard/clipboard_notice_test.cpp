#include "clipboard/clipboard_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "clipboard/popup_rules.h"
#include "dictionary/folding.h"
#include "platform/codepage.h"

namespace tarvelo {
namespace {

std::string Tr(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
std::string Bg(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1251); }

constexpr auto kTr = Direction::TurkishToBulgarian;
constexpr auto kBg = Direction::BulgarianToTurkish;

TEST(ClipboardLookup, CopiedTextBecomesTheWordAndDirection) {
  struct Case {
    std::u16string text;
    std::string word;
    Direction direction;
  } cases[] = {
      {u"Ev", "ev", kTr},
      {u"ABA", "aba", kTr},
      {u"Куче", Bg("куче"), kBg},                  // lowered by each language's own rules
      {u"ХЛЯБ", Bg("хляб"), kBg},
      {u"ILIK", Tr("ılık"), kTr},
      {u"куче", Bg("куче"), kBg},
      {u"книга", Bg("книга"), kBg},
      // Turkish words whose first letter lies outside ASCII stay Turkish.
      {u"çiçek", Tr("çiçek"), kTr},
      {u"şeker", Tr("şeker"), kTr},
      {u"öğretmen", Tr("öğretmen"), kTr},
      {u"üzüm", Tr("üzüm"), kTr},
      {u"ılık", Tr("ılık"), kTr},
      {u"İstanbul", Tr("istanbul"), kTr},
      {u"Çok", Tr("çok"), kTr},
      {u"Kâğıt", Tr("kâğıt"), kTr},                // the circumflex stays
      {u"ѝ", Bg("и"), kBg},                        // the code page has no ѝ
      {u"zeytin", "zeytin", kTr},
      {u"", "", kTr},
      // White space and punctuation around the word go, inside it they stay.
      {u" kitap.", "kitap", kTr},
      {u"ev\n", "ev", kTr},
      {u"\t\"Ev,\" ", "ev", kTr},
      {u"«книга»", Bg("книга"), kBg},            // the script is that of the first letter
      {u"\u00A0\u2014 şeker\u2026", Tr("şeker"), kTr},
      {u"ev\r\nkalem", "ev\r\nkalem", kTr},
      {u"Ankara'da", "ankara'da", kTr},
      {u"...", "", kTr},
      {u"Кучe", Bg("куч") + "e", kBg},             // a Latin e read in Windows-1251
      {u"evжş", Tr("ev?ş"), kTr},                  // Cyrillic in a Turkish text
      {u"жaş", Bg("ж") + "a?", kBg},
      {u"\U0001F600ev", "?ev", kTr},               // one "?" for a pair of surrogates
      {std::u16string(u"a") + char16_t(0xD800) + u"b", "a?b", kTr},  // a lone surrogate
      {std::u16string(u"\xFFFD") + u"ev", "?ev", kTr},                 // what broken UTF-8 becomes
      {std::u16string(u"ev\0kalem", 8), "ev", kTr},                    // text ends at a NUL
  };
  for (const auto& c : cases) {
    const auto copied = PlanClipboardLookup(std::u16string_view(c.text));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->word, c.word) << ToUtf8(c.word, CodePage::Windows1254);
    EXPECT_EQ(copied->direction, c.direction) << ToUtf8(c.word, CodePage::Windows1254);
  }
}

TEST(ClipboardLookup, OnlyTheFirstThirtyBytesReachTheSearchBox) {
  const auto forty = PlanClipboardLookup(std::u16string_view(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"));
  EXPECT_EQ(forty->word, Tr("abcdefghıjklmnopqrstuvwxyz0123"));  // Turkish: I is the capital of ı

  // Thirty characters that are not ASCII are thirty bytes too.
  std::u16string cyrillic(40, u'ж');
  EXPECT_EQ(PlanClipboardLookup(std::u16string_view(cyrillic))->word, std::string(30, '\xE6'));

  // Ten megabytes cost no more than thirty characters.
  std::u16string huge(10 * 1024 * 1024, u'A');
  EXPECT_EQ(PlanClipboardLookup(std::u16string_view(huge))->word, std::string(30, 'a'));

  // The cut comes before the trailing punctuation goes; leading punctuation does not count.
  EXPECT_EQ(PlanClipboardLookup(std::u16string_view(u"abcdefghijklmnopqrstuvwxyz012. xyz"))->word,
            "abcdefghijklmnopqrstuvwxyz012");
  EXPECT_EQ(PlanClipboardLookup(std::u16string_view(u"((abcdefghijklmnopqrstuvwxyz01234"))->word,
            "abcdefghijklmnopqrstuvwxyz0123");
}

TEST(ClipboardLookup, KeepsTheCapitalsOfTheCopiedWordBesideTheSearchedOne) {
  const auto copied = PlanClipboardLookup(std::u16string_view(u" \u00ABEVC\u0130L\u00BB."));
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->word, Tr("evcil"));
  EXPECT_EQ(copied->as_copied, Tr("EVCİL"));
}

TEST(ClipboardLookup, ATextOfSeveralWordsGivesItsFirstWordToo) {
  struct Case {
    const char16_t* text;
    const char* first_utf8;  // empty: one word
  };
  const Case cases[] = {
      {u"Kitabı okudum.", "Kitabı"},
      {u"\u00AB\u0130stanbul'da,\u00BB dedi", "İstanbul'da"},  // punctuation around it goes
      {u"ne\u00A0haber", "ne"},
      {u"  kitap.\n", ""},
      {u"kitap \u2014 ", ""},  // only punctuation after it
      {u"kitap-defter", ""},
  };
  for (const Case& c : cases) {
    const auto copied = PlanClipboardLookup(std::u16string_view(c.text));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->first_as_copied, Tr(c.first_utf8)) << c.first_utf8;
    EXPECT_EQ(copied->first_word, LowerCase(Direction::TurkishToBulgarian, Tr(c.first_utf8))) << c.first_utf8;
  }
  // A word longer than the box holds is cut as the whole text is.
  std::u16string long_first(40, u'a');
  long_first += u" b";
  EXPECT_EQ(PlanClipboardLookup(std::u16string_view(long_first))->first_word, std::string(30, 'a'));
}

TEST(ClipboardLookup, NoTextMeansNoLookup) { EXPECT_FALSE(PlanClipboardLookup(std::nullopt)); }

TEST(ClipboardLookup, DecidesRestoreAndPopupFromTheWindowAfterTheSearch) {
  const std::string ev = "ev";
  struct Case {
    const char* what;
    bool text;
    bool found;
    std::string search;
    std::optional<std::string> selection;
    bool visible, minimized;
    bool restore, popup;
  } cases[] = {
      {"found while shown", true, true, ev, ev, true, false, false, false},
      {"found while minimized", true, true, ev, ev, true, true, true, false},
      {"not found while minimized", true, false, "xq", "aba", true, true, false, false},
      {"found while hidden", true, true, ev, ev, false, false, false, true},
      {"found while hidden and minimized", true, true, ev, ev, false, true, false, true},
      {"not found while hidden", true, false, "xq", "aba", false, false, false, false},
      {"no selection in the list", true, true, ev, std::nullopt, false, false, false, false},
      {"selection differs in case", true, true, "ev", "Ev", false, false, false, true},
      {"selection differs in its circumflex", true, true, Tr("kağıt"), Tr("kâğıt"), false, false, false, true},
      {"selection is another word", true, false, "ev", "evet", false, false, false, false},
      {"Bulgarian word found while hidden", true, true, Bg("куче"), Bg("куче"), false, false, false, true},
      {"picture after a found word, minimized", false, true, ev, ev, true, true, true, false},
      {"picture after a found word, hidden", false, true, ev, ev, false, false, false, false},
  };
  for (const auto& c : cases) {
    WindowAfterLookup w;
    w.looked_up = c.text;
    w.search_box_found = c.found;
    w.search_text = c.search;
    if (c.selection) w.selection = std::string_view(*c.selection);
    w.main_window_visible = c.visible;
    w.main_window_minimized = c.minimized;
    const ClipboardActions a = DecideAfterLookup(w);
    EXPECT_EQ(a.restore_main_window, c.restore) << c.what;
    EXPECT_EQ(a.show_popup, c.popup) << c.what;
  }
}

TEST(Popup, StandsNinePixelsFromTheRightAndFiveAboveTheBottomOfTheAvailableArea) {
  struct Case {
    ScreenRect area;
    int x, y;
  } cases[] = {
      {{0, 0, 1920, 1040}, 1920 - 169, 1040 - 106},        // task bar at the bottom
      {{0, 32, 1280, 992}, 1280 - 169, 1024 - 106},        // panel at the top
      {{1920, 0, 1280, 1024}, 1920 + 1280 - 169, 1024 - 106},  // second screen on the right
      {{-1280, 200, 1280, 800}, -169, 1000 - 106},         // screen on the left, lower
  };
  for (const auto& c : cases) {
    const ScreenPoint p = PopupPosition(c.area);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
}

TEST(Popup, HidesOnTheSeventhTickAfterShowingAndAgainAfterCreation) {
  PopupTicks ticks;
  // From creation: seven ticks, then the timer stops.
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(ticks.Tick()) << i;
  EXPECT_TRUE(ticks.Tick());
  EXPECT_FALSE(ticks.TimerRunning());

  ticks.Shown();
  EXPECT_TRUE(ticks.TimerRunning());
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(ticks.Tick());
  ticks.Shown();  // shown again while up: the count starts again
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(ticks.Tick()) << i;
  EXPECT_TRUE(ticks.Tick());
  EXPECT_FALSE(ticks.TimerRunning());
}

}  // namespace
}  // namespace tarvelo
