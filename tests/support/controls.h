#pragma once
// The controls of a window as a user meets them: found by the object name the window gives
// them, and clicked where a user clicks them. For offscreen window tests.

#include <QAbstractButton>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace tarvelo::testing {

// The child of `window` named `name`; a missing one stops the test program, since every
// later step would go to the wrong control.
template <typename T = QWidget>
T* Control(const QObject& window, const char* name) {
  T* found = window.findChild<T*>(QLatin1String(name));
  if (found == nullptr) {
    qFatal("%s has no %s named %s", qPrintable(window.objectName()), T::staticMetaObject.className(), name);
  }
  return found;
}

// A click where a user clicks a button: a tool or push button in its middle, a radio button
// or check box on its mark.
inline void ClickOn(QAbstractButton* button) {
  const bool plain = qobject_cast<QToolButton*>(button) || qobject_cast<QPushButton*>(button);
  const QPoint at = plain ? button->rect().center() : QPoint(8, button->height() / 2);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace tarvelo::testing
