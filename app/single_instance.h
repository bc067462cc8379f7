#pragma once
// The guard that lets one copy of the program run per user: a lock file in the user's
// runtime folder. The lock belongs to the process that holds it, so a copy that crashed
// never locks out later starts.

#include <QString>

#include <memory>

class QLockFile;

namespace tarvelo {

class SingleInstanceLock {
 public:
  // "$XDG_RUNTIME_DIR/tarvelo-single-instance", or the same name in Qt's runtime folder
  // when the variable is not set.
  static QString DefaultPath();

  SingleInstanceLock();
  ~SingleInstanceLock();

  // Takes the lock at `path`; false when another live process holds it (or the folder
  // cannot be written). Nothing else is touched.
  bool TryAcquire(const QString& path);
  bool Held() const;
  // Gives the lock back when it is held.
  void Release();

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace tarvelo
