#pragma once
// Pictures carried as SVG, drawn into a pixmap of a given size. The sizes the windows
// show at start-up are also drawn at build time (tools/picture_renderer) and carried as
// PNG resources, so that a start does not parse SVG for them.

#include <QPixmap>
#include <QSize>

#include <string>
#include <string_view>

#include "platform/resources.h"

namespace tarvelo {

enum class SvgFit {
  Stretch,             // the picture fills the whole pixmap
  HeightLeftAligned,   // scaled to the pixmap's height, proportions kept, against the left edge
};

// A transparent pixmap of `size` (in device-independent pixels) with the picture drawn
// in it, or a null pixmap when `svg` is not a picture.
QPixmap SvgPixmap(std::string_view svg, QSize size, SvgFit fit = SvgFit::Stretch,
                  qreal device_pixel_ratio = 1.0);

// The resource name of picture `name` drawn ahead at `pixels` (type "PNG"): "NAME@WxH".
std::string PrerenderedName(std::string_view name, QSize pixels);

// The picture resource `name` (type "PICTURE") at a logical size and pixel ratio: the PNG
// drawn at build time for that pixel size when the resources carry one, otherwise the SVG
// drawn now with `fit`. A null pixmap when neither is there.
QPixmap PicturePixmap(const ResourceSet& resources, std::string_view name, QSize size,
                      SvgFit fit = SvgFit::Stretch, qreal device_pixel_ratio = 1.0);

}  // namespace tarvelo
