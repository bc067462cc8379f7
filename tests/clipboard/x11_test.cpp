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
#include "clipboard/ui/tray_icon.h"
#include "clipboard/ui/clipboard_popup.h"
#include "dictionary/search_rules.h"
#include "tests/support/fixture_dictionary.h"

namespace tarvelo {
namespace {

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

// Another program puts `bytes` on the clipboard. xclip stays in the background to
// serve them until another owner takes the clipboard.
void CopyElsewhere(const QByteArray& bytes) {
  QProcess xclip;
  xclip.start("xclip", {"-selection", "clipboard", "-t", "UTF8_STRING"});
  QVERIFY(xclip.waitForStarted());
  xclip.write(bytes);
  xclip.closeWriteChannel();
  QVERIFY(xclip.waitForFinished(30000));
}

}  // namespace

class X11ClipboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TKarpuz> w;

  QByteArray Search() const { return QByteArray::fromStdString(w->SearchText()); }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    w = std::make_unique<TKarpuz>(Dictionary(), QDir::temp().filePath("tarvelo-x11-test.lock"));
    QVERIFY(!w->Refused());
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The clipboard is watched from the first paint on.
    QTRY_VERIFY(w->Form1() != nullptr);
  }
  void cleanupTestCase() { w.reset(); }

  void aTextCopiedByAnotherProgramIsLookedUp() {
    CopyElsewhere("Kalem");
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("kalem"), 10000);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
    QCOMPARE(QByteArray::fromStdString(w->Label2->Bytes()), QByteArray("kalem"));

    CopyElsewhere(QString::fromUtf8("куче").toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(w->direction(), Direction::BulgarianToTurkish, 10000);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
  }

  void whileHiddenTheFoundWordComesUpInThePopup() {
    w->Exit1Click();
    QVERIFY(!w->isVisible());
    CopyElsewhere("ev");
    QTRY_VERIFY_WITH_TIMEOUT(w->Form1()->isVisible(), 10000);
    QCOMPARE(w->Form1()->Label1->text(), QString("ev"));
    // 9 pixels from the right edge and 5 above the bottom of the 1280 x 1024 screen.
    QCOMPARE(w->Form1()->frameGeometry(), QRect(1280 - 169, 1024 - 106, 160, 101));
    QVERIFY(!w->isVisible());
    QVERIFY(QApplication::activeWindow() != w->Form1());
    w->Show1Click();
    QVERIFY(w->isVisible());
  }

  void invalidUtf8FromAnotherProgram() {
    // The broken bytes become "?" around the word; the suggestions read past them to ev.
    CopyElsewhere(QByteArray("\xFF\xFE" "ev\xC3", 5));
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("ev"), 10000);
    QCOMPARE(w->SearchBoxColour(), kFoundColour);
    CopyElsewhere("kalem");
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("kalem"), 10000);
  }

  void tenMegabytesFromAnotherProgram() {
    QByteArray huge(10 * 1024 * 1024, 'k');
    huge.prepend("Kalem");
    CopyElsewhere(huge);
    // As much as the box holds: the length of its longest headword, kalem.
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("kalem"), 30000);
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
    while (shell.state() != QProcess::NotRunning && clock.elapsed() < 60000) QTest::qWait(20);
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QTRY_COMPARE_WITH_TIMEOUT(Search(), QByteArray("ev"), 10000);
    QVERIFY(heartbeats > 0);
  }

  // Last: a tray host that appears while the program runs gives the main window no icon.
  void withATrayHostTheIconComesAndGoes() {
    const QString trayer = QStandardPaths::findExecutable("trayer");
    if (trayer.isEmpty()) QSKIP("trayer is not installed: no tray host to show an icon in");
    QProcess host;
    host.start(trayer, {"--edge", "bottom", "--align", "right"});
    QVERIFY(host.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);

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

    host.terminate();
    QVERIFY(host.waitForFinished(5000));
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::X11ClipboardTest)
#include "x11_test.moc"
