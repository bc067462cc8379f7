#include "platform/qt/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tarvelo {
namespace {

// Watches the paint events of every widget for the first one inside the window it looks
// for, then posts `then` and removes itself. A watch that goes first runs ahead of the
// other work posted at the same paint.
class FirstPaintWatch final : public QObject {
 public:
  enum class Order { AmongOthers, First };

  FirstPaintWatch(std::function<bool(const QWidget&)> is_window, std::function<void()> then, QObject* parent,
                  Order order = Order::AmongOthers)
      : QObject(parent), is_window_(std::move(is_window)), then_(std::move(then)), order_(order) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window == nullptr || !is_window_(*window)) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    if (order_ == Order::First) {
      QCoreApplication::postEvent(this, new QEvent(kRunEvent), Qt::HighEventPriority);
    } else {
      QTimer::singleShot(0, this, &FirstPaintWatch::Run);
    }
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != kRunEvent) return QObject::event(event);
    Run();
    return true;
  }

  void Run() {
    if (!then_) return;  // the paint and the latest time both came
    QCoreApplication::instance()->removeEventFilter(this);
    const std::function<void()> then = std::move(then_);
    then_ = nullptr;
    deleteLater();
    then();
  }

 private:
  static constexpr QEvent::Type kRunEvent = QEvent::Type(QEvent::User + 0x7A1);

  std::function<bool(const QWidget&)> is_window_;
  std::function<void()> then_;
  Order order_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then) {
  const QWidget* wanted = &window;
  auto* watch = new FirstPaintWatch([wanted](const QWidget& w) { return &w == wanted; }, std::move(then), &window);
  QTimer::singleShot(1000, watch, &FirstPaintWatch::Run);
}

void ExitOnFirstPaintIfAsked(const QString& window_name) {
  if (std::getenv("TARVELO_EXIT_ON_FIRST_PAINT") == nullptr) return;
  new FirstPaintWatch([window_name](const QWidget& w) { return w.objectName() == window_name; },
                      [] {
                        std::fflush(nullptr);
                        std::_Exit(0);
                      },
                      // The end of the first paint, not the work that waits for it.
                      QCoreApplication::instance(), FirstPaintWatch::Order::First);
}

}  // namespace tarvelo
