// Draws SVG pictures into PNG files at build time (svg_drawing.h), so that the program
// reads pixels instead of parsing SVG:
//   render-pictures IN.svg FIT WxH OUT.png [IN.svg FIT WxH OUT.png ...]
// FIT is "stretch" (the picture fills the size) or "height" (scaled to the height, proportions
// kept, against the left edge).
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <string>

#include "tools/picture_renderer/svg_drawing.h"

namespace {

bool ParseSize(const char* text, QSize& size) {
  int w = 0, h = 0;
  char rest = 0;
  if (std::sscanf(text, "%dx%d%c", &w, &h, &rest) != 2 || w <= 0 || h <= 0) return false;
  size = QSize(w, h);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argc - 1) % 4 != 0) {
    std::fprintf(stderr, "usage: render-pictures IN.svg stretch|height WxH OUT.png [...]\n");
    return 64;
  }
  // Text in a picture needs fonts, hence an application; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (int i = 1; i + 3 < argc; i += 4) {
    const std::string fit_name = argv[i + 1];
    QSize size;
    if ((fit_name != "stretch" && fit_name != "height") || !ParseSize(argv[i + 2], size)) {
      std::fprintf(stderr, "render-pictures: bad fit or size '%s %s'\n", argv[i + 1], argv[i + 2]);
      return 64;
    }
    QFile in(QString::fromLocal8Bit(argv[i]));
    if (!in.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "render-pictures: cannot read %s\n", argv[i]);
      return 1;
    }
    const QByteArray svg = in.readAll();
    const QPixmap pixmap = tarvelo::SvgPixmap(std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())),
                                              size, fit_name == "height" ? tarvelo::SvgFit::HeightLeftAligned
                                                                         : tarvelo::SvgFit::Stretch);
    if (pixmap.isNull()) {
      std::fprintf(stderr, "render-pictures: %s is not a picture\n", argv[i]);
      return 1;
    }
    if (!pixmap.toImage().save(QString::fromLocal8Bit(argv[i + 3]), "PNG")) {
      std::fprintf(stderr, "render-pictures: cannot write %s\n", argv[i + 3]);
      return 1;
    }
  }
  return 0;
}
