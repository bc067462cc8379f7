// Tarvelo: the program entry.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "app/form2.h"
#include "app/tool7.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
  // 1.
  QApplication app(argc, argv);
  // The main window is hidden to the tray rather than closed; the program ends only
  // through its exit commands.
  QApplication::setQuitOnLastWindowClosed(false);
  // 2. The splash makes the label font known, and stays up while the dictionary loads.
  tarvelo::Tsplash splash(tarvelo::EmbeddedResources());
  splash.ShowNow();
  // 3.
  QApplication::setApplicationName("Tarvelo");
  QApplication::setApplicationDisplayName("Tarvelo");
  try {
    // 4. A second copy says so and ends here.
    tarvelo::TKarpuz karpuz;
    if (karpuz.Refused()) return 0;
    // 5. The help tip, hidden until help mode shows it. The clipboard popup goes here.
    tarvelo::Ttip7 tip7([] { return tarvelo::Karpuz() && tarvelo::Karpuz()->HelpMode; },
                        tarvelo::EmbeddedResources());
    // 6.
    splash.close();
    // 7.
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Tarvelo", QString::fromUtf8(e.what()));
    return 1;
  }
}
