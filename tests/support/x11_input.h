#pragma once
// Input from outside the program under test, on a real X server: the pointer and keys
// through xdotool, the clipboard through xclip, as another program would give them.
// Failures are reported with QVERIFY/QCOMPARE into the running Qt test.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

namespace tarvelo::testing {

// Runs xdotool with `args` and waits for it.
void Xdo(const QStringList& args);

// A left click at a point of a widget, by the pointer.
void ClickAt(QWidget* widget, QPoint local);
// A left click at a point of the screen.
void ClickAtScreen(QPoint global);

void TypeKeys(const QString& text);
void PressKeys(const QString& keys);

// Another program puts `bytes` (UTF-8) on the clipboard. xclip stays in the background
// to serve them until another owner takes the clipboard.
void CopyElsewhere(const QByteArray& bytes);

}  // namespace tarvelo::testing
