#include "platform/qt/extension_arrow_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <array>
#include <cstddef>
#include <iterator>

#include "platform/qt/png_reader.h"

namespace tarvelo {
namespace {

// The pictures Qt's common style carries for the two arrows, smallest first.
struct Arrow {
  QStyle::StandardPixmap pixmap;
  const char* stem;
  const char* right_to_left_stem;
  std::array<int, 3> widths;
};

constexpr Arrow kArrows[] = {
    {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h-", "toolbar-ext-h-rtl-", {8, 16, 32}},
    {QStyle::SP_ToolBarVerticalExtensionButton, "toolbar-ext-v-", "toolbar-ext-v-", {5, 10, 20}},
};
static_assert(std::size(kArrows) == 2, "one row of ExtensionArrowStyle::icons_ for each arrow");

// The icon from Qt's pictures, or a null icon when one of them cannot be read.
QIcon ArrowIcon(const Arrow& arrow, bool right_to_left) {
  QIcon icon;
  for (int width : arrow.widths) {
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1%2.png")
                             .arg(QLatin1String(right_to_left ? arrow.right_to_left_stem : arrow.stem))
                             .arg(width);
    const QImage image = ReadPngFile(path);
    if (image.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

ExtensionArrowStyle::ExtensionArrowStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ExtensionArrowStyle::standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                                        const QWidget* widget) const {
  for (std::size_t i = 0; i < std::size(kArrows); ++i) {
    if (kArrows[i].pixmap != pixmap) continue;
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    const bool right_to_left = direction == Qt::RightToLeft;
    QIcon& icon = icons_[i][right_to_left ? 1 : 0];
    if (icon.isNull()) icon = ArrowIcon(kArrows[i], right_to_left);
    if (!icon.isNull()) return icon;
  }
  return QProxyStyle::standardIcon(pixmap, option, widget);
}

void UseExtensionArrowStyle() {
  // A second instance of the application's style; a style that cannot be made by name (a
  // platform's own) is left as it is.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (base != nullptr) QApplication::setStyle(new ExtensionArrowStyle(base));
}

}  // namespace tarvelo
