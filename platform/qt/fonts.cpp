#include "platform/qt/fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace tarvelo {
namespace {

enum class Weight { Any, Bold };

struct FamilyStandIn {
  std::string_view design;
  Weight weight;
  std::string_view installed;
};

// The first row that fits the design family and weight.
constexpr FamilyStandIn kFamilyStandIns[] = {
    {"Arial", Weight::Bold, "Liberation Sans"},  // same metrics
    {"Arial", Weight::Any, "Tarvelo Sans"},      // carried: Liberation Sans, cut down
    {"Verdana", Weight::Bold, "Tarvelo Wide"},   // carried: DejaVu Sans Bold, cut down
    {"Verdana", Weight::Any, "DejaVu Sans"},     // the same broad humanist design, near in width
};

}  // namespace

QString InstalledFamily(const QString& design_family, bool bold) {
  for (const FamilyStandIn& f : kFamilyStandIns) {
    if (f.weight == Weight::Bold && !bold) continue;
    if (design_family.compare(QLatin1String(f.design.data(), static_cast<qsizetype>(f.design.size())),
                              Qt::CaseInsensitive) == 0) {
      return QString::fromLatin1(f.installed.data(), static_cast<qsizetype>(f.installed.size()));
    }
  }
  return design_family;
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(InstalledFamily(family, bold));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont LabelFont(int pixels, bool bold) { return PixelFont(QString::fromLatin1(kLabelFontFamily), pixels, bold); }

QString InstallCarriedFont(const ResourceSet& resources, std::string_view name) {
  static QHash<QString, QString> installed;
  const QString key = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  if (const auto it = installed.constFind(key); it != installed.constEnd()) return *it;
  const auto bytes = resources.Find("FONT", name);
  if (!bytes) return {};
  // The resource lives as long as the program, so Qt may keep pointing into it.
  const QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
  const int id = QFontDatabase::addApplicationFontFromData(data);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return {};
  installed.insert(key, families.front());
  return families.front();
}

}  // namespace tarvelo
