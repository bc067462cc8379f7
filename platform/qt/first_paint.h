#pragma once
// Work that waits for a window's first painted frame.
//
// AfterFirstPaint runs `then` once, from the event loop, right after the first paint of
// `window` (the repaint manager paints a whole window in one pass, so by then the frame is
// painted and flushed to the window system), or a second after the call at the latest, for
// a window that the window system does not show. Start-up uses it for whatever the first
// frame does not need. Nothing runs once the window is gone.
//
// ExitOnFirstPaintIfAsked is for the start-up benchmark: with the environment variable
// TARVELO_EXIT_ON_FIRST_PAINT set, the process ends (status 0) right after the first paint
// of the top-level window with the object name `window_name`, so that the parent's wait4
// reads the CPU time and the peak memory it took to get there; the work AfterFirstPaint
// holds back does not run. Without the variable it does nothing.

#include <QString>

#include <functional>

class QWidget;

namespace tarvelo {

void AfterFirstPaint(QWidget& window, std::function<void()> then);

void ExitOnFirstPaintIfAsked(const QString& window_name);

}  // namespace tarvelo
