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
// for, then posts `then` and removes itself.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(std::function<bool(const QWidget&)> is_window, std::function<void()> then, QObject* parent)
      : QObject(parent), is_window_(std::move(is_window)), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window == nullptr || !is_window_(*window)) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, &FirstPaintWatch::Run);
    return false;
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
  std::function<bool(const QWidget&)> is_window_;
  std::function<void()> then_;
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
                      QCoreApplication::instance());
}

}  // namespace tarvelo
