/*
 * Keeps, for this run only, the folder last saved into; SaveFolder uses it while it is still a
 * directory, else the documents folder, else home.
 */
#include "platform/qt/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {
namespace {

// Function-local static, empty until the first RememberSaveFolder.
QString& LastFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString SaveFolder() {
  if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberSaveFolder(const QString& file) {
  if (!file.isEmpty()) LastFolder() = QFileInfo(file).absolutePath();
}

}  // namespace tarvelo
