#include "app/about_box.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QShortcut>

#include "app/shell_pictures.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/window_placement.h"

namespace tarvelo {
namespace {

QLabel* MakeLabel(QWidget* parent, QRect place, const char* text, int pixels) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(PixelFont("Verdana", pixels));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TranslucentBackground);
  // A click on the text is a click on the picture under it.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

Tubout::Tubout(const ResourceSet& resources, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("ubout");
  setWindowTitle("About");
  // Each box is made for one showing; once closed nothing refers to it any more.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(451, 311);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(1, 0, 450, 311);
  Image1->setPixmap(PicturePixmap(resources, kAboutPicture, QSize(450, 311), qApp->devicePixelRatio()));
  Image1->installEventFilter(this);

  Label2 = MakeLabel(this, QRect(248, 294, 84, 13), "12 March 2005", 11);
  Label2->setObjectName("Label2");
  Label3 = MakeLabel(this, QRect(314, 195, 98, 10), "BG-TR-BG: 7000 / 7300", 8);
  Label3->setObjectName("Label3");

  // Escape closes the box as a click does; the box takes the focus so the key reaches it.
  setFocusPolicy(Qt::StrongFocus);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void Tubout::ShowCentred() {
  CentreOnScreen(*this);
  show();
  activateWindow();
  setFocus();
}

bool Tubout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && (event->type() == QEvent::MouseButtonPress ||
                            event->type() == QEvent::MouseButtonDblClick)) {
    Image1MouseDown();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Tubout::Image1MouseDown() { close(); }

}  // namespace tarvelo
