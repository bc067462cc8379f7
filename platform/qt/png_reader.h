#pragma once
// PNG pictures read with Qt's own PNG reader. A plain QImage or QIcon load first loads
// every image-format plugin to ask whether it wants the file; these reads do not.

#include <QImage>
#include <QString>

#include <string_view>

namespace tarvelo {

// The picture in `png`, or a null image when the bytes are not a PNG picture.
QImage ReadPng(std::string_view png);

// The PNG picture in the file (or Qt resource) `path`, or a null image.
QImage ReadPngFile(const QString& path);

}  // namespace tarvelo
