#pragma once
// The rules of the clipboard popup: its size, where it stands and how long it lives.

#include <functional>

namespace tarvelo {

// The popup's smallest size, which a short entry keeps.
inline constexpr int kPopupWidth = 160;
inline constexpr int kPopupHeight = 101;
inline constexpr int kPopupTickMilliseconds = 500;

// Where the texts stand inside the popup: the headword at (6, 18), 16 pixels high, the
// translation from (9, 36); both end 6 to 9 pixels before the right edge, and the
// translation 10 pixels above the bottom edge. A copied form that was not a headword stands
// in the title band, 13 pixels high from (24, 2), between the band's dots and its picture
// (26 pixels from the right edge).
inline constexpr int kPopupCopiedFormLeft = 24, kPopupCopiedFormTop = 2, kPopupCopiedFormHeight = 13;
inline constexpr int kPopupCopiedFormRight = 26;
inline constexpr int kPopupHeadwordLeft = 6, kPopupHeadwordTop = 18, kPopupHeadwordHeight = 16;
inline constexpr int kPopupTextLeft = 9, kPopupTextTop = 36;
inline constexpr int kPopupTextMargins = 15;  // left and right together
inline constexpr int kPopupBottomMargin = 10;

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct ScreenPoint {
  int x = 0, y = 0;
};

struct ScreenSize {
  int width = 0, height = 0;
};

// The popup's top-left corner on a screen whose available area (the screen less its
// panels and task bar) is `available`: 9 pixels from the area's right edge and 5 pixels
// above its bottom edge, whatever the popup's size.
ScreenPoint PopupPosition(const ScreenRect& available, ScreenSize popup = {kPopupWidth, kPopupHeight});

// The popup's size for an entry, so that the whole entry shows. `headword_width` is the
// headword's width on one line; `translation_height(width)` the height the translation
// takes wrapped to `width`. The popup keeps 160 × 101 while the entry fits; a longer
// entry makes it taller up to twice that height, then wider; it never grows beyond a
// third of the available area's width and height (a text that needs more is cut).
ScreenSize PopupSize(const ScreenRect& available, int headword_width,
                     const std::function<int(int width)>& translation_height);

// The popup's life in timer ticks. The timer runs from creation (and again from each
// showing); the seventh tick hides the popup and stops the timer.
class PopupTicks {
 public:
  // The popup is being shown: the count starts again and the timer runs.
  void Shown() {
    tick_count_ = 0;
    timer_running_ = true;
  }
  // One tick; true when this tick hides the popup (and stops the timer). While the
  // pointer is over the popup it stays, and its seven ticks start again once the pointer
  // has left.
  bool Tick(bool pointer_over = false) {
    if (pointer_over) {
      tick_count_ = 0;
      return false;
    }
    bool hide = false;
    if (tick_count_ == 6) {
      hide = true;
      timer_running_ = false;
      tick_count_ = 0;
    }
    ++tick_count_;
    return hide;
  }
  int TickCount() const { return tick_count_; }
  bool TimerRunning() const { return timer_running_; }

 private:
  int tick_count_ = 0;
  bool timer_running_ = true;  // enabled when the popup is created
};

}  // namespace tarvelo
