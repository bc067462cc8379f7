// The popup's size for long entries, its place for that size, and its life while the
// pointer rests on it.
#include "clipboard/popup_rules.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

// A translation of `chars` letters 7 pixels wide, wrapped into lines 14 pixels high.
std::function<int(int)> TextOf(int chars) {
  // Line count is the text's pixel length divided by the width and rounded up, times 14; for
  // example, 110 letters are 770 pixels, and at a width of 145 that gives (770 + 144) / 145 = 6
  // lines, or 84 pixels.
  return [chars](int width) { return (chars * 7 + width - 1) / width * 14; };
}

TEST(PopupSize, GrowsTallerThenWiderUpToAThirdOfTheScreen) {
  // The bounds are 1280 / 3 and 1000 / 3 in integer division.
  const ScreenRect desktop{0, 0, 1280, 1000};  // at most 426 × 333
  struct Case {
    const char* what;
    ScreenRect area;
    int headword_width, translation_chars;
    int width, height;
  } cases[] = {
      {"a short entry keeps the smallest size", desktop, 40, 10, 160, 101},
      {"six lines make it taller only", desktop, 40, 110, 160, 36 + 6 * 14 + 10},
      {"past twice the height it widens until the text fits", desktop, 40, 400, 280, 36 + 11 * 14 + 10},
      {"a huge text stops at a third of the screen", desktop, 40, 3000, 426, 333},
      {"a long headword widens it", desktop, 300, 10, 315, 101},
      {"a very long headword stops at a third", desktop, 900, 10, 426, 101},
      {"a screen too small to grow keeps the smallest size", {0, 0, 400, 300}, 40, 400, 160, 101},
      {"an empty entry", desktop, 0, 0, 160, 101},
  };
  // The headword width goes in as given, while the translation goes in as a function, so PopupSize
  // can ask for its height at each width it tries.
  for (const Case& c : cases) {
    const ScreenSize size = PopupSize(c.area, c.headword_width, TextOf(c.translation_chars));
    EXPECT_EQ(size.width, c.width) << c.what;
    EXPECT_EQ(size.height, c.height) << c.what;
  }
}

// The area starts at x = 1920, off the first screen, so the expected position is (3200 - 9 - 280,
// 1024 - 5 - 200) = (2911, 819).
TEST(PopupSize, AGrownPopupKeepsItsDistanceFromTheCorner) {
  const ScreenRect area{1920, 32, 1280, 992};
  const ScreenPoint p = PopupPosition(area, {280, 200});
  EXPECT_EQ(p.x + 280, 1920 + 1280 - 9);
  EXPECT_EQ(p.y + 200, 32 + 992 - 5);
}

TEST(PopupTicks, StaysWhileThePointerIsOverItAndLivesSevenTicksAfterItLeaves) {
  PopupTicks ticks;
  ticks.Shown();
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(ticks.Tick()) << i;
  for (int i = 1; i <= 20; ++i) EXPECT_FALSE(ticks.Tick(/*pointer_over=*/true)) << i;
  EXPECT_TRUE(ticks.TimerRunning());
  // Five ticks had passed before the pointer came, yet six more pass without hiding it, because
  // the count starts over once the pointer leaves.
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(ticks.Tick()) << i;
  // Only the seventh tick after leaving returns true, and that same tick stops the timer.
  EXPECT_TRUE(ticks.Tick());
  EXPECT_FALSE(ticks.TimerRunning());
}

}  // namespace
}  // namespace tarvelo
