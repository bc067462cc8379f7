#pragma once
// The what's-this help of the main window: the ten controls that carry a tip, their
// Bulgarian tip texts, and the rule by which the tip window follows the pointer.
// Plain C++; the tip window (help_tip_window.h) and the main window carry the steps out.

#include <array>
#include <string>
#include <string_view>

namespace tarvelo {

// The controls whose mouse-move events show a tip. Both word lists report as ListView1.
enum class TipControl {
  ToolButton12, ToolButton11, ToolButton1, ToolButton4, ToolButton6,
  ToolButton17, ToolButton14, ListView1, Panel3, Panel2,
};

inline constexpr std::array<TipControl, 10> kTipControls = {
    TipControl::ToolButton12, TipControl::ToolButton11, TipControl::ToolButton1,
    TipControl::ToolButton4,  TipControl::ToolButton6,  TipControl::ToolButton17,
    TipControl::ToolButton14, TipControl::ListView1,    TipControl::Panel3,
    TipControl::Panel2,
};

// "ToolButton12" and so on: the control's name.
std::string_view TipControlName(TipControl control);

// The tip text of a control, Windows-1251 bytes.
std::string HelpTipText(TipControl control);

// Where the tip window's top-left corner goes relative to the pointer.
inline constexpr int kTipOffsetX = 3;
inline constexpr int kTipOffsetY = 24;

// What one mouse move over a tipped control asks for, in this order: take the tip for
// the control (set its text, show it, give the focus back to the main window), let it go
// again (hide it), and move the tip window to (x, y) in screen coordinates.
struct TipStep {
  bool take = false;
  bool release = false;
  bool move = false;
  int x = 0;
  int y = 0;
};

// One mouse move at (x, y) in the client coordinates of a control of the given size;
// `owns_tip` tells whether the control already holds the tip; (screen_x, screen_y) is the
// same point in screen coordinates. With help mode off no tip is taken, but a tip left up
// when the mode went off is let go once the pointer leaves its control. A point on the
// right or bottom edge (x == width, y == height) is outside. With the mode on the window
// is moved even when it has just been hidden.
TipStep PlanHelpTip(bool help_mode, bool owns_tip, int width, int height, int x, int y,
                    int screen_x, int screen_y);

}  // namespace tarvelo
