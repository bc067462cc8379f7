#pragma once
// The clipboard popup TForm1: a small frameless window above the task bar that shows a
// copied word's headword and translation while the main window is hidden, and hides
// itself on the seventh tick of its 500 ms timer, unless the pointer is over it. It
// grows to show a long entry whole and never takes the focus.

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "clipboard/popup_rules.h"

namespace tarvelo {

// The popup's timer. The program uses a QTimer; tests drive the ticks themselves.
class PopupTimer {
 public:
  virtual ~PopupTimer() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  // Called on every tick; set once by the popup.
  std::function<void()> on_tick;
};

// PopupTimer on a QTimer of kPopupTickMilliseconds.
class QtPopupTimer final : public PopupTimer {
 public:
  QtPopupTimer();
  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The timer runs from creation, as it does after every showing; a null timer means
  // the program's QtPopupTimer.
  explicit TForm1(std::unique_ptr<PopupTimer> timer = nullptr);
  ~TForm1() override;

  // Shows the popup with an entry: the count starts again, the labels take the texts,
  // the popup takes the size the entry needs on the screen under the pointer, stands 9
  // pixels from the right edge of that screen's available area and 5 pixels above its
  // bottom, and is shown on top without taking the focus. Showing it again while it is
  // up restarts its life. `copied_form`, when given, is the copied text that was not a
  // headword itself and stands above the headword suggested for it.
  void ShowEntry(const QString& headword, const QString& translation, const QString& copied_form = QString());

  // One tick of Timer1; the seventh since the popup was shown (or since the pointer
  // left it) hides it, empties the labels and stops the timer.
  void Timer1Timer();

  int TickCount() const { return ticks_.TickCount(); }
  PopupTimer& Timer1() { return *timer_; }

  QLabel* Label1 = nullptr;  // headword
  QLabel* lab1 = nullptr;    // translation
  QLabel* CopiedForm = nullptr;  // the copied form a suggestion was looked up for

 signals:
  // A click on the popup, which hides it (the main window opens the whole copied text).
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Gives the popup `size` and lays the labels out in it.
  void Resize(QSize size);

  std::unique_ptr<PopupTimer> timer_;
  PopupTicks ticks_;
  QPixmap background_;
};

// The popup's background picture (POPUP, drawn for 160 × 101) at `size` and the device
// pixel ratio: the band along the top, the rule under the headword and the picture in the
// top right corner keep their size, the paper between them stretches. A plain painted
// card when the picture is missing.
QPixmap PopupBackground(QSize size = QSize(kPopupWidth, kPopupHeight), qreal device_pixel_ratio = 1.0);

}  // namespace tarvelo
