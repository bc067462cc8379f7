#pragma once
// The guard that lets one copy of the program run per user: a lock file in the user's
// private folder (platform/private_folder.h). The lock is the kernel's lock on that file
// (platform/file_lock.h) and belongs to the process that holds it, so a copy that crashed
// never locks out later starts, whatever it left in the file or at its path.
//
// The copy that holds the lock also listens on a local socket beside it ("<lock>.socket",
// reachable by its user only). A later start that is refused asks through it for the
// running window, so starting the program again brings the running copy to the front;
// `tarvelo WORD` sends its word along, which the running window looks up
// (app/start_request.h has the request line).
// The socket never costs the window more than a few descriptors and a little time: at
// most kMaxCallers callers are served at once (the rest wait in the kernel's queue, or
// are refused there), and a caller that has not sent its request in time is dropped.

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "app/start_request.h"

class QSocketNotifier;

namespace tarvelo {

class ExclusiveFileLock;

class SingleInstanceLock {
 public:
  // What taking the lock came to.
  enum class Outcome { Taken, HeldByAnother, Failed };

  // Callers served at once, and how long one may take to send its request.
  static constexpr int kMaxCallers = 8;
  static constexpr int kDefaultCallerTimeoutMs = 2000;

  // "tarvelo-single-instance" in the user's private folder; empty, with the reason in
  // `error`, when there is no such folder.
  static QString DefaultPath(QString* error = nullptr);
  // The socket of the copy holding the lock at `lock_path`.
  static QString SocketPath(const QString& lock_path);

  SingleInstanceLock();
  ~SingleInstanceLock();

  // Takes the lock at `path` and opens the socket for later starts. HeldByAnother only
  // when another live process holds it (or, for something at `path` that cannot hold a
  // lock, when a live copy answers on its socket); anything else there is replaced. Failed when it cannot be taken for
  // another reason (permission, a missing folder, I/O), with the reason in Error(). A socket that cannot be opened
  // leaves the lock held: later starts are then refused without reaching us.
  Outcome TryAcquire(const QString& path);
  // Why the last TryAcquire failed, naming the path; empty otherwise.
  const QString& Error() const { return error_; }
  bool Held() const;
  // Gives the lock back and closes the socket when the lock is held.
  void Release();

  // What to do when a later start asks for the running window; runs on the thread of
  // the event loop, once per request.
  void OnShowRequested(std::function<void()> show);
  // What to do with the word of a later `tarvelo WORD`; runs before the show request of
  // the same start.
  void OnWordRequested(std::function<void(const StartWord&)> look_up);
  // How long a caller may stay connected without sending its request.
  void SetCallerTimeout(int ms) { caller_timeout_ms_ = ms; }
  // The callers being served now.
  int Callers() const { return callers_; }

  // From a copy that was refused the lock at `lock_path`: asks the copy holding it to
  // show its window. Waits at most `timeout_ms` for the request to be written; false when
  // no copy listens there.
  static bool AskHolderToShow(const QString& lock_path, int timeout_ms = 1000);
  // The same with a word for the running window to look up.
  static bool AskHolderToShowWord(const QString& lock_path, const StartWord& word, int timeout_ms = 1000);

 private:
  void Listen(const QString& socket_path);
  void AcceptCallers();
  void CallerDone();
  void CloseListener();

  std::unique_ptr<ExclusiveFileLock> lock_;
  int listener_ = -1;  // the socket later starts call, while the lock is held
  std::string socket_path_;
  std::unique_ptr<QSocketNotifier> listening_;
  std::function<void()> show_;
  std::function<void(const StartWord&)> look_up_;
  int callers_ = 0;
  int caller_timeout_ms_ = kDefaultCallerTimeoutMs;
  QString error_;
};

}  // namespace tarvelo
