#include "clipboard/ui/clipboard_popup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "platform/resources.h"

namespace tarvelo {

QtPopupTimer::QtPopupTimer() {
  timer_.setInterval(kPopupTickMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (on_tick) on_tick();
  });
}

QPixmap PopupBackground() {
  QPixmap pixmap(kPopupWidth, kPopupHeight);
  pixmap.fill(QColor(255, 255, 230));
  QPainter painter(&pixmap);
  if (const auto svg = EmbeddedResources().Find("PICTURE", "POPUP")) {
    QSvgRenderer renderer(QByteArray(svg->data(), static_cast<qsizetype>(svg->size())));
    if (renderer.isValid()) {
      renderer.render(&painter, QRectF(0, 0, kPopupWidth, kPopupHeight));
      return pixmap;
    }
  }
  painter.setPen(QColor(0, 0, 192));
  painter.drawRect(0, 0, kPopupWidth - 1, kPopupHeight - 1);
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
  setFixedSize(kPopupWidth, kPopupHeight);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(6, 18, 145, 16);
  QFont headword_font("Lumetra");
  headword_font.setPixelSize(13);
  headword_font.setBold(true);
  Label1->setFont(headword_font);
  Label1->setStyleSheet("color: black; background: transparent;");

  lab1 = new QLabel(this);
  lab1->setObjectName("lab1");
  lab1->setGeometry(9, 36, 145, 55);
  QFont translation_font("Lumetra");
  translation_font.setPixelSize(11);
  lab1->setFont(translation_font);
  lab1->setWordWrap(true);
  lab1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lab1->setStyleSheet("color: black; background: transparent;");

  for (QLabel* label : {Label1, lab1}) {
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
  }

  timer_->on_tick = [this] { Timer1Timer(); };
  timer_->Start();
}

TForm1::~TForm1() { timer_->on_tick = nullptr; }

QPoint TForm1::PlaceOn(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  const ScreenPoint p = PopupPosition({area.x(), area.y(), area.width(), area.height()});
  return {p.x, p.y};
}

void TForm1::ShowEntry(const QString& headword, const QString& translation) {
  ticks_.Shown();
  timer_->Start();
  Label1->setText(headword);
  lab1->setText(translation);
  move(PlaceOn(nullptr));
  show();
  raise();
}

void TForm1::Timer1Timer() {
  if (ticks_.Tick()) {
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
