#pragma once
// Where a top-level window goes when it first appears.

class QScreen;
class QWidget;

namespace tarvelo {

// Moves the window so that its frame's centre is the centre of the screen's work area
// (the screen less panels and docks); the primary screen when none is given. Without a
// screen it stays where it is.
void CentreOnScreen(QWidget& window, const QScreen* screen = nullptr);

}  // namespace tarvelo
