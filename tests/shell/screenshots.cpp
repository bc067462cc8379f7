// Writes pictures of the shell's windows as PNG files into a folder, for a person to look
// at: shell_screenshots <folder>. Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>

#include <cstdio>

#include "app/bout.h"
#include "app/form2.h"
#include "app/help_tips.h"
#include "app/shell_pictures.h"
#include "app/tool7.h"

using namespace tarvelo;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: shell_screenshots <folder>\n");
    return 64;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const ResourceSet& resources = EmbeddedResources();
  bool ok = true;
  auto save = [&](QWidget& w, const char* name) { ok &= w.grab().save(out.filePath(name)); };

  Tsplash splash(resources);
  splash.ShowNow();
  save(splash, "splash.png");

  Tubout about(resources);
  about.ShowCentred();
  save(about, "about.png");

  Ttip7 tip([] { return true; }, resources);
  tip.Label2->setText(QString::fromUtf8("Показва предишната дума в списъка."));
  tip.show();
  save(tip, "tip.png");
  QPixmap big = tip.grab().scaled(tip.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation);
  ok &= big.save(out.filePath("tip-x4.png"));

  QPixmap flags(4 * 40, 40);
  flags.fill(Qt::lightGray);
  {
    QPainter painter(&flags);
    int x = 4;
    for (MenuLanguage language : kMenuLanguages) {
      painter.drawPixmap(x, 4, RenderPicture(resources, FlagPicture(language), QSize(32, 32)));
      x += 40;
    }
  }
  ok &= flags.save(out.filePath("flags.png"));
  return ok ? 0 : 1;
}
