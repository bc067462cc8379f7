#pragma once
// An exclusive lock on a file of the user's private folder, decided by the kernel (flock)
// and never by what the file holds: the lock ends with the process that holds it, so an
// empty or garbled file left by a crash, or one the lock holder never wrote, locks no one
// out. What lies at the path and cannot be locked (a folder, a link, a socket, a file the
// user may not open) is replaced unless the caller knows of a live holder.

#include <functional>
#include <string>

namespace tarvelo {

class ExclusiveFileLock {
 public:
  enum class Outcome { Taken, HeldByAnother, Failed };

  ExclusiveFileLock() = default;
  ~ExclusiveFileLock();  // unlocks
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

  // Locks the regular file at the absolute `path`, making it (mode 0600) where missing,
  // and writes the process id into it for a person to read. HeldByAnother only when a live
  // process holds the lock, or when `holder_alive` says so for something at `path` that
  // cannot be locked; Failed with the reason, naming the path, in `error`.
  Outcome TryLock(const std::string& path, const std::function<bool()>& holder_alive, std::string& error);

  bool Locked() const { return fd_ >= 0; }
  // Removes the file, then gives the lock back.
  void Unlock();

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace tarvelo
