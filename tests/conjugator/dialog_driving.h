#pragma once
// The conjugation dialog as its tests drive it: shown and active like a window the main
// window opens, and given verbs the way a user gives them.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "conjugator/ui/conjugation_dialog.h"
#include "tests/support/controls.h"

namespace tarvelo::testing {

// Shows the dialog and waits until it is the active window.
[[nodiscard]] inline bool ShowActive(Tconug& dialog) {
  dialog.show();
  dialog.activateWindow();
  return QTest::qWaitForWindowActive(&dialog);
}

// Clicks into the verb box, empties it and types the text key by key into the widget
// with the focus; letters beyond ASCII arrive as key events with their text.
inline void TypeVerb(Tconug& dialog, const QString& text) {
  QLineEdit* box = Control<QLineEdit>(dialog, "Edit1");
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus);
  QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(focus, Qt::Key_Backspace);
  for (QChar ch : text) {
    if (ch.unicode() < 128) {
      QTest::keyClick(focus, ch.toLatin1());
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(focus, &press);
      QApplication::sendEvent(focus, &release);
    }
  }
}

// Types the verb and clicks the conjugate button.
inline void Conjugate(Tconug& dialog, const QString& verb) {
  TypeVerb(dialog, verb);
  ClickOn(Control<QToolButton>(dialog, "ToolButton14"));
}

}  // namespace tarvelo::testing
