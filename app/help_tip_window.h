#pragma once
// The help tip window Ttip7: a small borderless always-on-top window with a green title
// bar "Помощ / Yardım" and a cream text area, shown beside the pointer while help mode
// is on and the pointer rests on a tipped control of the main window. Created hidden
// once at start-up and reused for every tip.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/resources.h"

class QLabel;
class QFrame;

namespace tarvelo {

class Ttip7 : public QWidget {
  Q_OBJECT

 public:
  // `help_mode` reads the main window's HelpMode.
  explicit Ttip7(std::function<bool()> help_mode, const ResourceSet& resources,
                 QWidget* parent = nullptr);
  ~Ttip7() override;

  // One mouse move at `local` (client coordinates of `control`) with the tip text
  // `text` (Windows-1251 bytes): takes the tip for the control, hides it when the point
  // lies outside the control, and moves the window beside the point. `main_window` gets
  // the focus back after the tip shows. Does nothing with help mode off.
  void Track(QWidget* control, QPoint local, const std::string& text, QWidget* main_window);

  // The control the tip is shown for; null while no control holds it.
  QWidget* Owner() const { return owner_; }

  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();

  std::function<bool()> help_mode_;
  QPointer<QWidget> owner_;
};

// The help tip window of the program, for the main window (the one made last; null
// while there is none).
Ttip7* HelpTipWindow();

}  // namespace tarvelo
