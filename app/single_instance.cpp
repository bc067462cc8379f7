#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <string>

#include "platform/file_lock.h"
#include "platform/local_socket.h"
#include "platform/private_folder.h"

namespace tarvelo {
namespace {

// One caller on the socket: it is read until its request line has come (at most
// kMaxShowRequestBytes), then closed; the request is acted on only if it is one we know
// (ReadShowRequest). A caller that has not sent it within `timeout_ms` is closed unheard.
class Caller final : public QObject {
 public:
  using Request = std::optional<StartWord>;
  Caller(int fd, int timeout_ms, std::function<void(const Request&)> on_request, std::function<void()> on_done,
         QObject* parent)
      : QObject(parent),
        fd_(fd),
        on_request_(std::move(on_request)),
        on_done_(std::move(on_done)),
        readable_(new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this)) {
    connect(readable_, &QSocketNotifier::activated, this, &Caller::Read);
    QTimer::singleShot(timeout_ms, this, &Caller::Finish);
  }
  ~Caller() override { close(fd_); }

 private:
  void Read() {
    char bytes[256];
    const std::size_t room = kMaxShowRequestBytes - received_.size();
    const ssize_t n = read(fd_, bytes, std::min(room, sizeof bytes));
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) return Finish();  // gone before the whole request came
    const std::size_t had = received_.size();
    received_.append(bytes, static_cast<std::size_t>(n));
    const std::size_t end = received_.find('\n', had);
    if (end == std::string::npos && received_.size() < kMaxShowRequestBytes) return;
    // A line longer than any request is none.
    const auto request = end == std::string::npos ? std::nullopt : ReadShowRequest(received_.substr(0, end + 1));
    Finish();
    if (request && on_request_) on_request_(*request);
  }
  void Finish() {
    if (finished_) return;
    finished_ = true;
    readable_->setEnabled(false);
    deleteLater();
    if (on_done_) on_done_();
  }

  int fd_;
  bool finished_ = false;
  std::string received_;
  std::function<void(const Request&)> on_request_;
  std::function<void()> on_done_;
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
  auto lock = std::make_unique<ExclusiveFileLock>();
  const std::string socket_path = QFile::encodeName(SocketPath(path)).toStdString();
  std::string error;
  switch (lock->TryLock(
      QFile::encodeName(path).toStdString(), [&] { return PeerListensAt(socket_path); }, error)) {
    case ExclusiveFileLock::Outcome::Taken: break;
    case ExclusiveFileLock::Outcome::HeldByAnother: return Outcome::HeldByAnother;
    case ExclusiveFileLock::Outcome::Failed: error_ = QFile::decodeName(error.c_str()); return Outcome::Failed;
  }
  lock_ = std::move(lock);
  Listen(SocketPath(path));
  return Outcome::Taken;
}

bool SingleInstanceLock::Held() const { return lock_ && lock_->Locked(); }

void SingleInstanceLock::CloseListener() {
  listening_.reset();  // the callers with it
  callers_ = 0;
  if (listener_ < 0) return;
  close(listener_);
  listener_ = -1;
  unlink(socket_path_.c_str());
}

void SingleInstanceLock::Release() {
  // The socket goes first: a start that finds the lock free must not reach a closing copy.
  CloseListener();
  lock_.reset();
}

void SingleInstanceLock::OnShowRequested(std::function<void()> show) { show_ = std::move(show); }

void SingleInstanceLock::OnWordRequested(std::function<void(const StartWord&)> look_up) {
  look_up_ = std::move(look_up);
}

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
  while (callers_ < kMaxCallers) {
    const int fd = AcceptConnection(listener_);
    if (fd < 0) {
      // Out of descriptors: the waiting connection stays queued, and would wake us at
      // once again; the socket rests until a caller ends or a while has passed.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        listening_->setEnabled(false);
        QTimer::singleShot(caller_timeout_ms_, listening_.get(), [this] {
          listening_->setEnabled(true);
          AcceptCallers();
        });
      }
      return;
    }
    ++callers_;
    // Parented to the notifier, so that callers still being read end with the socket.
    new Caller(
        fd, caller_timeout_ms_,
        [this](const Caller::Request& word) {
          if (word && look_up_) look_up_(*word);
          if (show_) show_();
        },
        [this] { CallerDone(); }, listening_.get());
  }
  // Full: later callers wait in the kernel's queue until one of these ends.
  listening_->setEnabled(false);
}

void SingleInstanceLock::CallerDone() {
  --callers_;
  if (listening_ && !listening_->isEnabled() && callers_ < kMaxCallers) {
    listening_->setEnabled(true);
    AcceptCallers();
  }
}

bool SingleInstanceLock::AskHolderToShow(const QString& lock_path, int timeout_ms) {
  return SendToPath(QFile::encodeName(SocketPath(lock_path)).toStdString(), ShowRequest(std::nullopt), timeout_ms);
}

bool SingleInstanceLock::AskHolderToShowWord(const QString& lock_path, const StartWord& word, int timeout_ms) {
  return SendToPath(QFile::encodeName(SocketPath(lock_path)).toStdString(), ShowRequest(word), timeout_ms);
}

}  // namespace tarvelo
