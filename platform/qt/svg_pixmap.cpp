/*
 * Turns picture resources into pixmaps sized in device pixels and tagged with the pixel ratio: a
 * PNG drawn ahead for that exact pixel size when present, else the SVG rendered now.
 */
#include "platform/qt/svg_pixmap.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/png_reader.h"

namespace tarvelo {

QPixmap SvgPixmap(std::string_view svg, QSize size, SvgFit fit, qreal device_pixel_ratio) {
  if (svg.empty() || size.isEmpty()) return {};
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  // An empty SVG or size, or SVG that QSvgRenderer cannot parse, gives a null pixmap before any
  // pixmap is allocated.
  if (!renderer.isValid()) return {};
  QPixmap pixmap(size * device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF target(pixmap.rect());
    if (fit == SvgFit::HeightLeftAligned) {
      const QSizeF natural = renderer.defaultSize();
      // Example: a 20x40 picture in a 64x64 pixmap scales by 1.6 to 32x64 and fills the left half;
      // the rest stays transparent. A zero natural height keeps scale 1.
      const qreal scale = natural.height() > 0 ? target.height() / natural.height() : 1.0;
      target.setWidth(natural.width() * scale);
    }
    renderer.render(&painter, target);
  }
  // Set only after painting, while rect() still spans every device pixel.
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  return pixmap;
}

std::string PrerenderedName(std::string_view name, QSize pixels) {
  return std::string(name) + '@' + std::to_string(pixels.width()) + 'x' + std::to_string(pixels.height());
}

QPixmap PicturePixmap(const ResourceSet& resources, std::string_view name, QSize size, SvgFit fit,
                      qreal device_pixel_ratio) {
  if (size.isEmpty()) return {};
  const QSize pixels = size * device_pixel_ratio;
  // For a 16x16 size at ratio 2 the name looked up is NAME@32x32: device pixels, not logical ones.
  if (const auto png = resources.Find("PNG", PrerenderedName(name, pixels))) {
    QImage image = ReadPng(*png);
    // A decoded image of any other size falls through to drawing the SVG.
    if (image.size() == pixels) {
      QPixmap pixmap = QPixmap::fromImage(std::move(image));
      pixmap.setDevicePixelRatio(device_pixel_ratio);
      return pixmap;
    }
  }
  const auto svg = resources.Find("PICTURE", name);
  if (!svg) return {};
  return SvgPixmap(*svg, size, fit, device_pixel_ratio);
}

}  // namespace tarvelo
