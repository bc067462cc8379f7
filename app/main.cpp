// Tarvelo: the program entry.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "app/splash_window.h"
#include "app/help_tip_window.h"
#include "app/turkce.h"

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
  // Only the name: a display name would be appended to every window's caption
  // ("Fiiler — Tarvelo"), and each window names itself.
  QApplication::setApplicationName("Tarvelo");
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
