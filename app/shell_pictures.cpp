/*
 * Names each language's flag picture and draws it as an icon at three sizes.
 */
#include "app/shell_pictures.h"

#include "platform/qt/pictures.h"

namespace tarvelo {

std::string_view FlagPicture(MenuLanguage language) {
  switch (language) {
    case MenuLanguage::Bulgarian: return "FLAGBG";
    case MenuLanguage::English: return "FLAGEN";
    case MenuLanguage::German: return "FLAGDE";
    case MenuLanguage::Turkish: return "FLAGTR";
  }
  // Any other enum value gets the Turkish flag.
  return "FLAGTR";
}

QIcon FlagIcon(const ResourceSet& resources, MenuLanguage language) {
  QIcon icon;
  for (int side : {16, 24, 32}) {
    const QPixmap pixmap = PicturePixmap(resources, FlagPicture(language), QSize(side, side));
    // Sizes that fail to draw are skipped, so the icon can be empty.
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace tarvelo
