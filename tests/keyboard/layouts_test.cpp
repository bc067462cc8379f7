/*
 * Checks how a layout name is found among the comma-separated layouts of a keymap and how a layout
 * id maps to a layout name. It then drives a LayoutSwitcher through a fake keyboard that records
 * each group it locks. The switcher is expected to keep the user's group from its first switch,
 * lock only when the group changes, and lock that kept group again on GiveBack.
 */
#include "platform/keyboard_layouts.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvelo {
namespace {

TEST(KeyboardLayouts, FindsTheGroupOfALayoutInTheKeymap) {
  struct Case {
    const char* layouts;
    const char* layout;
    std::optional<int> group;
  } cases[] = {
      {"us,tr,bg", "bg", 2},
      {"us,tr,bg", "tr", 1},
      {"us,tr,bg", "us", 0},
      {"us,bg(phonetic)", "bg", 1},
      {"de", "tr", std::nullopt},
      {"", "us", std::nullopt},
      {"us,tr", "", std::nullopt},
      {"trx,tr", "tr", 1},
  };
  // "trx,tr" shows that only a whole name matches, giving group 1. "bg(phonetic)" matches "bg" by
  // its part before the parenthesis.
  for (const auto& c : cases) EXPECT_EQ(FindLayoutGroup(c.layouts, c.layout), c.group) << c.layouts << " " << c.layout;
  EXPECT_EQ(XkbLayoutOf("0000041F"), "tr");
  EXPECT_EQ(XkbLayoutOf("00000402"), "bg");
  EXPECT_EQ(XkbLayoutOf("00000409"), "us");
  EXPECT_EQ(XkbLayoutOf(kUserLayoutId), "");
}

class FakeGroups : public KeyboardGroups {
 public:
  std::optional<int> current = 0;
  std::string layouts = "us,tr,bg";
  std::vector<int> locks;
  std::optional<int> CurrentGroup() override { return current; }
  std::string Layouts() override { return layouts; }
  void LockGroup(int group) override {
    locks.push_back(group);
    current = group;
  }
};

TEST(LayoutSwitcher, SwitchesAndGivesTheUsersGroupBack) {
  FakeGroups keyboard;
  keyboard.current = 1;
  LayoutSwitcher s(&keyboard);
  s.Switch("00000402");
  s.Switch("00000409");
  s.Switch("00000409");  // already there: no lock
  // In "us,tr,bg", bg is group 2 and us is group 0. The third call finds group 0 already current,
  // so it adds no lock.
  EXPECT_EQ(keyboard.locks, (std::vector<int>{2, 0}));
  s.GiveBack();
  EXPECT_EQ(keyboard.current, 1);
  EXPECT_FALSE(s.HoldsUserGroup());
  s.GiveBack();  // nothing to give back
  // The first GiveBack locked group 1, the third lock; the second added none.
  EXPECT_EQ(keyboard.locks.size(), 3u);

  // The user's group is taken anew at the next switch.
  keyboard.current = 0;
  s.Switch("0000041F");
  // kUserLayoutId has no layout name, so it returns to the user's group 0 taken at 618.
  s.Switch(kUserLayoutId);
  EXPECT_EQ(keyboard.current, 0);
}

TEST(LayoutSwitcher, DoesNothingWhereItCannotSwitch) {
  FakeGroups keyboard;
  keyboard.layouts = "us,de";
  LayoutSwitcher s(&keyboard);
  s.Switch("00000402");
  EXPECT_TRUE(keyboard.locks.empty());
  EXPECT_FALSE(s.HoldsUserGroup());
  // With CurrentGroup empty, bg is not locked even though the layouts now hold it.
  keyboard.current.reset();  // no keyboard state to read
  keyboard.layouts = "us,bg";
  s.Switch("00000402");
  EXPECT_TRUE(keyboard.locks.empty());
  LayoutSwitcher none(nullptr);
  none.Switch("00000402");
  none.GiveBack();
}

}  // namespace
}  // namespace tarvelo
