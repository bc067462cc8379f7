/*
 * Table-driven check of ChooseWindowSystem. Each row gives three session variables, the platform
 * string expected back and whether an error is expected, and the row's name is printed on any
 * failure. Empty strings must count as unset, so the all-empty row fails like the all-null one.
 */
#include "platform/window_system.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

struct Case {
  const char* name;
  SessionVariables session;
  const char* platform;
  bool error;
};

TEST(WindowSystem, ChoosesFromTheSessionVariables) {
  const Case cases[] = {
      {"X11 session", {nullptr, ":0", nullptr}, "xcb", false},
      {"Wayland with XWayland prefers X11", {nullptr, ":0", "wayland-0"}, "xcb;wayland", false},
      {"Wayland alone", {nullptr, nullptr, "wayland-0"}, "wayland", false},
      {"explicit platform stays", {"wayland", ":0", "wayland-0"}, "", false},
      {"explicit offscreen without display", {"offscreen", nullptr, nullptr}, "", false},
      {"empty variables count as unset", {"", "", ""}, "", true},
      {"no window system", {nullptr, nullptr, nullptr}, "", true},
  };
  for (const Case& c : cases) {
    const WindowSystemChoice choice = ChooseWindowSystem(c.session);
    EXPECT_EQ(choice.platform, c.platform) << c.name;
    EXPECT_EQ(!choice.error.empty(), c.error) << c.name;
    // Any error text must fit on a single line.
    EXPECT_EQ(choice.error.find('\n'), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace tarvelo
