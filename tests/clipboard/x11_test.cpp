// The clipboard watcher on a real X server: texts copied by another process (xclip)
// reach the main window. Run by run-under-xvfb.sh.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "app/main_window.h"
#include "clipboard/ui/clipboard_popup.h"
#include "clipboard/ui/tray_icon.h"
#include "dictionary/search_rules.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/x11_input.h"

namespace tarvelo {
namespace {

using testing::CopyElsewhere;

// The bound of every wait: generous, as a loaded machine only makes the answers late.
constexpr int kWait = 30000;

const MemoryResources& Dictionary() {
  static const MemoryResources resources = [] {
    testing::FixtureSources f;
    f.turkish =
        "aba\tаба\n"
        "ev\tкъща, дом\n"
        "kalem\tмолив\n";
    f.bulgarian =
        "а\tya, ve\n"
        "куче\tköpek\n";
    return testing::BuildFixture(f);
  }();
  return resources;
}

}  // namespace

class X11ClipboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TKarpuz> w;
  QProcess tray_host;  // trayer, when it is installed: the notification area the user clicks in

  QByteArray Search() const { return QByteArray::fromStdString(w->SearchText()); }

  // A left click on the window's icon in the notification area, far enough from the last
  // one not to make a double click with it.
  void ClickTrayIcon() {
    QVERIFY(w->Tray() && w->Tray()->IsShown());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // The icon has a place once the tray host has taken it in.
    QTRY_VERIFY_WITH_TIMEOUT(!w->Tray()->Icon()->geometry().isEmpty(), kWait);
    testing::ClickAtScreen(w->Tray()->Icon()->geometry().center());
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    // The host is up before the window, as on a desktop, so the window gets its icon.
    const QString trayer = QStandardPaths::findExecutable("trayer");
    if (!trayer.isEmpty()) {
      tray_host.start(trayer, {"--edge", "top", "--align", "right"});  // away from the popup
      QVERIFY(tray_host.waitForStarted());
      QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), kWait);
    }
    w = std::make_unique<TKarpuz>(Dictionary(), QDir::temp().filePath("tarvelo-x11-test.lock"));
    QVERIFY(!w->Refused());
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), kWait));
    // The clipboard is watched from the first paint on.
    QTRY_VERIFY_WITH_TIMEOUT(w->Form1() != nullptr, kWait);
  }
  void cleanupTestCase() {
    w.reset();
    if (tray_host.state() == QProcess::NotRunning) return;
    tray_host.terminate();
    QVERIFY(tray_host.waitForFinished(5000));
  }

  void aTextCopiedByAnotherProgramIsLookedUp() {
    CopyElsewhere("Kalem");
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("kalem"), kWait);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
    QCOMPARE(QByteArray::fromStdString(testing::Ui(*w).Label2->Bytes()), QByteArray("kalem"));

    CopyElsewhere(QString::fromUtf8("куче").toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(w->direction(), Direction::BulgarianToTurkish, kWait);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
  }

  void whileHiddenTheFoundWordComesUpInThePopup() {
    if (tray_host.state() == QProcess::NotRunning)
      QSKIP("trayer is not installed: no tray icon to hide the window with");
    ClickTrayIcon();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), kWait);
    CopyElsewhere("ev");
    QTRY_VERIFY_WITH_TIMEOUT(w->Form1()->isVisible(), kWait);
    QCOMPARE(w->Form1()->Label1->text(), QString("ev"));
    // 9 pixels from the right edge and 5 above the bottom of the 1280 x 1024 screen.
    QCOMPARE(w->Form1()->frameGeometry(), QRect(1280 - 169, 1024 - 106, 160, 101));
    QVERIFY(!w->isVisible());
    QVERIFY(QApplication::activeWindow() != w->Form1());
    ClickTrayIcon();
    QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), kWait);
  }

  void invalidUtf8FromAnotherProgram() {
    // The broken bytes become "?" around the word; the suggestions read past them to ev.
    CopyElsewhere(
        QByteArray("\xFF\xFE"
                   "ev\xC3",
                   5));
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("ev"), kWait);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
    CopyElsewhere("kalem");
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("kalem"), kWait);
  }

  void tenMegabytesFromAnotherProgram() {
    QByteArray huge(10 * 1024 * 1024, 'k');
    huge.prepend("Kalem");
    CopyElsewhere(huge);
    // As much as the box holds: the length of its longest headword, kalem.
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("kalem"), 2 * kWait);
  }

  void manyQuickCopiesFromOtherPrograms() {
    // A shell copies two hundred texts as fast as it can, then the last one.
    QProcess shell;
    shell.start("sh", {"-c",
                       "i=0; while [ $i -lt 200 ]; do printf 'w%s' $i | xclip -selection clipboard; "
                       "i=$((i+1)); done; printf Ev | xclip -selection clipboard"});
    QVERIFY(shell.waitForStarted());
    int heartbeats = 0;
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, [&] { ++heartbeats; });
    heartbeat.start(50);
    QElapsedTimer clock;
    clock.start();
    while (shell.state() != QProcess::NotRunning && clock.elapsed() < 4 * kWait) QTest::qWait(20);
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("ev"), kWait);
    QVERIFY(heartbeats > 0);
  }

  void withATrayHostTheIconComesAndGoes() {
    if (tray_host.state() == QProcess::NotRunning) QSKIP("trayer is not installed: no tray host to show an icon in");

    QWidget owner;
    TrayIcon tray(&owner);
    QVERIFY(tray.Add());
    QVERIFY(tray.IsShown());
    QCOMPARE(tray.Icon()->toolTip(), QString("Tarvelo"));
    QCOMPARE(tray.Icon()->contextMenu(), tray.levsystray);
    QVERIFY(!tray.Icon()->icon().isNull());
    QVERIFY(tray.Add());  // once only
    tray.Remove();
    QVERIFY(!tray.IsShown());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::X11ClipboardTest)
#include "x11_test.moc"
