// The popup and the tray icon as widgets, offscreen.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "clipboard/ui/tray_icon.h"
#include "clipboard/ui/clipboard_popup.h"
#include "platform/resources.h"

namespace tarvelo {
namespace {

// A timer that ticks only when the test says so.
class ManualTimer final : public PopupTimer {
 public:
  void Start() override { active_ = true; }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }
  void Fire() {
    // On a stopped timer Fire does nothing, just as a real stopped timer never ticks; on_tick is
    // the callback inherited from PopupTimer.
    if (active_ && on_tick) on_tick();
  }

 private:
  bool active_ = false;
};

// Pictures for a person to look at go to $TARVELO_SHOT_DIR when it is set.
void SaveShot(QWidget& w, const char* name) {
  // When the variable is unset, nothing is written; mkpath creates any missing directories first.
  const QString dir = qEnvironmentVariable("TARVELO_SHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  w.grab().save(dir + "/" + name);
}

}  // namespace

// QtTest runs each private slot as a test, with initTestCase once before the rest.
class PopupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The embedded LMTR font is registered so that label text renders with it; when the resource
    // is absent, the tests go on with the default font.
    if (const auto font = EmbeddedResources().Find("FONT", "LMTR")) {
      QFontDatabase::addApplicationFontFromData(QByteArray(font->data(), static_cast<qsizetype>(font->size())));
    }
  }

  void isASmallFramelessWindowThatNeverTakesTheFocus() {
    TForm1 popup(std::make_unique<ManualTimer>());
    QCOMPARE(popup.size(), QSize(160, 101));
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(popup.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(popup.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(popup.Label1->geometry(), QRect(6, 18, 145, 16));
    QCOMPARE(popup.lab1->geometry(), QRect(9, 36, 145, 55));
    QVERIFY(popup.lab1->wordWrap());
    QVERIFY(!popup.isVisible());

    // Another window is made active first, so the check below shows that showing the popup leaves
    // activation where it was.
    QWidget main;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    popup.ShowEntry(QString::fromUtf8("ev"), QString::fromUtf8("къща, дом"));
    QVERIFY(popup.isVisible());
    // Pending events run before the check, so a late activation would still be caught.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &main);
  }

  void standsAboveTheBottomRightOfTheScreenUnderThePointer() {
    TForm1 popup(std::make_unique<ManualTimer>());
    popup.ShowEntry("ev", "x");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() and bottom() are inclusive, so adding 1 gives the edge; the popup keeps 9
    // pixels from the right and 5 from the bottom.
    QCOMPARE(popup.pos(), QPoint(area.right() + 1 - 9 - 160, area.bottom() + 1 - 5 - 101));
    // A frameless window has no frame offset, so its frame corner is its position.
    QCOMPARE(popup.frameGeometry().topLeft(), popup.pos());
  }

  // A long entry shows whole: the popup grows, still standing at the corner, and the
  // next short entry gets the small popup back.
  void growsToShowALongEntryWhole() {
    TForm1 popup(std::make_unique<ManualTimer>());
    const QString translation = QString::fromUtf8(
        "вярно, правилно, точно; прав, честен, справедлив; истина, правда; направо, право към; "
        "около, приблизително; да, така е");
    popup.ShowEntry(QString::fromUtf8("doğru"), translation);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(popup.height() > 101, qPrintable(QString::number(popup.height())));
    // Each bound is a third of the screen, but never below the small size, as in PopupSize.
    QVERIFY(popup.width() <= std::max(160, area.width() / 3));
    QVERIFY(popup.height() <= std::max(101, area.height() / 3));
    // The translation label's wrapped height at its own width fits inside it, so no line is cut
    // off.
    QVERIFY(popup.lab1->heightForWidth(popup.lab1->width()) <= popup.lab1->height());
    QVERIFY(popup.geometry().bottom() < area.bottom() && popup.geometry().right() < area.right());
    QCOMPARE(popup.pos(), QPoint(area.right() + 1 - 9 - popup.width(), area.bottom() + 1 - 5 - popup.height()));
    SaveShot(popup, "popup-long.png");

    // The next short entry brings back the small size and the label geometry.
    popup.ShowEntry("ev", QString::fromUtf8("дом, къща"));
    QCOMPARE(popup.size(), QSize(160, 101));
    QCOMPARE(popup.lab1->geometry(), QRect(9, 36, 145, 55));
  }

  void showsTheEntryForSevenTicks() {
    auto timer = std::make_unique<ManualTimer>();
    ManualTimer* clock = timer.get();
    TForm1 popup(std::move(timer));
    // The timer is active from construction, before any entry is shown.
    QVERIFY(clock->IsActive());  // runs from creation

    popup.ShowEntry(QString::fromUtf8("ağaç"), QString::fromUtf8("дърво"));
    QCOMPARE(popup.Label1->text(), QString::fromUtf8("ağaç"));
    QCOMPARE(popup.lab1->text(), QString::fromUtf8("дърво"));
    SaveShot(popup, "popup.png");
    for (int tick = 1; tick <= 6; ++tick) {
      clock->Fire();
      QVERIFY2(popup.isVisible(), qPrintable(QString("tick %1").arg(tick)));
      QCOMPARE(popup.TickCount(), tick);
    }
    // The seventh tick hides the popup, stops the timer and empties both labels.
    clock->Fire();
    QVERIFY(!popup.isVisible());
    QVERIFY(!clock->IsActive());
    QVERIFY(popup.Label1->text().isEmpty());
    QVERIFY(popup.lab1->text().isEmpty());

    // Shown again, and again while up: each showing gives it seven ticks from then.
    popup.ShowEntry("ev", "1");
    clock->Fire();
    clock->Fire();
    popup.ShowEntry("kalem", "2");
    // A second ShowEntry, two ticks in, sets the count back to zero, so seven more ticks are
    // needed.
    QCOMPARE(popup.TickCount(), 0);
    for (int tick = 1; tick <= 6; ++tick) clock->Fire();
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.Label1->text(), QString("kalem"));
    clock->Fire();
    QVERIFY(!popup.isVisible());
  }

  void theTicksAfterCreationStopTheTimerWhileHidden() {
    auto timer = std::make_unique<ManualTimer>();
    ManualTimer* clock = timer.get();
    TForm1 popup(std::move(timer));
    // Seven ticks after creation stop the timer even though nothing was ever shown.
    for (int tick = 1; tick <= 7; ++tick) clock->Fire();
    QVERIFY(!clock->IsActive());
    QVERIFY(!popup.isVisible());
  }

  void hasOurBackgroundPicture() {
    QVERIFY(EmbeddedResources().Find("PNG", "POPUP@160x101"));
    const QImage picture = PopupBackground().toImage();
    QCOMPARE(picture.size(), QSize(160, 101));
    // The blue band along the top, the paper below.
    QCOMPARE(picture.pixelColor(80, 6).blue() > 150 && picture.pixelColor(80, 6).red() < 80, true);
    QCOMPARE(picture.pixelColor(80, 60).red() > 200, true);

    // Grown, the band and the rule under the headword keep their place and thickness.
    const QImage grown = PopupBackground(QSize(300, 200)).toImage();
    QCOMPARE(grown.size(), QSize(300, 200));
    const auto blue = [](QColor c) { return c.blue() > 120 && c.red() < 80 && c.green() < 80; };
    QVERIFY(blue(grown.pixelColor(150, 6)));
    QVERIFY(!blue(grown.pixelColor(150, 16)));
    QCOMPARE(grown.pixelColor(150, 35), picture.pixelColor(80, 35));
    QVERIFY(grown.pixelColor(150, 120).red() > 200);
    // Column 299 and row 199 are the last pixels, where the border is drawn.
    QVERIFY(blue(grown.pixelColor(299, 150)) && blue(grown.pixelColor(150, 199)));  // the border

    // On a screen of pixel ratio 2 the picture has twice the pixels in the same place.
    const QPixmap sharp = PopupBackground(QSize(300, 200), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(300, 200));
    const QImage fine = sharp.toImage();
    QCOMPARE(fine.size(), QSize(600, 400));
    QVERIFY(blue(fine.pixelColor(300, 12)));
    QVERIFY(!blue(fine.pixelColor(300, 32)));
    QVERIFY(fine.pixelColor(300, 240).red() > 200);
    QVERIFY(blue(fine.pixelColor(599, 300)) && blue(fine.pixelColor(300, 399)));
  }

  void trayMenuHoldsShowHideAndExit() {
    QWidget main;
    TrayIcon tray(&main);
    const auto actions = tray.levsystray->actions();
    // There are four actions, the separator at index 2.
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0]->text(), QString("Show"));
    QCOMPARE(actions[1]->text(), QString("Hide"));
    QVERIFY(actions[2]->isSeparator());
    QCOMPARE(actions[3]->text(), QString("Exit"));
    QCOMPARE(tray.levsystray->objectName(), QString("levsystray"));
  }

  void withoutATrayHostTheProgramRunsWithoutAnIcon() {
    // The offscreen platform offers no tray, so this test depends on running offscreen.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());  // offscreen has none
    QWidget main;
    TrayIcon tray(&main);
    QApplication::setQuitOnLastWindowClosed(true);
    QVERIFY(!tray.Add());
    QVERIFY(!tray.IsShown());
    // Add turns quitOnLastWindowClosed off even when it fails, so hiding the main window does not
    // end the program.
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    // Calling Remove twice, with no icon ever shown, must be harmless.
    tray.Remove();
    tray.Remove();
    QVERIFY(!TrayIconPicture(&main).isNull());
  }

  void hideAndShowTakeTheWindowAwayAndBringItBack() {
    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    HideToTray(&main);
    QVERIFY(!main.isVisible());
    ShowFromTray(&main);
    QVERIFY(main.isVisible());
    QVERIFY(!main.isMinimized());

    // ShowFromTray also brings a window that was minimized before hiding back to its normal state.
    main.showMinimized();
    HideToTray(&main);
    ShowFromTray(&main);
    QVERIFY(main.isVisible());
    QVERIFY(!main.isMinimized());
    ShowFromTray(&main);  // already shown: nothing changes
    QVERIFY(main.isVisible());
  }
};

}  // namespace tarvelo

// QTEST_MAIN makes the QApplication and runs the slots, and the moc include adds the meta-object
// code for the Q_OBJECT class defined in this file.
QTEST_MAIN(tarvelo::PopupTest)
#include "popup_test.moc"
