/*
 * Tests the help-tip texts and the plan that decides, for each pointer move, whether a control
 * takes, moves or releases the tip. The first test requires each control's text to survive a round
 * trip through Windows-1251, to hold no '?', and to differ from every other control's text. The
 * second runs PlanHelpTip over a table of pointer positions on a 24 by 20 control. It checks that
 * the inside is x from 0 to 23 and y from 0 to 19, and that a moved tip follows the pointer at a
 * fixed offset.
 */
#include "app/help_tips.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/codepage.h"

namespace tarvelo {
namespace {

TEST(HelpTipsTest, TextsAreBulgarianWindows1251AndDistinctPerControl) {
  std::set<std::string> texts;
  for (TipControl control : kTipControls) {
    const std::string text = HelpTipText(control);
    std::string back;
    // The text must decode to UTF-8 and encode back without failure, which fails if a byte has no
    // meaning in Windows-1251.
    EXPECT_TRUE(TryFromUtf8(ToUtf8(text, CodePage::Windows1251), CodePage::Windows1251, back))
        << TipControlName(control);
    EXPECT_EQ(text.find('?'), std::string::npos) << TipControlName(control);
    texts.insert(text);
  }
  // The set drops duplicates, so equal sizes mean no two controls share a text.
  EXPECT_EQ(texts.size(), kTipControls.size());
  // "Layout-a" ends in a Latin "a", not the Cyrillic one (0xE0 in Windows-1251).
  const std::string keyboard = HelpTipText(TipControl::ToolButton14);
  EXPECT_EQ(keyboard.back(), '.');
  EXPECT_EQ(keyboard[keyboard.size() - 2], 'a');
}

TEST(HelpTipsTest, PlanFollowsThePointerAndLetsGoOutsideTheControl) {
  // A control of 24 × 20 whose client origin lies at (100, 200) on the screen.
  struct Case {
    const char* what;
    bool help_mode;
    bool owns_tip;
    int x, y;
    // The three flags the plan is expected to set for this pointer position.
    bool take, release, move;
  } cases[] = {
      {"mode off: nothing at all", false, false, 5, 5, false, false, false},
      {"mode off, tip still up, inside: stays", false, true, 5, 5, false, false, false},
      {"mode off, tip still up, leaving: let go", false, true, 30, 5, false, true, false},
      {"mode off, another control: nothing", false, false, 30, 5, false, false, false},
      {"first move inside takes the tip", true, false, 5, 5, true, false, true},
      {"further moves only move it", true, true, 6, 7, false, false, true},
      {"top-left corner is inside", true, true, 0, 0, false, false, true},
      {"last column and row are inside", true, true, 23, 19, false, false, true},
      {"x equal to the width is outside", true, true, 24, 5, false, true, true},
      {"y equal to the height is outside", true, true, 5, 20, false, true, true},
      {"left of the control", true, true, -1, 5, false, true, true},
      {"above the control", true, true, 5, -1, false, true, true},
  };
  for (const Case& c : cases) {
    // Screen coordinates are the client ones shifted by the origin (100, 200); for example, client
    // (5, 5) is screen (105, 205).
    const TipStep step = PlanHelpTip(c.help_mode, c.owns_tip, 24, 20, c.x, c.y, 100 + c.x, 200 + c.y);
    EXPECT_EQ(step.take, c.take) << c.what;
    EXPECT_EQ(step.release, c.release) << c.what;
    EXPECT_EQ(step.move, c.move) << c.what;
    if (step.move) {
      // A moved tip sits 3 to the right of and 24 below the pointer on screen, so client (5, 5)
      // puts it at (108, 229).
      EXPECT_EQ(step.x, 100 + c.x + 3) << c.what;
      EXPECT_EQ(step.y, 200 + c.y + 24) << c.what;
    }
  }
}

}  // namespace
}  // namespace tarvelo
