#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>

#include <unistd.h>

#include <cerrno>

#include <string>

#include "platform/local_socket.h"
#include "platform/private_folder.h"

namespace tarvelo {
namespace {

// The one request a later start sends. Anything else on the socket is ignored.
constexpr std::string_view kShowRequest = "show\n";

// One caller on the socket: it is read until the length of the request has come, then
// closed; the request is acted on only if it is the one we know.
class Caller final : public QObject {
 public:
  Caller(int fd, std::function<void()> on_request, QObject* parent)
      : QObject(parent), fd_(fd), on_request_(std::move(on_request)),
        readable_(new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this)) {
    connect(readable_, &QSocketNotifier::activated, this, &Caller::Read);
  }
  ~Caller() override { close(fd_); }

 private:
  void Read() {
    char bytes[16];
    const std::size_t wanted = kShowRequest.size() - received_.size();
    const ssize_t n = read(fd_, bytes, wanted);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) return Finish();  // gone before the whole request came
    received_.append(bytes, static_cast<std::size_t>(n));
    if (received_.size() < kShowRequest.size()) return;
    const bool asked = received_ == kShowRequest;
    Finish();
    if (asked && on_request_) on_request_();
  }
  void Finish() {
    readable_->setEnabled(false);
    deleteLater();
  }

  int fd_;
  std::string received_;
  std::function<void()> on_request_;
  QSocketNotifier* readable_;
};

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

void SingleInstanceLock::CloseListener() {
  listening_.reset();
  if (listener_ < 0) return;
  close(listener_);
  listener_ = -1;
  unlink(socket_path_.c_str());
}

void SingleInstanceLock::Release() {
  // The socket goes first: a start that finds the lock free must not reach a closing copy.
  CloseListener();
  if (lock_) lock_->unlock();
  lock_.reset();
}

void SingleInstanceLock::OnShowRequested(std::function<void()> show) { show_ = std::move(show); }

void SingleInstanceLock::Listen(const QString& socket_path) {
  // We hold the lock, so a socket file left there belongs to a copy that died.
  std::string error;
  const int fd = ListenAtPath(QFile::encodeName(socket_path).toStdString(), error);
  if (fd < 0) return;
  listener_ = fd;
  socket_path_ = QFile::encodeName(socket_path).toStdString();
  listening_ = std::make_unique<QSocketNotifier>(qintptr(fd), QSocketNotifier::Read);
  QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(), [this] { AcceptCallers(); });
}

void SingleInstanceLock::AcceptCallers() {
  for (int fd; (fd = AcceptConnection(listener_)) >= 0;) {
    // Parented to the notifier, so that callers still being read end with the socket.
    new Caller(fd, [this] {
      if (show_) show_();
    }, listening_.get());
  }
}

bool SingleInstanceLock::AskHolderToShow(const QString& lock_path, int timeout_ms) {
  return SendToPath(QFile::encodeName(SocketPath(lock_path)).toStdString(), kShowRequest, timeout_ms);
}

}  // namespace tarvelo
