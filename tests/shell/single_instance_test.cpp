// The one-copy lock and the socket through which a refused start calls the running copy.
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/single_instance.h"

namespace tarvelo {

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  using Outcome = SingleInstanceLock::Outcome;
  QTemporaryDir dir_;
  QString Path() const { return dir_.filePath("lock"); }

  // A connection to the socket of the lock at `path` that sends nothing; -1 when it
  // cannot be made now (the queue is full).
  static int Idle(const QString& path) {
    const QByteArray name = QFile::encodeName(SingleInstanceLock::SocketPath(path));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
  }
  static int OpenDescriptors() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
  }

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

  // `tarvelo WORD` started again: the word reaches the holder before its show request; a
  // line longer than any request, or one that is not a request, reaches nothing.
  void aWordTravelsWithTheRequest() {
    const QString path = dir_.filePath("word");
    SingleInstanceLock running;
    std::vector<std::string> events;
    running.OnShowRequested([&events] { events.push_back("show"); });
    running.OnWordRequested([&events](const StartWord& w) {
      events.push_back((w.direction ? std::string(DirectionTag(*w.direction)) : std::string("-")) + " " + w.word);
    });
    QCOMPARE(running.TryAcquire(path), Outcome::Taken);
    QVERIFY(SingleInstanceLock::AskHolderToShowWord(path, {"kitap", std::nullopt}));
    QTRY_COMPARE(events.size(), std::size_t{2});
    QVERIFY(SingleInstanceLock::AskHolderToShowWord(path, {"книга", Direction::BulgarianToTurkish}));
    QTRY_COMPARE(events.size(), std::size_t{4});
    QCOMPARE(events, (std::vector<std::string>{"- kitap", "show", "bg книга", "show"}));

    for (const QByteArray& stranger : {QByteArray("show\t\tkitap"), QByteArray("show\tde\tkitap\n"),
                                       QByteArray("show\t\t") + QByteArray(4000, 'a') + "\n"}) {
      QLocalSocket other;
      other.connectToServer(SingleInstanceLock::SocketPath(path));
      QVERIFY(other.waitForConnected(1000));
      other.write(stranger);
      other.flush();
      QTRY_COMPARE(running.Callers(), 0);
    }
    QVERIFY(SingleInstanceLock::AskHolderToShow(path));
    QTRY_COMPARE(events.size(), std::size_t{5});
    QCOMPARE(events.back(), std::string("show"));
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

  // Whatever a crash, a person or another program left at the lock's path, the lock is
  // taken when no copy runs: only a live holder refuses a start, never the file's content.
  void whatIsLeftAtThePathIsTakenOver_data() {
    QTest::addColumn<QString>("left");
    QTest::newRow("empty file") << "empty";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("another program's lock naming a live process") << "live pid";
    QTest::newRow("unreadable file") << "mode 000";
    QTest::newRow("empty folder") << "folder";
    QTest::newRow("folder with files") << "full folder";
    QTest::newRow("link to a file") << "link";
    QTest::newRow("dangling link") << "dangling link";
    QTest::newRow("pipe") << "pipe";
  }
  void whatIsLeftAtThePathIsTakenOver() {
    QFETCH(QString, left);
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvelo-single-instance");
    const QByteArray native = QFile::encodeName(path);
    const QString target = dir.filePath("precious");
    const auto write = [](const QString& file, const QByteArray& bytes) {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    };
    write(target, "keep me\n");
    if (left == "empty") write(path, "");
    if (left == "garbage") write(path, QByteArray("\x01\xff garbage\n", 12).repeated(100));
    if (left == "live pid") write(path, QByteArray::number(getpid()) + "\ntarvelo\nhost\n");
    if (left == "mode 000") {
      write(path, "1\n");
      QVERIFY(chmod(native.constData(), 0) == 0);
    }
    if (left == "folder" || left == "full folder") QVERIFY(QDir().mkdir(path));
    if (left == "full folder") write(path + "/inside", "x");
    if (left == "link") QVERIFY(QFile::link(target, path));
    if (left == "dangling link") QVERIFY(QFile::link(dir.filePath("nowhere"), path));
    if (left == "pipe") QVERIFY(mkfifo(native.constData(), 0600) == 0);

    SingleInstanceLock lock;
    QCOMPARE(lock.TryAcquire(path), Outcome::Taken);
    QVERIFY(lock.Error().isEmpty());
    QVERIFY(lock.Held());
    SingleInstanceLock second;
    QCOMPARE(second.TryAcquire(path), Outcome::HeldByAnother);
    // A link is replaced, never written through.
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me\n"));
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    if (left == "full folder") QVERIFY(QFile::exists(path + ".set-aside/inside"));
    lock.Release();
    QVERIFY(!QFileInfo::exists(path));
  }

  // While a copy runs, nothing done to its file's content, its mode or its path lets a
  // second copy in.
  void aLiveHolderKeepsTheLockWhateverHappensToItsFile_data() {
    QTest::addColumn<QString>("done");
    QTest::newRow("emptied") << "empty";
    QTest::newRow("overwritten") << "garbage";
    QTest::newRow("closed to its user") << "mode 000";
    QTest::newRow("replaced by a folder") << "folder";
    QTest::newRow("replaced by a link") << "link";
  }
  void aLiveHolderKeepsTheLockWhateverHappensToItsFile() {
    QFETCH(QString, done);
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvelo-single-instance");
    const QByteArray native = QFile::encodeName(path);
    SingleInstanceLock running;
    QCOMPARE(running.TryAcquire(path), Outcome::Taken);
    if (done == "empty" || done == "garbage") {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      if (done == "garbage") f.write("99999999\nnot a lock\n");
    }
    if (done == "mode 000") QVERIFY(chmod(native.constData(), 0) == 0);
    if (done == "folder") QVERIFY(unlink(native.constData()) == 0 && QDir().mkdir(path));
    if (done == "link") QVERIFY(unlink(native.constData()) == 0 && QFile::link(dir.filePath("elsewhere"), path));
    SingleInstanceLock second;
    QCOMPARE(second.TryAcquire(path), Outcome::HeldByAnother);
    QVERIFY(!second.Held());
  }

  // A caller that connects and says nothing is dropped after a while, and many of them
  // never hold more than a few of the holder's descriptors nor keep a real request out.
  void idleCallersAreBoundedAndDropped() {
    const QString path = dir_.filePath("busy");
    SingleInstanceLock running;
    running.SetCallerTimeout(300);
    int shown = 0;
    running.OnShowRequested([&shown] { ++shown; });
    QCOMPARE(running.TryAcquire(path), Outcome::Taken);

    const int one = Idle(path);
    QVERIFY(one >= 0);
    QTRY_COMPARE(running.Callers(), 1);
    QTRY_COMPARE(running.Callers(), 0);  // dropped unheard
    char byte;
    QCOMPARE(read(one, &byte, 1), ssize_t{0});  // closed by the holder
    close(one);

    // A stranger makes as many connections as it can, from a thread of its own while the
    // holder's loop runs here, and keeps them open.
    const int before = OpenDescriptors();
    std::vector<int> idle;
    std::atomic<bool> done{false};
    std::thread stranger([&] {
      for (int attempt = 0; attempt < 400; ++attempt) {
        const int fd = Idle(path);
        if (fd >= 0)
          idle.push_back(fd);
        else
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      done = true;
    });
    int most = 0;
    while (!done) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      most = std::max(most, running.Callers());
    }
    stranger.join();
    QVERIFY2(most <= SingleInstanceLock::kMaxCallers, qPrintable(QString::number(most)));
    const int holders = OpenDescriptors() - before - static_cast<int>(idle.size());
    QVERIFY2(holders <= SingleInstanceLock::kMaxCallers, qPrintable(QString::number(holders)));

    // With the stranger's connections still open, a later start is heard.
    std::atomic<bool> asked{false};
    std::thread later([&] { asked = SingleInstanceLock::AskHolderToShow(path, 10000); });
    QTRY_COMPARE_WITH_TIMEOUT(shown, 1, 20000);
    later.join();
    QVERIFY(asked);
    for (const int fd : idle) close(fd);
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
    QTest::newRow("relative") << "tarvelo-lock"
                              << "the lock file 'tarvelo-lock' is not an absolute path";
    QTest::newRow("empty") << ""
                           << "the lock file '' is not an absolute path";
    QTest::newRow("missing folder") << dir_.filePath("missing/lock")
                                    << "cannot create the lock file " + dir_.filePath("missing/lock") +
                                           ": its folder does not exist";
    QTest::newRow("below a file") << dir_.filePath("file/lock")
                                  << "cannot create the lock file " + dir_.filePath("file/lock") +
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
