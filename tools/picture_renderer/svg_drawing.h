#pragma once
// SVG pictures drawn into pixmaps: the build draws the program's pictures with this at
// every pixel size the windows ask for (resources/cmake/prerendered.cmake), so that the
// program itself never parses SVG. Only build tools and tests link it.

#include <QPixmap>
#include <QSize>

#include <string_view>

namespace tarvelo {

enum class SvgFit {
  Stretch,             // the picture fills the whole pixmap
  HeightLeftAligned,   // scaled to the pixmap's height, proportions kept, against the left edge
};

// A transparent pixmap of `size` (in device-independent pixels) with the picture drawn
// in it, or a null pixmap when `svg` is not a picture.
QPixmap SvgPixmap(std::string_view svg, QSize size, SvgFit fit = SvgFit::Stretch,
                  qreal device_pixel_ratio = 1.0);

}  // namespace tarvelo
