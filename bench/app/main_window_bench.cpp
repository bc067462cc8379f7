// Targets: one keystroke in the search box of the offscreen main window — the scan over
// most of a 7,000-headword list, the refill of 101 items, the entry shown and painted —
// under 2 ms; start-up to the first shown main window under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QToolButton>

#include <ctime>
#include <memory>

#include "app/main_window.h"
#include "tests/app/window_fixture.h"

namespace {

using namespace tarvelo;

QApplication& App() {
  static int argc = 1;
  static char name[] = "main_window_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

void Key(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

// The first start in a process, once: creating the application object (platform plugin,
// fonts, styles) and then the window, as a program start does.
void BM_FirstStartInProcess(benchmark::State& state) {
  static double first_ms = -1;
  static double first_cpu_ms = -1;
  if (first_ms < 0) {
    QElapsedTimer t;
    t.start();
    const std::clock_t cpu = std::clock();
    App();
    QTemporaryDir dir;
    auto w = std::make_unique<TKarpuz>(EmbeddedResources(), dir.filePath("lock"));
    QApplication::processEvents();
    first_ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    first_cpu_ms = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
  }
  for (auto _ : state) benchmark::DoNotOptimize(first_ms);
  state.counters["first_start_ms"] = first_ms;
  state.counters["first_start_cpu_ms"] = first_cpu_ms;
}
BENCHMARK(BM_FirstStartInProcess)->Iterations(1);

// "ka" ⇄ "kal": every keystroke scans from headword 0 to near the end of the list
// ("kaba" and "kalabalık" are around headword 6,890), refills all 101 items and shows
// the new entry.
void BM_Keystroke(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  TKarpuz w(testing::FullSizeResources(), dir.filePath("lock"));
  QLineEdit* box = w.findChild<QComboBox*>("ComboBox1")->lineEdit();
  Key(box, Qt::Key_K, "k");
  Key(box, Qt::Key_A, "a");
  QApplication::processEvents();
  bool add = true;
  for (auto _ : state) {
    if (add)
      Key(box, Qt::Key_L, "l");
    else
      Key(box, Qt::Key_Backspace, QString());
    add = !add;
    QApplication::processEvents();  // paint
  }
  if (w.findChild<QListView*>("ListView1")->model()->rowCount() != 101 ||
      w.ListWindowStart(Direction::TurkishToBulgarian) < 6000)
    state.SkipWithError("the keystroke did not refill");
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

// The same keystroke without painting: the handlers alone (scan, refill, entry).
void BM_KeystrokeUnpainted(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  TKarpuz w(testing::FullSizeResources(), dir.filePath("lock"));
  QLineEdit* box = w.findChild<QComboBox*>("ComboBox1")->lineEdit();
  Key(box, Qt::Key_K, "k");
  Key(box, Qt::Key_A, "a");
  QApplication::processEvents();
  bool add = true;
  for (auto _ : state) {
    if (add)
      Key(box, Qt::Key_L, "l");
    else
      Key(box, Qt::Key_Backspace, QString());
    add = !add;
  }
  QApplication::processEvents();
}
BENCHMARK(BM_KeystrokeUnpainted)->Unit(benchmark::kMicrosecond);

// A keystroke that moves no window: in the Bulgarian list "ка" after "кал" scans on from
// "кал" (the restart rule) and finds it again, so only the box and the selection change.
void BM_KeystrokeWithoutRefill(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  TKarpuz w(testing::FullSizeResources(), dir.filePath("lock"));
  w.findChild<QToolButton*>("ToolButton8")->click();  // the window is not shown: no pointer to click with
  QLineEdit* box = w.findChild<QComboBox*>("ComboBox1")->lineEdit();
  Key(box, Qt::Key_unknown, QString::fromUtf8("к"));
  Key(box, Qt::Key_unknown, QString::fromUtf8("а"));
  QApplication::processEvents();
  bool add = true;
  for (auto _ : state) {
    if (add)
      Key(box, Qt::Key_unknown, QString::fromUtf8("л"));
    else
      Key(box, Qt::Key_Backspace, QString());
    add = !add;
    QApplication::processEvents();
  }
}
BENCHMARK(BM_KeystrokeWithoutRefill)->Unit(benchmark::kMicrosecond);

// From nothing to the main window on the screen, with the program's own dictionary:
// the window built, both lists loaded, the entry streams opened, "aba" shown, painted.
void BM_StartUpToShownWindow(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  for (auto _ : state) {
    auto w = std::make_unique<TKarpuz>(EmbeddedResources(), dir.filePath("lock"));
    QApplication::processEvents();
    benchmark::DoNotOptimize(w->isVisible());
    state.PauseTiming();
    w.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

}  // namespace
