#include "platform/qt/fonts.h"

#include <string_view>

namespace tarvelo {
namespace {

struct FamilyStandIn {
  std::string_view design;
  std::string_view installed;
};

constexpr FamilyStandIn kFamilyStandIns[] = {
    {"Arial", "Liberation Sans"},  // same metrics
    {"Verdana", "DejaVu Sans"},    // the same broad humanist design, near in width
};

}  // namespace

QString InstalledFamily(const QString& design_family) {
  for (const FamilyStandIn& f : kFamilyStandIns) {
    if (design_family.compare(QLatin1String(f.design.data(), static_cast<qsizetype>(f.design.size())),
                              Qt::CaseInsensitive) == 0) {
      return QString::fromLatin1(f.installed.data(), static_cast<qsizetype>(f.installed.size()));
    }
  }
  return design_family;
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(InstalledFamily(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont LabelFont(int pixels, bool bold) { return PixelFont(QString::fromLatin1(kLabelFontFamily), pixels, bold); }

}  // namespace tarvelo
