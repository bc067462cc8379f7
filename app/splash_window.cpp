/*
 * Builds a frameless splash window: a fixed 450×311 picture with a bold "LOADING..." label on it,
 * after installing the label fonts. ShowNow centres it and paints it at once.
 */
#include "app/splash_window.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

#include "app/label_font.h"
#include "app/shell_pictures.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/window_placement.h"

namespace tarvelo {

Tsplash::Tsplash(const ResourceSet& resources, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("splash");
  // Clicks pass through to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(450, 311);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 450, 311);
  // Drawn at the application's pixel ratio so it stays sharp on dense screens.
  Image1->setPixmap(PicturePixmap(resources, kSplashPicture, QSize(450, 311), qApp->devicePixelRatio()));

  Label1 = new QLabel("LOADING...", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(312, 192, 70, 13);
  Label1->setFont(PixelFont("Verdana", 11, true));
  Label1->setAttribute(Qt::WA_TranslucentBackground);

  FormCreate(resources);
}

void Tsplash::FormCreate(const ResourceSet& resources) {
  // The results do not matter here: without a font, labels use a substitute.
  InstallLabelFont(resources);
  InstallCarriedFont(resources, kBoldVerdanaStandInFont);  // Label1's bold Verdana
}

void Tsplash::ShowNow() {
  CentreOnScreen(*this);
  show();
  repaint();
  // Runs pending paint events now, leaving user input queued, so the splash appears without
  // waiting for the event loop.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tarvelo
