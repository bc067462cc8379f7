#include "clipboard/ui/clipboard_popup.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "platform/qt/fonts.h"
#include "platform/resources.h"

namespace tarvelo {

QtPopupTimer::QtPopupTimer() {
  timer_.setInterval(kPopupTickMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (on_tick) on_tick();
  });
}

namespace {

// The parts of the 160 × 101 picture that keep their size when the popup grows: the left
// border column and the right 30 columns (the corner picture), the top 36 rows (band,
// headword and rule) and the bottom border row. The rest stretches.
constexpr int kFixedLeft = 1, kFixedRight = 30, kFixedTop = 36, kFixedBottom = 1;

// The three spans of one side: fixed start, stretching middle, fixed end.
struct Spans {
  qreal from[4];  // in the picture
  qreal to[4];    // in the popup
};
Spans SplitSide(int picture, int popup, int fixed_start, int fixed_end) {
  return {{0, qreal(fixed_start), qreal(picture - fixed_end), qreal(picture)},
          {0, qreal(fixed_start), qreal(popup - fixed_end), qreal(popup)}};
}

}  // namespace

QPixmap PopupBackground(QSize size) {
  size = size.expandedTo(QSize(kPopupWidth, kPopupHeight));
  QPixmap pixmap(size);
  pixmap.fill(QColor(255, 255, 230));
  QPainter painter(&pixmap);
  if (const auto svg = EmbeddedResources().Find("PICTURE", "POPUP")) {
    QSvgRenderer renderer(QByteArray(svg->data(), static_cast<qsizetype>(svg->size())));
    if (renderer.isValid()) {
      const Spans across = SplitSide(kPopupWidth, size.width(), kFixedLeft, kFixedRight);
      const Spans down = SplitSide(kPopupHeight, size.height(), kFixedTop, kFixedBottom);
      for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
          const QRectF from(QPointF(across.from[col], down.from[row]), QPointF(across.from[col + 1], down.from[row + 1]));
          const QRectF to(QPointF(across.to[col], down.to[row]), QPointF(across.to[col + 1], down.to[row + 1]));
          painter.save();
          painter.setClipRect(to);
          renderer.setViewBox(from);
          renderer.render(&painter, to);
          painter.restore();
        }
      }
      return pixmap;
    }
  }
  painter.setPen(QColor(0, 0, 192));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return pixmap;
}

// A tool-tip window: no frame, no task bar button, above the other windows, and the
// window system never gives it the focus.
TForm1::TForm1(std::unique_ptr<PopupTimer> timer)
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      timer_(timer ? std::move(timer) : std::make_unique<QtPopupTimer>()),
      background_(PopupBackground()) {
  setObjectName("Form1");
  setWindowTitle("popup");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFont(LabelFont(13, true));
  Label1->setStyleSheet("color: black; background: transparent;");

  lab1 = new QLabel(this);
  lab1->setObjectName("lab1");
  lab1->setFont(LabelFont(11));
  lab1->setWordWrap(true);
  lab1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lab1->setStyleSheet("color: black; background: transparent;");

  for (QLabel* label : {Label1, lab1}) {
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
  }

  Resize(QSize(kPopupWidth, kPopupHeight));

  timer_->on_tick = [this] { Timer1Timer(); };
  timer_->Start();
}

TForm1::~TForm1() { timer_->on_tick = nullptr; }

void TForm1::Resize(QSize size) {
  setFixedSize(size);
  Label1->setGeometry(kPopupHeadwordLeft, kPopupHeadwordTop, size.width() - kPopupTextMargins, kPopupHeadwordHeight);
  lab1->setGeometry(kPopupTextLeft, kPopupTextTop, size.width() - kPopupTextMargins,
                    size.height() - kPopupTextTop - kPopupBottomMargin);
  if (background_.size() != size) background_ = PopupBackground(size);
}

void TForm1::ShowEntry(const QString& headword, const QString& translation) {
  ticks_.Shown();
  timer_->Start();
  Label1->setText(headword);
  lab1->setText(translation);

  const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, kPopupWidth * 3, kPopupHeight * 3);
  const ScreenRect available{area.x(), area.y(), area.width(), area.height()};
  const ScreenSize size = PopupSize(available, QFontMetrics(Label1->font()).horizontalAdvance(headword),
                                    [this](int width) { return lab1->heightForWidth(width); });
  Resize(QSize(size.width, size.height));
  const ScreenPoint place = PopupPosition(available, size);
  move(place.x, place.y);
  show();
  raise();
}

void TForm1::Timer1Timer() {
  const bool pointer_over = isVisible() && frameGeometry().contains(QCursor::pos());
  if (ticks_.Tick(pointer_over)) {
    hide();
    timer_->Stop();
    Label1->clear();
    lab1->clear();
  }
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

}  // namespace tarvelo
