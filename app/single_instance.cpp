#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace tarvelo {

QString SingleInstanceLock::DefaultPath() {
  QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return QDir(dir).filePath(QStringLiteral("tarvelo-single-instance"));
}

SingleInstanceLock::SingleInstanceLock() = default;

SingleInstanceLock::~SingleInstanceLock() { Release(); }

bool SingleInstanceLock::TryAcquire(const QString& path) {
  Release();
  auto lock = std::make_unique<QLockFile>(path);
  // Only a dead holder makes a lock stale, never its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  lock_ = std::move(lock);
  return true;
}

bool SingleInstanceLock::Held() const { return lock_ && lock_->isLocked(); }

void SingleInstanceLock::Release() {
  if (lock_) lock_->unlock();
  lock_.reset();
}

}  // namespace tarvelo
