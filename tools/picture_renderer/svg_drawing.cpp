/*
 * Renders SVG bytes with QSvgRenderer onto a transparent pixmap sized in physical pixels. The
 * pixmap is then tagged with the device pixel ratio, so it lays out at `size`. An empty input, an
 * empty size or an SVG the renderer rejects gives a null pixmap.
 */
#include "tools/picture_renderer/svg_drawing.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

namespace tarvelo {

QPixmap SvgPixmap(std::string_view svg, QSize size, SvgFit fit, qreal device_pixel_ratio) {
  if (svg.empty() || size.isEmpty()) return {};
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  if (!renderer.isValid()) return {};
  // For example, 16x16 at a ratio of 2 makes a 32x32 pixmap.
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  {
    // The painter lives in its own block, so painting ends before the ratio is set and the pixmap
    // is returned.
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF target(pixmap.rect());
    if (fit == SvgFit::HeightLeftAligned) {
      const QSizeF natural = renderer.defaultSize();
      // With a natural size of 40x20 and a pixmap height of 32, the scale is 1.6 and the picture
      // is drawn 64 wide from the left edge. A zero natural height keeps the natural width.
      const qreal scale = natural.height() > 0 ? target.height() / natural.height() : 1.0;
      target.setWidth(natural.width() * scale);
    }
    renderer.render(&painter, target);
  }
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  return pixmap;
}

}  // namespace tarvelo
