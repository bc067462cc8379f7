/*
 * Centres a window on a screen's work area, using the primary screen when none is passed.
 */
#include "platform/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarvelo {

void CentreOnScreen(QWidget& window, const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // frameGeometry includes the window frame, so the whole frame is centred.
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace tarvelo
