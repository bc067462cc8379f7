// The floor of the start-up benchmark: a bare Qt Widgets window with one label, started
// and measured the same way as the program (startup_pair.py).
#include <QApplication>
#include <QLabel>

#include "platform/qt/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Tarvelo");
  label.setObjectName("bare");
  label.resize(589, 364);
  tarvelo::ExitOnFirstPaintIfAsked("bare");
  label.show();
  return QApplication::exec();
}
