// The main window on a real X server, driven from outside as a person would: keys typed
// with xdotool through the key maps, Enter filling the drop-down history, words copied by
// another program (xclip), and clipboard owners that answer late or never. Run by
// run-under-xvfb.sh; a picture of the screen goes to $TARVELO_SHOTS when that names a folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "clipboard/ui/clipboard_popup.h"
#include "clipboard/ui/tray_icon.h"
#include "dictionary/search_rules.h"
#include "platform/qt/qt_text.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/x11_input.h"

namespace tarvelo {
namespace {

const MemoryResources& Dictionary() {
  static const MemoryResources resources = [] {
    testing::FixtureSources f;
    f.turkish =
        "aba\tаба\n"
        "çiçek\tцвете\n"
        "doğan\tсокол\n"
        "ev\tкъща, дом\n"
        "kitap\tкнига\n";
    f.bulgarian =
        "а\tya, ve\n"
        "дом\tev\n"
        "книга\tkitap\n";
    return testing::BuildFixture(f);
  }();
  return resources;
}

// The bound of every wait: generous, as a loaded machine only makes the answers late.
constexpr int kWait = 30000;

// The test tree's clipboard owner that misbehaves as `args` say, once it holds the
// clipboard. It exits when another owner takes the clipboard.
// With `log`, it reports each request it gets (see hostile_owner.cpp).
std::unique_ptr<QProcess> HostileOwner(const QStringList& args, bool log = false) {
  auto owner = std::make_unique<QProcess>();
  if (log) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOSTILE_OWNER_LOG", "1");
    owner->setProcessEnvironment(env);
  }
  owner->start(TARVELO_HOSTILE_OWNER, args);
  if (!owner->waitForStarted(kWait)) return nullptr;
  while (!owner->canReadLine() && owner->waitForReadyRead(kWait)) {
  }
  if (owner->readLine() != "owned\n") return nullptr;
  return owner;
}

// The most a 20 ms timer of the GUI thread fires late while `ms` milliseconds pass.
qint64 TimerLateness(int ms) {
  QElapsedTimer clock, since_tick;
  qint64 late = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { late = std::max(late, since_tick.restart() - 20); });
  clock.start();
  since_tick.start();
  tick.start(20);
  while (clock.elapsed() < ms) QTest::qWait(5);
  return std::max(late, since_tick.elapsed() - 20);
}

}  // namespace

class MainWindowX11Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TKarpuz> w;

  QString BoxText() const { return testing::Ui(*w).ComboBox1->currentText(); }
  QString Headword() const { return testing::Ui(*w).Label2->text(); }

  // The keyboard button's drop-down arrow, then the item. The menu runs its own event
  // loop while it is up, so the click on the item is sent from a timer of that loop.
  void ChooseTyping(const char* item) {
    QAction* action = testing::Ui(*w).PopupMenu1->findChild<QAction*>(item);
    QVERIFY(action);
    bool chosen = false;
    connect(
        action, &QAction::triggered, this, [&chosen] { chosen = true; }, Qt::SingleShotConnection);
    QTimer when_shown;
    connect(&when_shown, &QTimer::timeout, this, [&] {
      QMenu* menu = testing::Ui(*w).PopupMenu1;
      if (!menu->isVisible()) return;
      when_shown.stop();
      const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
      QProcess::startDetached("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    });
    when_shown.start(100);
    QToolButton* button = testing::Ui(*w).ToolButton14;
    testing::ClickAt(button, QPoint(button->width() - 5, button->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(chosen, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!testing::Ui(*w).PopupMenu1->isVisible(), kWait);
  }

  // A right click on the search box, then a click on the Paste item of its menu. The menu
  // runs its own event loop while it is up: the click is sent from a timer of that loop.
  void PasteFromTheMenu() {
    bool shown = false;
    QTimer when_shown;
    connect(&when_shown, &QTimer::timeout, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || menu->objectName() != "SearchBoxMenu") return;
      when_shown.stop();
      shown = true;
      QAction* paste = menu->findChild<QAction*>("paste");
      QVERIFY(paste && paste->isEnabled());
      SaveScreen("x11-search-box-menu.png");
      const QPoint at = menu->mapToGlobal(menu->actionGeometry(paste).center());
      QProcess::startDetached("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    });
    when_shown.start(100);
    QLineEdit* edit = testing::Ui(*w).ComboBox1->lineEdit();
    const QPoint at = edit->mapToGlobal(edit->rect().center());
    testing::Xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
    QTRY_VERIFY_WITH_TIMEOUT(shown, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), kWait);
  }

  void SaveScreen(const char* name) {
    const QString folder = qEnvironmentVariable("TARVELO_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QTest::qWait(300);  // the last changes painted
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    w = std::make_unique<TKarpuz>(Dictionary(), QDir::temp().filePath("tarvelo-x11-window.lock"));
    QVERIFY(!w->Refused());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get(), kWait));
  }
  void cleanupTestCase() { w.reset(); }

  void typingThroughBothKeyMaps() {
    // Bulgarian (BDS): the US keys "ukrhd" are the letters of "книга".
    testing::ClickAt(testing::Ui(*w).ToolButton8, testing::Ui(*w).ToolButton8->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(w->direction(), Direction::BulgarianToTurkish, kWait);
    ChooseTyping("InternalBulgarian1");
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(*w).ComboBox1), kWait);
    testing::TypeKeys("ukrhd");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("книга"), kWait);
    QCOMPARE(Headword(), QString::fromUtf8("книга"));
    QCOMPARE(testing::Ui(*w).Label3->text(), QString("kitap"));
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
    SaveScreen("x11-bds-kniga.png");

    // Bulgarian (Phonetic): each key types the letter that sounds alike.
    ChooseTyping("InternalBulgarianPhonetic1");
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(*w).ComboBox1), 5000);
    for (int i = 0; i < 5; ++i) testing::PressKeys("BackSpace");  // a map swallows Ctrl+A
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString(), 5000);
    testing::TypeKeys("kniga");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("книга"), 5000);
    QCOMPARE(Headword(), QString::fromUtf8("книга"));
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
    SaveScreen("x11-phonetic-kniga.png");

    // Internal Turkish: "[" is "ğ".
    testing::ClickAt(testing::Ui(*w).ToolButton7, testing::Ui(*w).ToolButton7->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(w->direction(), Direction::TurkishToBulgarian, kWait);
    ChooseTyping("Internal1");
    testing::TypeKeys("do[an");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("doğan"), kWait);
    QCOMPARE(Headword(), QString::fromUtf8("doğan"));
    QCOMPARE(testing::Ui(*w).Label3->text(), QString::fromUtf8("сокол"));
    SaveScreen("x11-turkish-dogan.png");
  }

  void enterFillsTheDropDownHistory() {
    ChooseTyping("Windows1");
    for (const char* word : {"kitap", "ev"}) {
      testing::PressKeys("ctrl+l");
      testing::TypeKeys(word);
      QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString(word), kWait);
      testing::PressKeys("Return");
    }
    QTRY_COMPARE_WITH_TIMEOUT(testing::Ui(*w).ComboBox1->count(), 2, kWait);
    QCOMPARE(testing::Ui(*w).ComboBox1->itemText(0), QString("kitap"));
    QCOMPARE(testing::Ui(*w).ComboBox1->itemText(1), QString("ev"));
    // Down walks the word list; the history opens with Alt+Down.
    testing::PressKeys("Down");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kitap"), kWait);
    testing::PressKeys("alt+Down");
    QTRY_VERIFY_WITH_TIMEOUT(testing::Ui(*w).ComboBox1->view()->isVisible(), kWait);
    SaveScreen("x11-history.png");
    testing::PressKeys("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!testing::Ui(*w).ComboBox1->view()->isVisible(), kWait);
  }

  // An owner that takes the clipboard and never answers costs the window nothing, shown
  // or hidden to the tray, and the next copy is looked up as usual. A reader that waited
  // for the owner on the GUI thread would freeze the window for its whole time-out (Qt's
  // own clipboard waits 5 s); the bound lies far below that and far above the lateness
  // a busy machine gives a timer.
  void aSilentClipboardOwnerDoesNotHoldUpTheWindow_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("shown") << false;
    QTest::newRow("hidden to the tray") << true;
  }
  void aSilentClipboardOwnerDoesNotHoldUpTheWindow() {
    QFETCH(bool, hidden);
    testing::CopyElsewhere("ev");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("ev"), kWait);
    if (hidden) w->Tray()->Exit1->trigger();  // the tray menu's "Hide"
    const std::unique_ptr<QProcess> owner = HostileOwner({"silent"});
    QVERIFY(owner);
    const qint64 late = TimerLateness(2000);
    qInfo("a timer's lateness while a silent owner holds the clipboard: %lld ms", late);
    QVERIFY2(late < 2000, qPrintable(QString("%1 ms late").arg(late)));

    testing::CopyElsewhere("kitap");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kitap"), kWait);
    if (hidden) {
      QTRY_VERIFY_WITH_TIMEOUT(w->Form1()->isVisible(), kWait);
      QCOMPARE(w->Form1()->Label1->text(), QString("kitap"));
      SaveScreen("x11-popup-after-silent-owner.png");
      w->Tray()->Show1->trigger();
      QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), kWait);
    }
    // It lost the clipboard to xclip.
    QTRY_COMPARE_WITH_TIMEOUT(owner->state(), QProcess::NotRunning, kWait);
  }

  // A late answer is looked up while it is the newest, and dropped once a newer copy came.
  void lateClipboardAnswers() {
    {
      const std::unique_ptr<QProcess> owner = HostileOwner({"late", "700", "kitap"});
      QVERIFY(owner);
      QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kitap"), kWait);
      testing::CopyElsewhere("ev");
      QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("ev"), kWait);
      QTRY_COMPARE_WITH_TIMEOUT(owner->state(), QProcess::NotRunning, kWait);
    }
    // Asked for its text, this owner answers only once "çiçek" has taken the clipboard.
    const std::unique_ptr<QProcess> owner = HostileOwner({"overtaken", "kitap"});
    QVERIFY(owner);
    QTRY_VERIFY_WITH_TIMEOUT(owner->canReadLine(), kWait);
    QCOMPARE(owner->readLine(), QByteArray("asked\n"));
    testing::CopyElsewhere("çiçek");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString::fromUtf8("çiçek"), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(owner->state(), QProcess::NotRunning, kWait);
    QTest::qWait(500);
    QCOMPARE(Headword(), QString::fromUtf8("çiçek"));
  }

  // The paste keys and the Paste item of the box's menu paste what another program copied.
  // While the clipboard's owner never answers, they paste nothing and the window goes on
  // at once: the owner is asked only by the reader that never waits (its answer wanted in
  // TARVELO_CLIPBOARD), never by Qt's own clipboard, which waits seconds on the window's
  // thread (its answer wanted in _QT_SELECTION).
  void pasteNeverWaitsForTheClipboardsOwner() {
    ChooseTyping("Windows1");
    const auto empty_box = [this] {
      testing::Xdo({"key", "--delay", "40", "ctrl+l", "BackSpace"});
      QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString(), kWait);
    };
    testing::CopyElsewhere("çiçek");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString::fromUtf8("çiçek"), kWait);
    empty_box();
    testing::PressKeys("ctrl+v");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("çiçek"), kWait);
    empty_box();
    testing::PressKeys("shift+Insert");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("çiçek"), kWait);
    empty_box();
    PasteFromTheMenu();
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("çiçek"), kWait);
    QCOMPARE(Headword(), QString::fromUtf8("çiçek"));

    const std::unique_ptr<QProcess> owner = HostileOwner({"silent"}, true);
    QVERIFY(owner);
    QByteArray asked;
    QTRY_VERIFY_WITH_TIMEOUT((asked += owner->readAllStandardOutput()).contains("request TARVELO_CLIPBOARD"), kWait);
    empty_box();
    testing::Xdo({"key", "--delay", "40", "ctrl+v", "shift+Insert"});
    testing::TypeKeys("ev");
    PasteFromTheMenu();
    testing::TypeKeys("de");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString("evde"), kWait);
    const qint64 late = TimerLateness(300);
    qInfo("a timer's lateness after pasting from a silent owner: %lld ms", late);
    asked += owner->readAllStandardOutput();
    QVERIFY2(!asked.contains("_QT_SELECTION"), asked.constData());
    SaveScreen("x11-paste-silent-owner.png");

    // A copy made in the box itself is pasted from the window's own clipboard. Like any
    // copy it is looked up first: "evde" shows its headword "ev".
    testing::Xdo({"key", "--delay", "40", "ctrl+l", "ctrl+c"});
    QTRY_COMPARE_WITH_TIMEOUT(owner->state(), QProcess::NotRunning, kWait);  // it lost the clipboard
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString("ev"), kWait);
    empty_box();
    testing::PressKeys("ctrl+v");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString("evde"), kWait);
  }

  void copiedWordsAreLookedUpInTheirOwnScript() {
    testing::CopyElsewhere("  çiçek.");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString::fromUtf8("çiçek"), kWait);
    QCOMPARE(w->direction(), Direction::TurkishToBulgarian);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);

    testing::CopyElsewhere("книга\n");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString::fromUtf8("книга"), kWait);
    QCOMPARE(w->direction(), Direction::BulgarianToTurkish);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
    SaveScreen("x11-copied-kniga.png");
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::MainWindowX11Test)
#include "main_window_x11_test.moc"
