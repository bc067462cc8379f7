/*
 * Finds and draws the program's carried pictures. CarriedSizes reads the PNGSIZES list for a name,
 * and SourceSize picks one of those sizes for the wanted pixel size. PicturePixmap then fetches
 * that PNG by its PrerenderedName, reads it with the PNG reader and scales it when its size
 * differs. NinePartStretch stands apart: it resizes any image while keeping its corners unchanged.
 */
#include "platform/qt/pictures.h"

#include <QPainter>

#include <charconv>

#include "platform/qt/png_reader.h"

namespace tarvelo {

// For picture "ok" at 32 by 20 pixels this gives "ok@32x20", which must match the names of the
// carried PNG resources.
std::string PrerenderedName(std::string_view name, QSize pixels) {
  return std::string(name) + '@' + std::to_string(pixels.width()) + 'x' + std::to_string(pixels.height());
}

std::vector<QSize> CarriedSizes(const ResourceSet& resources, std::string_view name) {
  std::vector<QSize> sizes;
  const auto list = resources.Find("PNGSIZES", name);
  if (!list) return sizes;
  // "WxH" words separated by spaces; a word that is not one is passed over.
  std::string_view text = *list;
  // Each pass takes the text up to the next space as the word and keeps the rest; with no space
  // left the word is all that remains and the loop ends. Two spaces in a row give an empty word,
  // which from_chars rejects.
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    const char* const end = word.data() + word.size();
    int w = 0, h = 0;
    const auto [after_w, w_error] = std::from_chars(word.data(), end, w);
    // The width must be a number followed by an 'x': "16x16" passes on, while "16" and "x16" are
    // skipped.
    if (w_error != std::errc() || after_w == end || *after_w != 'x') continue;
    const auto [after_h, h_error] = std::from_chars(after_w + 1, end, h);
    // The height must use up the word, so "16x16px" is skipped, and both sides must be positive.
    if (h_error != std::errc() || after_h != end || w <= 0 || h <= 0) continue;
    sizes.emplace_back(w, h);
  }
  return sizes;
}

QSize SourceSize(const std::vector<QSize>& carried, QSize pixels) {
  // Areas are computed in 64 bits so that large sizes cannot overflow int.
  const auto area = [](QSize s) { return qint64(s.width()) * s.height(); };
  QSize covering, largest;
  for (const QSize s : carried) {
    // An exact match ends the search at once.
    if (s == pixels) return s;
    if (s.width() >= pixels.width() && s.height() >= pixels.height() &&
        (covering.isEmpty() || area(s) < area(covering))) {
      covering = s;
    }
    if (largest.isEmpty() || area(s) > area(largest)) largest = s;
  }
  // Wanting 24x24 from 16x16, 32x32 and 48x48 gives 32x32, the smallest that covers it; wanting
  // 64x64 nothing covers, so 48x48, the largest, is returned.
  return covering.isEmpty() ? largest : covering;
}

QPixmap PicturePixmap(const ResourceSet& resources, std::string_view name, QSize size,
                      qreal device_pixel_ratio) {
  if (size.isEmpty()) return {};
  // The backing size in device pixels; QSize times qreal rounds each side, so 16x16 at ratio 1.5
  // asks for 24x24.
  const QSize pixels = size * device_pixel_ratio;
  const QSize source = SourceSize(CarriedSizes(resources, name), pixels);
  // Empty only when no sizes are listed, that is, when the picture is not carried.
  if (source.isEmpty()) return {};
  const auto png = resources.Find("PNG", PrerenderedName(name, source));
  if (!png) return {};
  QImage image = ReadPng(*png);
  if (image.isNull()) return {};
  if (image.size() != pixels) {
    // The aspect ratio is ignored so that a source of another shape still fills the exact backing
    // size.
    image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QPixmap pixmap = QPixmap::fromImage(std::move(image));
  // With the ratio set, the pixmap paints at `size` in logical units.
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  return pixmap;
}

QImage NinePartStretch(const QImage& picture, QMargins fixed, QSize pixels) {
  // In pixels, whatever the picture's pixel ratio.
  QImage from = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  from.setDevicePixelRatio(1.0);
  QImage to(pixels, QImage::Format_ARGB32_Premultiplied);
  to.fill(Qt::transparent);
  // The three spans of each side: fixed start, stretching middle, fixed end.
  const int from_x[4] = {0, fixed.left(), from.width() - fixed.right(), from.width()};
  const int from_y[4] = {0, fixed.top(), from.height() - fixed.bottom(), from.height()};
  // A 9x9 picture with margins of 3 stretched to 30x12 maps source columns 0–3, 3–6 and 6–9 to
  // 0–3, 3–27 and 27–30.
  const int to_x[4] = {0, fixed.left(), pixels.width() - fixed.right(), pixels.width()};
  const int to_y[4] = {0, fixed.top(), pixels.height() - fixed.bottom(), pixels.height()};
  QPainter painter(&to);
  // Source mode writes each part's pixels as they are, alpha included, instead of blending them
  // over the transparent fill.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) {
      // A QRect built from two corners includes both, hence the minus one on each far edge.
      const QRect source(QPoint(from_x[col], from_y[row]), QPoint(from_x[col + 1] - 1, from_y[row + 1] - 1));
      const QSize target(to_x[col + 1] - to_x[col], to_y[row + 1] - to_y[row]);
      // A zero margin makes an empty part, which is skipped.
      if (source.isEmpty() || target.isEmpty()) continue;
      QImage part = from.copy(source);
      if (part.size() != target) part = part.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      painter.drawImage(to_x[col], to_y[row], part);
    }
  }
  return to;
}

}  // namespace tarvelo
