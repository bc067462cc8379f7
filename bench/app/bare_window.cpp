// The floor of the start-up and keystroke benchmarks: a bare Qt Widgets window, started
// and measured the same way as the program (startup_pair.py, keystroke_pair.py). With
// --line-edit it holds one focused line edit of the search box's width instead of a label.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

#include "platform/qt/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvelo::ExitOnFirstPaintIfAsked("bare");
  if (argc > 1 && std::strcmp(argv[1], "--line-edit") == 0) {
    QLineEdit edit;
    edit.setObjectName("bare");
    edit.resize(589, 28);
    edit.show();
    edit.setFocus();
    return QApplication::exec();
  }
  QLabel label("Tarvelo");
  label.setObjectName("bare");
  label.resize(589, 364);
  label.show();
  return QApplication::exec();
}
