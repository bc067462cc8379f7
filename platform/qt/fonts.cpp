#include "platform/qt/fonts.h"

namespace tarvelo {

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont LabelFont(int pixels, bool bold) { return PixelFont(QString::fromLatin1(kLabelFontFamily), pixels, bold); }

}  // namespace tarvelo
