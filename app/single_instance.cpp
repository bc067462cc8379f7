#include "app/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "platform/private_folder.h"

namespace tarvelo {
namespace {

// The one request a later start sends. Anything else on the socket is ignored.
constexpr char kShowRequest[] = "show\n";
constexpr qsizetype kShowRequestSize = sizeof(kShowRequest) - 1;

}  // namespace

QString SingleInstanceLock::DefaultPath(QString* error) {
  const PrivateFolderChoice choice = ChoosePrivateFolder();
  if (choice.folder.empty()) {
    if (error) *error = QString::fromStdString(choice.error);
    return QString();
  }
  return QDir(QString::fromStdString(choice.folder)).filePath(QStringLiteral("tarvelo-single-instance"));
}

QString SingleInstanceLock::SocketPath(const QString& lock_path) { return lock_path + QStringLiteral(".socket"); }

SingleInstanceLock::SingleInstanceLock() = default;

SingleInstanceLock::~SingleInstanceLock() { Release(); }

SingleInstanceLock::Outcome SingleInstanceLock::TryAcquire(const QString& path) {
  Release();
  error_.clear();
  if (path.isEmpty() || QDir::isRelativePath(path)) {
    error_ = QStringLiteral("the lock file '%1' is not an absolute path").arg(path);
    return Outcome::Failed;
  }
  auto lock = std::make_unique<QLockFile>(path);
  // Only a dead holder makes a lock stale, never its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    switch (lock->error()) {
      case QLockFile::LockFailedError: return Outcome::HeldByAnother;
      case QLockFile::PermissionError:
        error_ = QStringLiteral("cannot create the lock file %1: permission denied").arg(path);
        break;
      default:
        error_ = QStringLiteral("cannot create the lock file %1").arg(path);
        if (!QFileInfo(path).dir().exists()) error_ += QStringLiteral(": its folder does not exist");
        break;
    }
    return Outcome::Failed;
  }
  lock_ = std::move(lock);
  Listen(SocketPath(path));
  return Outcome::Taken;
}

bool SingleInstanceLock::Held() const { return lock_ && lock_->isLocked(); }

void SingleInstanceLock::Release() {
  // The socket goes first: a start that finds the lock free must not reach a closing copy.
  if (server_) server_->close();
  server_.reset();
  if (lock_) lock_->unlock();
  lock_.reset();
}

void SingleInstanceLock::OnShowRequested(std::function<void()> show) { show_ = std::move(show); }

void SingleInstanceLock::Listen(const QString& socket_path) {
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so a socket file left there belongs to a copy that died.
  QLocalServer::removeServer(socket_path);
  if (!server->listen(socket_path)) return;
  QLocalServer* listening = server.get();
  QObject::connect(listening, &QLocalServer::newConnection, listening, [this, listening] {
    while (QLocalSocket* client = listening->nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (client->bytesAvailable() < kShowRequestSize) return;
        const QByteArray request = client->read(kShowRequestSize);
        client->disconnectFromServer();
        if (request == kShowRequest && show_) show_();
      });
    }
  });
  server_ = std::move(server);
}

bool SingleInstanceLock::AskHolderToShow(const QString& lock_path, int timeout_ms) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath(lock_path), QIODevice::WriteOnly);
  if (!socket.waitForConnected(timeout_ms)) return false;
  if (socket.write(kShowRequest, kShowRequestSize) != kShowRequestSize) return false;
  socket.flush();
  if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(timeout_ms)) return false;
  socket.disconnectFromServer();
  return true;
}

}  // namespace tarvelo
