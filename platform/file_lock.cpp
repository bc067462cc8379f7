#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvelo {
namespace {

std::string Reason(int error_number) { return std::strerror(error_number); }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Clears what lies at `path` so that a lock file can be made there: a link or any other
// file is removed (a link's target is never touched), an empty folder too, and a folder
// with something in it is moved aside whole to "<path>.set-aside". False with the reason.
bool Replace(const std::string& path, const struct stat& st, std::string& error) {
  if (!S_ISDIR(st.st_mode)) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  } else if (rmdir(path.c_str()) == 0 || errno == ENOENT) {
    return true;
  } else if ((errno == ENOTEMPTY || errno == EEXIST) && rename(path.c_str(), (path + ".set-aside").c_str()) == 0) {
    return true;
  }
  error = "cannot replace the lock file " + path + ", which is not a file the lock can be kept in: " + Reason(errno);
  return false;
}

}  // namespace

ExclusiveFileLock::~ExclusiveFileLock() { Unlock(); }

ExclusiveFileLock::Outcome ExclusiveFileLock::TryLock(const std::string& path,
                                                      const std::function<bool()>& holder_alive, std::string& error) {
  Unlock();
  // A copy that starts or ends at the same moment may change what lies at the path
  // between two steps: each change costs a round, and a few rounds are plenty.
  for (int round = 0; round < 16; ++round) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat there {};
    if (fd < 0) {
      const int open_error = errno;
      if (open_error == EINTR) continue;
      if (open_error == ENOENT || open_error == ENOTDIR) {
        error = "cannot create the lock file " + path + ": its folder does not exist";
        return Outcome::Failed;
      }
      if (lstat(path.c_str(), &there) != 0) {  // nothing there: the folder refuses a file
        error = "cannot create the lock file " + path + ": " +
                (open_error == EACCES ? std::string("permission denied") : Reason(open_error));
        return Outcome::Failed;
      }
      // The user's own file, closed to the user: opened to the user again, it keeps the
      // lock of a holder that has it open.
      if (S_ISREG(there.st_mode) && there.st_uid == geteuid() && (there.st_mode & 0600) != 0600 &&
          chmod(path.c_str(), 0600) == 0) {
        continue;
      }
    } else {
      if (fstat(fd, &there) != 0) {
        error = "cannot read the lock file " + path + ": " + Reason(errno);
        close(fd);
        return Outcome::Failed;
      }
      if (S_ISREG(there.st_mode)) {
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
          const int lock_error = errno;
          close(fd);
          if (lock_error == EWOULDBLOCK) return Outcome::HeldByAnother;
          if (lock_error == EINTR) continue;
          error = "cannot lock the file " + path + ": " + Reason(lock_error);
          return Outcome::Failed;
        }
        // An ending copy removes its file before it lets go: a lock on a file that is no
        // longer at the path is worth nothing.
        struct stat now {};
        if (stat(path.c_str(), &now) != 0 || !SameFile(now, there)) {
          close(fd);
          continue;
        }
        // What the file says is for a person to read; no start ever believes it.
        const std::string pid = std::to_string(getpid()) + "\n";
        if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
          // a full disk: the lock holds all the same
        }
        fd_ = fd;
        path_ = path;
        return Outcome::Taken;
      }
      close(fd);  // a pipe or a device: no lock lives there
    }
    // Something that cannot hold the lock: it is in the way unless a live copy answers.
    if (holder_alive && holder_alive()) return Outcome::HeldByAnother;
    if (!Replace(path, there, error)) return Outcome::Failed;
  }
  error = "cannot take the lock file " + path + ": it keeps changing";
  return Outcome::Failed;
}

void ExclusiveFileLock::Unlock() {
  if (fd_ < 0) return;
  // Removed only while it is still ours; a later start then finds the path free.
  struct stat ours {};
  struct stat there {};
  if (fstat(fd_, &ours) == 0 && lstat(path_.c_str(), &there) == 0 && SameFile(ours, there)) unlink(path_.c_str());
  close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace tarvelo
