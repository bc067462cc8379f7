#include "app/image_list.h"

#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

#include "platform/qt/svg_pixmap.h"

namespace tarvelo {
namespace {

// An icon engine that draws an SVG document at the size and scale asked for.
class SvgDataEngine final : public QIconEngine {
 public:
  explicit SvgDataEngine(QByteArray svg) : svg_(std::move(svg)), renderer_(std::make_shared<QSvgRenderer>(svg_)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    renderer_->render(painter, rect);
    painter->setOpacity(1.0);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // Drawn once per size, mode and scale; a button repaints its icon often.
    const QString key = QStringLiteral("%1x%2/%3/%4").arg(size.width()).arg(size.height()).arg(int(mode)).arg(scale);
    if (const auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
    QPixmap pm(size * scale);
    pm.fill(Qt::transparent);
    {
      QPainter p(&pm);
      p.setRenderHint(QPainter::Antialiasing);
      paint(&p, QRect(QPoint(0, 0), pm.size()), mode, state);
    }
    pm.setDevicePixelRatio(scale);
    if (cache_.size() > 32) cache_.clear();
    cache_.insert(key, pm);
    return pm;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new SvgDataEngine(svg_); }
  QString key() const override { return QStringLiteral("tarvelo-svg"); }
  bool isValid() { return renderer_->isValid(); }

 private:
  QByteArray svg_;
  std::shared_ptr<QSvgRenderer> renderer_;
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

QIcon MenuImage(const ResourceSet& resources, int index) { return SvgIcon(resources, MenuImageName(index)); }

QIcon SvgIcon(const ResourceSet& resources, std::string_view name) {
  if (name.empty()) return {};
  const auto bytes = resources.Find("PICTURE", name);
  if (!bytes) return {};
  auto* engine = new SvgDataEngine(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
  if (!engine->isValid()) {
    delete engine;
    return {};
  }
  return QIcon(engine);
}

QIcon ToolImage(const ResourceSet& resources, int index) {
  QIcon icon = SvgIcon(resources, ToolImageName(index));
  return icon.isNull() ? StandIn(index) : icon;
}

QPixmap BannerPicture(const ResourceSet& resources, QSize size, qreal device_pixel_ratio) {
  const auto bytes = resources.Find("PICTURE", "BANNER");
  if (!bytes) return {};
  return SvgPixmap(*bytes, size, SvgFit::HeightLeftAligned, device_pixel_ratio);
}

QIcon ProgramIcon(const ResourceSet& resources) { return SvgIcon(resources, "APPICON"); }

}  // namespace tarvelo
