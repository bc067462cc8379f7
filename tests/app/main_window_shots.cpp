// Screenshots of the main window for a person to look at: after start-up, after a
// Bulgarian search, and with the additional information open.
// Usage: main_window_shots DIR [real]   ("real": the program's own dictionary)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

#include "app/main_window.h"
#include "platform/codepage.h"
#include "platform/qt/qt_text.h"
#include "tests/app/window_fixture.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 64;
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(dir.path());
  const bool real = argc > 2 && QString::fromLocal8Bit(argv[2]) == "real";
  tarvelo::TKarpuz w(real ? tarvelo::EmbeddedResources() : tarvelo::testing::FullSizeResources(),
                     dir.filePath("lock"));
  auto shot = [&](const char* name) {
    QApplication::processEvents();
    w.grab().save(dir.filePath(name));
  };
  shot("startup.png");
  w.ToolButton1Click();
  shot("info-open.png");
  w.ToolButton8->click();
  w.ComboBox1->lineEdit()->setText(QString::fromUtf8("кал"));
  w.ComboBox1Change();
  shot("bulgarian-search.png");
  w.ToolButton7->click();
  w.ComboBox1->lineEdit()->setText(QString::fromUtf8("müşteri"));
  w.ComboBox1Change();
  shot("turkish-found.png");
  w.resize(900, 600);
  shot("large.png");
  return 0;
}
