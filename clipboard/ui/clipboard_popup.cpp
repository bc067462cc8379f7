#include "clipboard/ui/clipboard_popup.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"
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
constexpr QMargins kFixed(1, 36, 30, 1);  // left, top, right, bottom

}  // namespace

QPixmap PopupBackground(QSize size, qreal device_pixel_ratio) {
  size = size.expandedTo(QSize(kPopupWidth, kPopupHeight));
  const QSize pixels = size * device_pixel_ratio;
  // The picture drawn for this pixel ratio, or the nearest larger one brought to it.
  const QPixmap picture =
      PicturePixmap(EmbeddedResources(), "POPUP", QSize(kPopupWidth, kPopupHeight), device_pixel_ratio);
  QPixmap pixmap(pixels);
  pixmap.fill(QColor(255, 255, 230));
  QPainter painter(&pixmap);
  if (!picture.isNull()) {
    const QMargins fixed(qRound(kFixed.left() * device_pixel_ratio), qRound(kFixed.top() * device_pixel_ratio),
                         qRound(kFixed.right() * device_pixel_ratio), qRound(kFixed.bottom() * device_pixel_ratio));
    painter.drawImage(0, 0, NinePartStretch(picture.toImage(), fixed, pixels));
    painter.end();
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    return pixmap;
  }
  painter.setPen(QColor(0, 0, 192));
  painter.drawRect(0, 0, pixels.width() - 1, pixels.height() - 1);
  painter.end();
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  return pixmap;
}

// A tool-tip window: no frame, no task bar button, above the other windows, and the
// window system never gives it the focus.
TForm1::TForm1(std::unique_ptr<PopupTimer> timer)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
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

  // In the title band, small and light: the copied form when a suggestion was looked up for it.
  CopiedForm = new QLabel(this);
  CopiedForm->setObjectName("CopiedForm");
  QFont copied_font = LabelFont(10);
  copied_font.setItalic(true);
  CopiedForm->setFont(copied_font);
  CopiedForm->setStyleSheet("color: white; background: transparent;");

  for (QLabel* label : {Label1, lab1, CopiedForm}) {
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
  CopiedForm->setGeometry(kPopupCopiedFormLeft, kPopupCopiedFormTop,
                          size.width() - kPopupCopiedFormLeft - kPopupCopiedFormRight, kPopupCopiedFormHeight);
  Label1->setGeometry(kPopupHeadwordLeft, kPopupHeadwordTop, size.width() - kPopupTextMargins, kPopupHeadwordHeight);
  lab1->setGeometry(kPopupTextLeft, kPopupTextTop, size.width() - kPopupTextMargins,
                    size.height() - kPopupTextTop - kPopupBottomMargin);
  if (background_.deviceIndependentSize() != QSizeF(size) || background_.devicePixelRatio() != devicePixelRatioF()) {
    background_ = PopupBackground(size, devicePixelRatioF());
  }
}

void TForm1::ShowEntry(const QString& headword, const QString& translation, const QString& copied_form) {
  ticks_.Shown();
  timer_->Start();
  CopiedForm->setText(copied_form);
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
    CopiedForm->clear();
  }
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  hide();
  timer_->Stop();
  emit clicked();
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

}  // namespace tarvelo
