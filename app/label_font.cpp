#include "app/label_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

namespace tarvelo {

QString InstallLabelFont(const ResourceSet& resources) {
  static QString installed;
  if (!installed.isEmpty()) return installed;
  const auto bytes = resources.Find("FONT", "LMTR");
  if (!bytes) return {};
  // The resource lives as long as the program, so Qt may keep pointing into it.
  const QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
  const int id = QFontDatabase::addApplicationFontFromData(data);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return {};
  installed = families.front();
  return installed;
}

}  // namespace tarvelo
