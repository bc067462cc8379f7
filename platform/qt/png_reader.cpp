/*
 * Reads PNG bytes or a PNG file through a QImageReader fixed to the png format with format
 * detection off, so no other image plugin is asked; a failed read gives a null image.
 */
#include "platform/qt/png_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

namespace tarvelo {
namespace {

QImage Read(QIODevice* device) {
  QImageReader reader(device, "png");
  reader.setAutoDetectImageFormat(false);
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace

QImage ReadPng(std::string_view png) {
  // fromRawData does not copy, so `png` must outlive the read.
  QByteArray bytes = QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size()));
  QBuffer buffer(&bytes);
  return Read(&buffer);
}

QImage ReadPngFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return Read(&file);
}

}  // namespace tarvelo
