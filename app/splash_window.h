#pragma once
// The splash window Tsplash: a borderless 450 × 311 picture with "LOADING...", shown by
// the program entry while the main window loads the dictionary. Its creation makes the
// label font "Lumetra" known to the program (label_font.h) before any other window exists.

#include <QWidget>

#include "platform/resources.h"

class QLabel;

namespace tarvelo {

class Tsplash : public QWidget {
  Q_OBJECT

 public:
  explicit Tsplash(const ResourceSet& resources, QWidget* parent = nullptr);

  // Shows the window centred on the screen and paints it at once.
  void ShowNow();

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;

 private:
  void FormCreate(const ResourceSet& resources);
};

}  // namespace tarvelo
