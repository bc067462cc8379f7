#pragma once
// The program's pictures. Their SVG sources are drawn at build time (tools/picture_renderer)
// at every pixel size the windows ask for, at device pixel ratios 1 and 2, and carried as
// PNG resources "NAME@WxH"; the resource PNGSIZES/NAME lists the sizes carried for NAME
// ("16x16 20x20 32x32 40x40"). The program never parses SVG: a size that is not carried
// is scaled from the nearest larger one.

#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QSize>

#include <string>
#include <string_view>
#include <vector>

#include "platform/resources.h"

namespace tarvelo {

// The resource name of picture `name` drawn ahead at `pixels` (type "PNG"): "NAME@WxH".
std::string PrerenderedName(std::string_view name, QSize pixels);

// The pixel sizes carried for picture `name`, as listed; empty when the picture is not carried.
std::vector<QSize> CarriedSizes(const ResourceSet& resources, std::string_view name);

// Of the sizes `carried`, the one to draw `pixels` from: the same size, else the smallest
// that covers it both ways, else the largest. An empty size when nothing is carried.
QSize SourceSize(const std::vector<QSize>& carried, QSize pixels);

// Picture `name` at a logical size and pixel ratio, with a backing of size × ratio pixels:
// the PNG of that pixel size, else the one SourceSize picks scaled smoothly to it. A null
// pixmap when the picture is not carried.
QPixmap PicturePixmap(const ResourceSet& resources, std::string_view name, QSize size,
                      qreal device_pixel_ratio = 1.0);

// `picture` stretched to `pixels` in nine parts: the parts within `fixed` of the picture's
// corners are copied unchanged to the corners, the sides are stretched along their edge and
// the middle both ways. The picture's fixed margins must leave a middle of at least one
// pixel; `pixels` must be at least the fixed margins plus one pixel each way.
QImage NinePartStretch(const QImage& picture, QMargins fixed, QSize pixels);

}  // namespace tarvelo
