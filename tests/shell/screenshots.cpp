// Writes pictures of the shell's windows as PNG files into a folder, for a person to look
// at: shell_screenshots <folder>. Run it with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include <cstdio>

#include "app/about_box.h"
#include "app/help_tip_window.h"
#include "app/help_tips.h"
#include "app/image_list.h"
#include "app/main_window.h"
#include "app/shell_pictures.h"
#include "app/splash_window.h"
#include "clipboard/ui/clipboard_popup.h"
#include "numbers/ui/number_speller_dialog.h"
#include "platform/qt/pictures.h"
#include "platform/qt/spoken_words.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

// Each save's result is and-ed into ok, so the program exits with 1 if any picture failed to be
// written and with 0 otherwise. A wrong argument count exits with 64 before anything is drawn.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: shell_screenshots <folder>\n");
    return 64;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const ResourceSet& resources = EmbeddedResources();
  bool ok = true;
  // grab renders the widget into a pixmap, and save chooses PNG from the file's .png ending.
  auto save = [&](QWidget& w, const char* name) { ok &= w.grab().save(out.filePath(name)); };

  Tsplash splash(resources);
  splash.ShowNow();
  save(splash, "splash.png");

  // Made with new because close frees it.
  auto* about = new Tubout(resources);
  about->ShowCentred();
  save(*about, "about.png");
  about->close();  // and freed
  splash.close();

  // The callback always answers true, so this tip acts as if help mode were on.
  Ttip7 tip([] { return true; }, resources);
  tip.Label2->setText(QString::fromUtf8("Показва предишната дума в списъка."));
  tip.show();
  save(tip, "tip.png");
  // Scaled four times with no smoothing, so single pixels stay sharp. For example, a 120 by 30 tip
  // becomes 480 by 120.
  QPixmap big = tip.grab().scaled(tip.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation);
  ok &= big.save(out.filePath("tip-x4.png"));
  tip.hide();

  // Four 40-pixel cells, one for each menu language. Each flag is drawn at 32 by 32, 4 pixels in
  // from the left and top of its cell.
  QPixmap flags(4 * 40, 40);
  flags.fill(Qt::lightGray);
  {
    QPainter painter(&flags);
    int x = 4;
    for (MenuLanguage language : kMenuLanguages) {
      painter.drawPixmap(x, 4, PicturePixmap(resources, FlagPicture(language), QSize(32, 32)));
      x += 40;
    }
  }
  ok &= flags.save(out.filePath("flags.png"));
  // The popup's background at sizes a popup takes, and the number speller.
  for (const QSize size : {QSize(160, 101), QSize(220, 101), QSize(300, 140), QSize(420, 260)}) {
    // Each background is drawn for the application's device pixel ratio and saved under its
    // logical size.
    ok &= PopupBackground(size, qApp->devicePixelRatio())
              .save(out.filePath(QString("popup-%1x%2.png").arg(size.width()).arg(size.height())));
  }
  {
    TSayaar speller;
    speller.show();
    // Waits until the dialog is on screen, so the grab has something to show.
    ok &= QTest::qWaitForWindowExposed(&speller);
    save(speller, "number-speller.png");
  }
  // Every tool-bar image and the speaker at the sizes the windows ask for, and between them.
  {
    // Rows are the seven sizes and columns the 21 images: index 0 is the speaker and 1 to 20 are
    // the tool images, each in a 52-pixel cell with a 2-pixel margin. For example, index 3 at side
    // 24 (row 4) lands at (158, 210).
    const int sides[] = {14, 16, 18, 20, 24, 32, 48};
    QPixmap sheet(21 * 52, 7 * 52);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    for (int row = 0; row < 7; ++row) {
      const QSize side(sides[row], sides[row]);
      for (int index = 0; index <= 20; ++index) {
        const QIcon icon = index == 0 ? SpeakerIcon(resources) : ToolImage(resources, index);
        painter.drawPixmap(index * 52 + 2, row * 52 + 2, icon.pixmap(side));
      }
    }
    // The painter must be ended before the pixmap is saved.
    painter.end();
    ok &= sheet.save(out.filePath("icons.png"));
  }
  // The main window in each language, with its help menu and language submenu beside it,
  // and a help tip over the translation.
  {
    // The lock file goes into the output folder.
    TKarpuz karpuz(resources, out.filePath("lock"));
    Ttip7 tip7([] { return Karpuz() && Karpuz()->InHelpMode(); }, resources);
    ok &= QTest::qWaitForWindowExposed(&karpuz);
    const struct {
      const char* name;
      const char* action;  // the command's name
    } languages[] = {{"en", "english"}, {"bg", "bulgarian"}, {"de", "german"}, {"tr", "turkce"}};
    for (const auto& language : languages) {
      testing::Command(karpuz, language.action)->trigger();
      // Lets the language switch take effect before the menus are sized and grabbed.
      QApplication::processEvents();
      // {2} is the third menu on the bar and {0, 0} the first item of the first menu, whose
      // submenu lists the languages.
      QMenu* help = karpuz.MenuItemAt({2})->menu();
      QMenu* submenu = karpuz.MenuItemAt({0, 0})->menu();
      // Sizes each menu to its current captions, since neither has been shown on screen.
      help->adjustSize();
      submenu->adjustSize();
      const QPixmap main = karpuz.grab();
      const QPixmap help_shot = help->grab();
      const QPixmap sub_shot = submenu->grab();
      // The three shots sit side by side with 8-pixel gaps, the two menus 20 pixels down, on a
      // sheet as tall as the tallest shot.
      QPixmap sheet(main.width() + help_shot.width() + sub_shot.width() + 16,
                    std::max({main.height(), help_shot.height(), sub_shot.height()}));
      sheet.fill(Qt::white);
      QPainter painter(&sheet);
      painter.drawPixmap(0, 0, main);
      painter.drawPixmap(main.width() + 8, 20, help_shot);
      painter.drawPixmap(main.width() + help_shot.width() + 16, 20, sub_shot);
      painter.end();
      ok &= sheet.save(out.filePath(QString("main-%1.png").arg(language.name)));
    }
    testing::Command(karpuz, "whatsthis")->trigger();  // the menu item
    QApplication::processEvents();
    const QPoint at(60, 40);
    QTest::mouseMove(testing::Ui(karpuz).Panel3, at);
    QApplication::processEvents();
    // ok also becomes false if no tip appeared over Panel3.
    ok &= tip7.isVisible();
    QPixmap with_tip = karpuz.grab();
    QPainter painter(&with_tip);
    // The tip is its own window, so it is painted onto the grab at its screen position minus the
    // main window's position.
    painter.drawPixmap(tip7.pos() - karpuz.geometry().topLeft(), tip7.grab());
    painter.setPen(Qt::red);
    // A red cross marks where the pointer was, mapped into main-window coordinates.
    const QPoint pointer = testing::Ui(karpuz).Panel3->mapTo(&karpuz, at);
    painter.drawLine(pointer - QPoint(5, 0), pointer + QPoint(5, 0));
    painter.drawLine(pointer - QPoint(0, 5), pointer + QPoint(0, 5));
    painter.end();
    ok &= with_tip.save(out.filePath("main-tip.png"));
  }
  return ok ? 0 : 1;
}
