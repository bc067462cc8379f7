/*
 * Each helper runs an X tool as a child process and blocks until it exits. A failure is reported
 * into the current Qt test. Widget points are mapped to screen coordinates before xdotool moves
 * the pointer there.
 */
#include "tests/support/x11_input.h"

#include <QProcess>
#include <QWidget>
#include <QtTest>

namespace tarvelo::testing {

void Xdo(const QStringList& args) {
  QProcess xdotool;
  xdotool.start("xdotool", args);
  // On a timeout QVERIFY returns from Xdo, so the exit code is compared only for a run that
  // finished.
  QVERIFY(xdotool.waitForFinished(10000));
  QCOMPARE(xdotool.exitCode(), 0);
}

void ClickAtScreen(QPoint global) {
  Xdo({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

void ClickAt(QWidget* widget, QPoint local) { ClickAtScreen(widget->mapToGlobal(local)); }

// xdotool waits 40 ms between keys.
void TypeKeys(const QString& text) { Xdo({"type", "--delay", "40", text}); }
void PressKeys(const QString& keys) { Xdo({"key", "--delay", "40", keys}); }

void CopyElsewhere(const QByteArray& bytes) {
  QProcess xclip;
  xclip.start("xclip", {"-selection", "clipboard", "-t", "UTF8_STRING"});
  QVERIFY(xclip.waitForStarted());
  xclip.write(bytes);
  // Closing the write channel is how xclip learns that its input has ended.
  xclip.closeWriteChannel();
  QVERIFY(xclip.waitForFinished(30000));
}

}  // namespace tarvelo::testing
