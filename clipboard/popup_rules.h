#pragma once
// The rules of the clipboard popup: where it stands and how long it lives.

namespace tarvelo {

inline constexpr int kPopupWidth = 160;
inline constexpr int kPopupHeight = 101;
inline constexpr int kPopupTickMilliseconds = 500;

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct ScreenPoint {
  int x = 0, y = 0;
};

// The popup's top-left corner on a screen whose available area (the screen less its
// panels and task bar) is `available`: 9 pixels from the area's right edge and 5 pixels
// above its bottom edge.
ScreenPoint PopupPosition(const ScreenRect& available);

// The popup's life in timer ticks. The timer runs from creation (and again from each
// showing); the seventh tick hides the popup and stops the timer.
class PopupTicks {
 public:
  // The popup is being shown: the count starts again and the timer runs.
  void Shown() {
    tick_count_ = 0;
    timer_running_ = true;
  }
  // One tick; true when this tick hides the popup (and stops the timer).
  bool Tick() {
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
