// Tarvelo: the program entry.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvelo");
  QMainWindow window;
  window.setWindowTitle("Tarvelo");
  window.resize(589, 364);
  window.show();
  return QApplication::exec();
}
