#include "app/shell_pictures.h"

#include "platform/qt/svg_pixmap.h"

namespace tarvelo {

QPixmap RenderPicture(const ResourceSet& resources, std::string_view name, QSize size) {
  const auto bytes = resources.Find("PICTURE", name);
  if (!bytes) return {};
  return SvgPixmap(*bytes, size);
}

std::string_view FlagPicture(MenuLanguage language) {
  switch (language) {
    case MenuLanguage::Bulgarian: return "FLAGBG";
    case MenuLanguage::English: return "FLAGEN";
    case MenuLanguage::German: return "FLAGDE";
    case MenuLanguage::Turkish: return "FLAGTR";
  }
  return "FLAGTR";
}

QIcon FlagIcon(const ResourceSet& resources, MenuLanguage language) {
  QIcon icon;
  for (int side : {16, 24, 32}) {
    const QPixmap pixmap = RenderPicture(resources, FlagPicture(language), QSize(side, side));
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace tarvelo
