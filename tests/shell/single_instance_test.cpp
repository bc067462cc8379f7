// The one-copy lock and the socket through which a refused start calls the running copy.
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "app/single_instance.h"

namespace tarvelo {

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  using Outcome = SingleInstanceLock::Outcome;
  QTemporaryDir dir_;
  QString Path() const { return dir_.filePath("lock"); }

 private slots:
  void aRefusedStartCallsTheHolder() {
    SingleInstanceLock running;
    int shown = 0;
    running.OnShowRequested([&shown] { ++shown; });
    QCOMPARE(running.TryAcquire(Path()), Outcome::Taken);

    SingleInstanceLock second;
    QCOMPARE(second.TryAcquire(Path()), Outcome::HeldByAnother);
    QVERIFY(second.Error().isEmpty());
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
    QCOMPARE(second.TryAcquire(Path()), Outcome::Taken);  // the lock is free again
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
    QCOMPARE(running.TryAcquire(path), Outcome::Taken);
    QVERIFY(SingleInstanceLock::AskHolderToShow(path));
    QTRY_COMPARE(shown, 1);
  }

  // A lock that cannot be taken for a reason other than a running copy is a failure that
  // names the path, never "held by another".
  void aLockThatCannotBeMadeIsAFailureNamingThePath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QFile file(dir_.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString closed = dir_.filePath("closed");
    QVERIFY(QDir().mkdir(closed));
    QVERIFY(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QTest::newRow("relative") << "tarvelo-lock" << "the lock file 'tarvelo-lock' is not an absolute path";
    QTest::newRow("empty") << "" << "the lock file '' is not an absolute path";
    QTest::newRow("missing folder") << dir_.filePath("missing/lock")
                                    << "cannot create the lock file " + dir_.filePath("missing/lock") +
                                           ": its folder does not exist";
    QTest::newRow("below a file") << dir_.filePath("file/lock") << "cannot create the lock file " + dir_.filePath("file/lock") +
                                         ": its folder does not exist";
    if (geteuid() != 0) {  // root writes anywhere
      QTest::newRow("closed folder") << closed + "/lock"
                                     << "cannot create the lock file " + closed + "/lock: permission denied";
    }
  }
  void aLockThatCannotBeMadeIsAFailureNamingThePath() {
    QFETCH(QString, path);
    QFETCH(QString, error);
    SingleInstanceLock lock;
    QCOMPARE(lock.TryAcquire(path), Outcome::Failed);
    QCOMPARE(lock.Error(), error);
    QVERIFY(!lock.Held());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::SingleInstanceTest)
#include "single_instance_test.moc"
