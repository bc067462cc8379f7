// Screenshots of the main window for a person to look at: after start-up, after a
// Bulgarian search, and with the additional information open.
// Usage: main_window_shots DIR [real]   ("real": the program's own dictionary)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QToolButton>

#include "app/main_window.h"
#include "platform/codepage.h"
#include "platform/qt/qt_text.h"
#include "tests/app/window_fixture.h"
#include "tests/support/main_window_controls.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 64;
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(dir.path());
  const bool real = argc > 2 && QString::fromLocal8Bit(argv[2]) == "real";
  tarvelo::TKarpuz w(real ? tarvelo::EmbeddedResources() : tarvelo::testing::FullSizeResources(), dir.filePath("lock"));
  auto shot = [&](const char* name) {
    QApplication::processEvents();
    w.grab().save(dir.filePath(name));
  };
  // Clicks and keys go where a person's go: onto the buttons, and to the widget with the
  // focus (Ctrl+L puts it into the search box with the text selected).
  auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
  auto search = [](const QString& text) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    for (const QChar ch : text) {
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  };
  w.show();
  w.activateWindow();
  if (!QTest::qWaitForWindowActive(&w)) return 1;
  shot("startup.png");
  click(tarvelo::testing::Ui(w).ToolButton1);
  shot("info-open.png");
  click(tarvelo::testing::Ui(w).ToolButton8);
  search(QString::fromUtf8("кал"));
  shot("bulgarian-search.png");
  click(tarvelo::testing::Ui(w).ToolButton7);
  search(QString::fromUtf8("müşteri"));
  shot("turkish-found.png");
  w.resize(900, 600);
  shot("large.png");
  return 0;
}
