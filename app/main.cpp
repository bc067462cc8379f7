// Tarvelo: the program entry.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "app/turkce.h"

int main(int argc, char** argv) {
  // 1.
  QApplication app(argc, argv);
  // The main window is hidden to the tray rather than closed; the program ends only
  // through its exit commands.
  QApplication::setQuitOnLastWindowClosed(false);
  // 2. The splash window goes here.
  // 3.
  QApplication::setApplicationName("Tarvelo");
  QApplication::setApplicationDisplayName("Tarvelo");
  try {
    // 4. A second copy says so and ends here.
    tarvelo::TKarpuz karpuz;
    if (karpuz.Refused()) return 0;
    // 5. The help tip and the clipboard popup go here. 6. The splash closes here.
    // 7.
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Tarvelo", QString::fromUtf8(e.what()));
    return 1;
  }
}
