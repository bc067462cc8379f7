#include "app/image_list.h"

#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QVersionNumber>

#include <string>

#include "platform/qt/pictures.h"

namespace tarvelo {
namespace {

// An icon engine for a picture resource: each size, mode and scale is drawn once, from the
// PNG drawn at build time for that pixel size, else scaled from the nearest larger one.
class PictureEngine final : public QIconEngine {
 public:
  PictureEngine(const ResourceSet& resources, std::string name) : resources_(resources), name_(std::move(name)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, Drawn(rect.size(), mode, scale));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override { return Drawn(size, mode, 1.0); }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // Qt before 6.8 asks with the size in device pixels, later with the logical size.
    static const bool asks_in_pixels = QLibraryInfo::version() < QVersionNumber(6, 8);
    if (asks_in_pixels && scale > 0) return Drawn((QSizeF(size) / scale).toSize(), mode, scale);
    return Drawn(size, mode, scale);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new PictureEngine(resources_, name_); }
  QString key() const override { return QStringLiteral("tarvelo-picture"); }

 private:
  // The picture at a logical size and scale.
  QPixmap Drawn(QSize size, QIcon::Mode mode, qreal scale) {
    // A button repaints its icon often.
    const QString key = QStringLiteral("%1x%2/%3/%4").arg(size.width()).arg(size.height()).arg(int(mode)).arg(scale);
    if (const auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
    QPixmap pm = PicturePixmap(resources_, name_, size, scale);
    if (mode == QIcon::Disabled && !pm.isNull()) {
      QPixmap faded(pm.size());
      faded.fill(Qt::transparent);
      faded.setDevicePixelRatio(pm.devicePixelRatio());  // before painting: the whole picture, not its corner
      {
        QPainter p(&faded);
        p.setOpacity(0.35);
        p.drawPixmap(0, 0, pm);
      }
      pm = faded;
    }
    if (cache_.size() > 32) cache_.clear();
    cache_.insert(key, pm);
    return pm;
  }

  const ResourceSet& resources_;
  std::string name_;
  QHash<QString, QPixmap> cache_;
};

// A stand-in for a missing picture: the language of a flag, or the index, on a grey square.
QIcon StandIn(int index) {
  QString label = QString::number(index);
  switch (index) {
    case 5: label = "BG"; break;
    case 6: label = "DE"; break;
    case 9: label = "EN"; break;
    case 10: label = "TR"; break;
    default: break;
  }
  QPixmap pm(48, 48);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xDD, 0xDD, 0xDD));
  p.setPen(QColor(0x88, 0x88, 0x88));
  p.drawRoundedRect(QRectF(2, 2, 44, 44), 6, 6);
  QFont f;
  f.setPixelSize(label.size() > 1 ? 20 : 22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0x44, 0x44, 0x44));
  p.drawText(pm.rect(), Qt::AlignCenter, label);
  return QIcon(pm);
}

}  // namespace

std::string_view ToolImageName(int index) {
  switch (index) {
    case 2: return "TOOLINFONONE";
    case 3: return "TOOLINFOOPEN";
    case 4: return "TOOLINFO";
    case 5: return "FLAGBG";
    case 6: return "FLAGDE";
    case 8: return "TOOLCOUNTER";
    case 9: return "FLAGEN";
    case 10: return "FLAGTR";
    case 11: return "TOOLNEXT";
    case 12: return "TOOLPREV";
    case 14: return "TOOLKBWIN";
    case 15: return "TOOLKBTR";
    case 16: return "TOOLHELP";
    case 17: return "TOOLVERBS";
    case 18: return "TOOLKBBDS";
    case 19: return "TOOLTRANSLIT";
    case 20: return "TOOLKBPHON";
    default: return "";
  }
}

std::string_view MenuImageName(int index) {
  switch (index) {
    case 1: return "FLAGBG";
    case 2: return "FLAGEN";
    case 3: return "FLAGTR";
    case 4: return "FLAGDE";
    case 5: return "TOOLINFO";  // about
    case 6: return "MENUEXIT";
    case 7: return "MENULANGUAGE";
    case 8: return "MENUHELP";
    case 9: return "TOOLCOUNTER";
    case 11: return "TOOLHELP";  // what's this
    case 12: return "TOOLVERBS";
    default: return "";
  }
}

QIcon MenuImage(const ResourceSet& resources, int index) { return PictureIcon(resources, MenuImageName(index)); }

QIcon PictureIcon(const ResourceSet& resources, std::string_view name) {
  if (name.empty() || CarriedSizes(resources, name).empty()) return {};
  return QIcon(new PictureEngine(resources, std::string(name)));
}

QIcon ToolImage(const ResourceSet& resources, int index) {
  QIcon icon = PictureIcon(resources, ToolImageName(index));
  return icon.isNull() ? StandIn(index) : icon;
}

QPixmap BannerPicture(const ResourceSet& resources, QSize size, qreal device_pixel_ratio) {
  return PicturePixmap(resources, "BANNER", size, device_pixel_ratio);
}

QIcon ProgramIcon(const ResourceSet& resources) { return PictureIcon(resources, "APPICON"); }

}  // namespace tarvelo
