#pragma once
// Key presses inside the process, sent where the window system sends them: to the widget
// that has the focus at that moment. For offscreen window tests; x11_input.h sends them
// from outside on a real X server.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace tarvelo::testing {

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus);
  QTest::keyClick(focus, key, modifiers);
}

// Types text one character at a time, as key presses (also for letters outside ASCII).
inline void Type(const QString& text) {
  for (const QChar ch : text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

}  // namespace tarvelo::testing
