// Tarvelo: the program entry.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/help_tip_window.h"
#include "app/main_window.h"
#include "app/quit_on_signal.h"
#include "app/single_instance.h"
#include "app/splash_window.h"
#include "app/start_request.h"
#include "platform/qt/extension_arrow_style.h"
#include "platform/qt/first_paint.h"
#include "platform/window_system.h"

namespace {

// Until the application exists, a fatal message of Qt (no display to connect to, no
// platform plugin) becomes one line and exit status 1 instead of an abort.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
    return;
  }
  std::fprintf(stderr,
               "tarvelo: cannot open a window: the window system named by DISPLAY or WAYLAND_DISPLAY "
               "cannot be reached (%s)\n",
               message.section('\n', 0, 0).toLocal8Bit().constData());
  std::_Exit(1);
}

// A fatal message of Qt while the application is being made (no display) ends the
// program with one line instead of an abort; afterwards Qt's own handler is back.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  const QtMessageHandler qt_handler = qInstallMessageHandler(StartupMessageHandler);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(qt_handler);
  // Closing the main window ends the program (TKarpuz::closeEvent). Hidden to the tray
  // ("Hide", a left click on the icon) it is the last window, and the program must go on.
  QApplication::setQuitOnLastWindowClosed(false);
  // Only the name: a display name would be appended to every window's caption
  // ("Fiiler — Tarvelo"), and each window names itself.
  QApplication::setApplicationName("Tarvelo");
  tarvelo::UseExtensionArrowStyle();
  return app;
}

// The main window and the help tip, then the event loop. A second copy of the program
// says so and ends here (status 0); so does a start whose lock cannot be made (status 1).
int RunWindows(std::unique_ptr<tarvelo::Tsplash> splash, const std::optional<tarvelo::StartWord>& word) {
  tarvelo::TKarpuz karpuz;
  // Closed and freed (its picture with it) as soon as the main window exists.
  splash.reset();
  if (karpuz.Refused()) return karpuz.LockFailed() ? 1 : 0;
  if (word) karpuz.ShowStartWord(*word);
  // The help tip, hidden until help mode shows it, is made once the main window is painted.
  std::unique_ptr<tarvelo::Ttip7> tip7;
  tarvelo::AfterFirstPaint(karpuz, [&tip7] {
    tip7 = std::make_unique<tarvelo::Ttip7>([] { return tarvelo::Karpuz() && tarvelo::Karpuz()->InHelpMode(); },
                                            tarvelo::EmbeddedResources());
  });
  return tarvelo::RunEventLoop();
}

}  // namespace

int main(int argc, char** argv) {
  // The usage needs no window system.
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::fputs(tarvelo::StartUsage().c_str(), stdout);
      return 0;
    }
  }
  // Before anything is taken that must be given back (the single-instance lock).
  tarvelo::CatchTerminationSignals();
  const tarvelo::WindowSystemChoice window_system = tarvelo::ChooseWindowSystem(
      {std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")});
  if (!window_system.error.empty()) {
    std::fprintf(stderr, "tarvelo: %s\n", window_system.error.c_str());
    return 1;
  }
  if (!window_system.platform.empty()) qputenv("QT_QPA_PLATFORM", window_system.platform.c_str());
  // The launcher's name: the Wayland application id, and what the desktop matches windows by.
  QGuiApplication::setDesktopFileName("org.tarvelo.Tarvelo");
  const std::unique_ptr<QApplication> app = MakeApplication(argc, argv);
  // What is left of the command line once Qt has taken its own options (-platform, ...).
  const tarvelo::StartArguments start = tarvelo::ParseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!start.error.empty()) {
    std::fprintf(stderr, "tarvelo: %s\n", start.error.c_str());
    return 64;
  }
  // `tarvelo WORD` while a copy runs: that copy shows the word, and this start ends here.
  if (start.word) {
    const QString lock = tarvelo::SingleInstanceLock::DefaultPath();
    if (!lock.isEmpty() && tarvelo::SingleInstanceLock::AskHolderToShowWord(lock, *start.word)) return 0;
  }
  tarvelo::ExitOnFirstPaintIfAsked(QStringLiteral("Karpuz"));
  tarvelo::QuitOnCaughtSignals();
  // The splash makes the label font known, and stays up while the dictionary loads.
  auto splash = std::make_unique<tarvelo::Tsplash>(tarvelo::EmbeddedResources());
  splash->ShowNow();
  try {
    return RunWindows(std::move(splash), start.word);
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Tarvelo", QString::fromUtf8(e.what()));
    return 1;
  }
}
