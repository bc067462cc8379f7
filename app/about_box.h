#pragma once
// The about box Tubout: a borderless picture with the program's date and the sizes of
// the two halves of the dictionary. The main window makes a new one for every "about"
// command; a mouse button pressed on the picture, or Escape, closes that box and frees it.

#include <QWidget>

#include "platform/resources.h"

class QLabel;

namespace tarvelo {

class Tubout : public QWidget {
  Q_OBJECT

 public:
  explicit Tubout(const ResourceSet& resources, QWidget* parent = nullptr);

  // Shows the box centred on the screen, not modally, and gives it the focus.
  void ShowCentred();

  QLabel* Image1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Image1MouseDown();
};

}  // namespace tarvelo
