// The one-copy lock and the socket through which a refused start calls the running copy.
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "app/single_instance.h"

namespace tarvelo {

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString Path() const { return dir_.filePath("lock"); }

 private slots:
  void aRefusedStartCallsTheHolder() {
    SingleInstanceLock running;
    int shown = 0;
    running.OnShowRequested([&shown] { ++shown; });
    QVERIFY(running.TryAcquire(Path()));

    SingleInstanceLock second;
    QVERIFY(!second.TryAcquire(Path()));
    QVERIFY(SingleInstanceLock::AskHolderToShow(Path()));
    QTRY_COMPARE(shown, 1);
    QVERIFY(SingleInstanceLock::AskHolderToShow(Path()));
    QTRY_COMPARE(shown, 2);

    // Anything but the request is ignored.
    QLocalSocket other;
    other.connectToServer(SingleInstanceLock::SocketPath(Path()));
    QVERIFY(other.waitForConnected(1000));
    other.write("hello, world\n");
    other.flush();
    QTest::qWait(200);
    QCOMPARE(shown, 2);

    running.Release();
    QVERIFY(!SingleInstanceLock::AskHolderToShow(Path(), 200));
    QVERIFY(second.TryAcquire(Path()));  // the lock is free again
  }

  // A copy that died leaves its socket file; the next holder listens all the same.
  void aSocketLeftByADeadCopyIsTakenOver() {
    const QString path = dir_.filePath("stale");
    QFile leftover(SingleInstanceLock::SocketPath(path));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    SingleInstanceLock running;
    int shown = 0;
    running.OnShowRequested([&shown] { ++shown; });
    QVERIFY(running.TryAcquire(path));
    QVERIFY(SingleInstanceLock::AskHolderToShow(path));
    QTRY_COMPARE(shown, 1);
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::SingleInstanceTest)
#include "single_instance_test.moc"
