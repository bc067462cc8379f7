#include "app/shell_pictures.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

namespace tarvelo {

QPixmap RenderPicture(const ResourceSet& resources, std::string_view name, QSize size) {
  const auto bytes = resources.Find("PICTURE", name);
  if (!bytes) return {};
  QSvgRenderer renderer(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
  if (!renderer.isValid()) return {};
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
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
