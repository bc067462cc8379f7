// The learner's controls on a real X server, driven from outside as a person would: a word
// typed with xdotool, the star clicked with the pointer, the History menu opened with
// Ctrl+H and an entry chosen with the arrow keys, the word book and the help window
// opened from their menus. Run by run-under-xvfb.sh; pictures of the screen go to
// $TARVELO_SHOTS when that names a folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "app/help_window.h"
#include "app/learner_tools.h"
#include "app/main_window.h"
#include "app/word_book_window.h"
#include "numbers/ui/number_speller_dialog.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/x11_input.h"

namespace tarvelo {
namespace {

using testing::PressKeys;
using testing::TypeKeys;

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
  QString Headword() const { return w->ui.Label2->text(); }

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
    testing::ClickAt(w->ui.ab1, w->ui.ab1->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible() && !when_shown.isActive(), 10000);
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
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->englishExecute();
  }
  void cleanupTestCase() { w.reset(); }

  void typeStarAndReopenFromHistory() {
    TypeKeys("kitap");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kitap"), 5000);
    QTest::qWait(LearnerTools::kLookedAtMilliseconds + 300);
    testing::ClickAt(L().Star, L().Star->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(L().Star->isChecked(), 5000);
    SaveScreen("learner-entry-star.png");

    PressKeys("ctrl+a");
    TypeKeys("ev");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("ev"), 5000);
    QVERIFY(!L().Star->isChecked());
    QTest::qWait(LearnerTools::kLookedAtMilliseconds + 300);

    PressKeys("ctrl+h");
    QMenu* history = L().HistoryMenu;
    QTRY_VERIFY_WITH_TIMEOUT(history->isVisible(), 5000);
    QCOMPARE(history->actions().at(0)->text(), QString("ev"));
    QCOMPARE(history->actions().at(1)->text(), QString("kitap"));
    SaveScreen("learner-history-menu.png");
    // Down to "kitap", then Enter.
    for (int i = 0; i < 3 && history->activeAction() != history->actions().at(1); ++i) {
      PressKeys("Down");
      QTest::qWait(100);
    }
    QCOMPARE(history->activeAction(), history->actions().at(1));
    PressKeys("Return");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kitap"), 5000);
    QVERIFY(L().Star->isChecked());
    QVERIFY(!history->isVisible());
  }

  void wordBookAndHelpWindow() {
    ChooseFromMenu(w->MenuItemAt({1})->menu(), L().WordBookItem);
    QTRY_VERIFY_WITH_TIMEOUT(L().BookWindow() && L().BookWindow()->isVisible(), 5000);
    QCOMPARE(L().BookWindow()->List->topLevelItemCount(), 1);
    SaveScreen("learner-word-book.png");
    L().BookWindow()->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(L().BookWindow()->isActiveWindow(), 5000);
    PressKeys("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!L().BookWindow()->isVisible(), 5000);

    ChooseFromMenu(w->MenuItemAt({2})->menu(), w->helpexec);
    HelpWindow* help = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((help = w->findChild<HelpWindow*>("HelpWindow")) && help->isActiveWindow(), 5000);
    SaveScreen("learner-help.png");
    PressKeys("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible(), 5000);
  }

  void numberSpellerHasSpeakButtons() {
    // The speller is modal: what it shows is read, and it is closed, from timers of its loop.
    bool seen = false;
    QTimer::singleShot(800, this, [] { QProcess::startDetached("xdotool", {"type", "--delay", "60", "1984"}); });
    QTimer::singleShot(2000, this, [&seen] {
      auto* speller = qobject_cast<TSayaar*>(QApplication::activeModalWidget());
      seen = speller && speller->SpeakTurkish->isVisible() && speller->SpeakBulgarian->isVisible() &&
             speller->Label1->text().startsWith(QString::fromUtf8("bin dokuz yüz"));
      SaveScreen("learner-number-speller.png");
      QProcess::startDetached("xdotool", {"key", "Escape"});
    });
    w->activateWindow();
    testing::ClickAt(w->ui.ToolButton4, w->ui.ToolButton4->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::LearnerX11Test)
#include "learner_x11_test.moc"
