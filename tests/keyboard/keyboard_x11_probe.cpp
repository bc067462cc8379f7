// On an X server whose keymap holds us, tr and bg: focusing the search box in the
// Bulgarian direction selects the "bg" group; when another program's window takes the
// focus the user's group comes back; closing the window leaves the user's group.
// Run by x11_groups_test.sh; `--other` is the other program.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "app/main_window.h"
#include "tests/app/window_fixture.h"
#include "tests/support/main_window_controls.h"

// Last: X11 defines macros (None, Bool) that clash with names of ours.
#include <X11/XKBlib.h>

namespace {

int Group() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  XkbStateRec state;
  XkbGetState(x11->display(), XkbUseCoreKbd, &state);
  return state.group;
}

// The bound of every wait: generous, for a loaded machine only makes the answers late.
constexpr int kWaitMs = 30000;

int fails = 0;
void Expect(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++fails;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc > 1 && QByteArray(argv[1]) == "--other") {
    QWidget other;
    other.setWindowTitle("other");
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    return QApplication::exec();
  }
  if (QGuiApplication::platformName() != "xcb") return 77;

  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  XkbLockGroup(x11->display(), XkbUseCoreKbd, 0);  // the user types in "us"
  XFlush(x11->display());

  QTemporaryDir dir;
  auto w = std::make_unique<tarvelo::TKarpuz>(tarvelo::testing::FullSizeResources(), dir.filePath("lock"));
  w->show();
  w->activateWindow();
  Expect(QTest::qWaitForWindowActive(w.get(), kWaitMs), "the main window is active");
  tarvelo::testing::Ui(*w).ComboBox1->setFocus();
  Expect(QTest::qWaitFor([] { return Group() == 1; }, kWaitMs), "the search box in the Turkish direction selects tr");
  tarvelo::testing::ClickOn(tarvelo::testing::Ui(*w).ToolButton8);
  Expect(QTest::qWaitFor([] { return Group() == 2; }, kWaitMs), "the Bulgarian direction selects bg");

  QProcess other;
  other.start(QCoreApplication::applicationFilePath(), {"--other"});
  Expect(QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, kWaitMs),
         "another program takes the focus");
  Expect(QTest::qWaitFor([] { return Group() == 0; }, kWaitMs), "the user's group comes back");
  other.kill();
  other.waitForFinished();

  w->activateWindow();
  tarvelo::testing::Ui(*w).ComboBox1->setFocus();
  if (QTest::qWaitForWindowActive(w.get())) {
    Expect(QTest::qWaitFor([] { return Group() == 2; }, kWaitMs), "coming back to the search box selects bg again");
  }
  w.reset();
  Expect(Group() == 0, "closing the window leaves the user's group");
  return fails == 0 ? 0 : 1;
}
