// The learner's controls on a real X server, driven from outside as a person would: a word
// typed with xdotool, the star clicked with the pointer, the History menu opened with
// Ctrl+H and an entry chosen with the arrow keys, the word book and the help window
// opened from their menus. Run by run-under-xvfb.sh; pictures of the screen go to
// $TARVELO_SHOTS when that names a folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "app/help_window.h"
#include "app/learner_tools.h"
#include "app/main_window.h"
#include "app/word_book_window.h"
#include "numbers/ui/number_speller_dialog.h"
#include "tests/support/controls.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/x11_input.h"

namespace tarvelo {
namespace {

using testing::PressKeys;
using testing::TypeKeys;

// The bound of every wait: generous, as a loaded machine only makes the answers late.
constexpr int kWait = 30000;

void SaveScreen(const char* name) {
  const QString folder = qEnvironmentVariable("TARVELO_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QTest::qWait(300);  // the last changes painted
  QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
}

}  // namespace

class LearnerX11Test : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir data_;
  std::unique_ptr<TKarpuz> w;

  LearnerTools& L() { return *w->Learner(); }
  QString Headword() const { return testing::Ui(*w).Label2->text(); }
  QString NewestInHistory() {
    const auto& entries = L().History().Entries();
    return entries.empty() ? QString() : QString::fromStdString(entries.front().headword);
  }

  // Clicks a menu of the bar open and an item of it, by the pointer. The menu is up in an
  // event loop of its own, so the second click comes from a timer of that loop.
  void ChooseFromMenu(QMenu* menu, QAction* item) {
    QTimer when_shown;
    connect(&when_shown, &QTimer::timeout, this, [&] {
      if (!menu->isVisible()) return;
      when_shown.stop();
      const QPoint at = menu->mapToGlobal(menu->actionGeometry(item).center());
      QProcess::startDetached("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    });
    when_shown.start(100);
    testing::ClickAt(testing::Ui(*w).ab1, testing::Ui(*w).ab1->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible() && !when_shown.isActive(), kWait);
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    w = std::make_unique<TKarpuz>(testing::LearnerDictionary(), data_.filePath("lock"));
    QVERIFY(!w->Refused());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get(), kWait));
    testing::Command(*w, "english")->trigger();
  }
  void cleanupTestCase() { w.reset(); }

  void typeStarAndReopenFromHistory() {
    TypeKeys("kitap");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kitap"), kWait);
    // Shown long enough, it is in the history.
    QTRY_VERIFY_WITH_TIMEOUT(NewestInHistory() == "kitap", kWait);
    testing::ClickAt(L().Star, L().Star->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(L().Star->isChecked(), kWait);
    SaveScreen("learner-entry-star.png");

    PressKeys("ctrl+a");
    TypeKeys("ev");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("ev"), kWait);
    QVERIFY(!L().Star->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(NewestInHistory() == "ev", kWait);

    PressKeys("ctrl+h");
    QMenu* history = L().HistoryMenu;
    QTRY_VERIFY_WITH_TIMEOUT(history->isVisible(), kWait);
    QCOMPARE(history->actions().at(0)->text(), QString("ev"));
    QCOMPARE(history->actions().at(1)->text(), QString("kitap"));
    SaveScreen("learner-history-menu.png");
    // Down to "kitap" (the menu may open with "ev" marked or with nothing), then Enter.
    for (int i = 0; i < 2 && history->activeAction() != history->actions().at(1); ++i) {
      QAction* before = history->activeAction();
      PressKeys("Down");
      QTRY_VERIFY_WITH_TIMEOUT(history->activeAction() != before, kWait);
    }
    QCOMPARE(history->activeAction(), history->actions().at(1));
    PressKeys("Return");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kitap"), kWait);
    QVERIFY(L().Star->isChecked());
    QVERIFY(!history->isVisible());
  }

  void wordBookAndHelpWindow() {
    ChooseFromMenu(w->MenuItemAt({1})->menu(), L().WordBookItem);
    QTRY_VERIFY_WITH_TIMEOUT(L().BookWindow() && L().BookWindow()->isVisible(), kWait);
    QCOMPARE(L().BookWindow()->List->topLevelItemCount(), 1);
    SaveScreen("learner-word-book.png");
    L().BookWindow()->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(L().BookWindow()->isActiveWindow(), kWait);
    PressKeys("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!L().BookWindow()->isVisible(), kWait);

    ChooseFromMenu(w->MenuItemAt({2})->menu(), testing::Command(*w, "helpexec"));
    HelpWindow* help = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((help = w->findChild<HelpWindow*>("HelpWindow")) && help->isActiveWindow(), kWait);
    SaveScreen("learner-help.png");
    PressKeys("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible(), kWait);
  }

  void numberSpellerHasSpeakButtons() {
    // The speller is modal: it is typed into once it has the keyboard, and what it shows
    // is read and it is closed from a timer of its own event loop.
    bool typed = false, seen = false, closed = false;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* speller = qobject_cast<TSayaar*>(QApplication::activeModalWidget());
      if (!speller || closed) return;
      if (!typed && speller->isActiveWindow()) {
        typed = true;
        QProcess::startDetached("xdotool", {"type", "--delay", "60", "1984"});
      }
      seen = typed && testing::Control<QToolButton>(*speller, "SpeakTurkish")->isVisible() &&
             testing::Control<QToolButton>(*speller, "SpeakBulgarian")->isVisible() &&
             testing::Control<QLabel>(*speller, "Label1")->text().startsWith(QString::fromUtf8("bin dokuz yüz"));
      if (seen || since.elapsed() > kWait) {
        closed = true;
        if (seen) SaveScreen("learner-number-speller.png");
        QProcess::startDetached("xdotool", {"key", "Escape"});
      }
    });
    poll.start(100);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get(), kWait));
    testing::ClickAt(testing::Ui(*w).ToolButton4, testing::Ui(*w).ToolButton4->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(closed, 2 * kWait);
    QVERIFY2(seen, "the speller did not spell 1984 with its speak buttons shown");
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWait);
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::LearnerX11Test)
#include "learner_x11_test.moc"
