// The shell's small windows on their own: splash and label font, about box, help tip.
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "app/about_box.h"
#include "app/image_list.h"
#include "app/splash_window.h"
#include "app/help_tips.h"
#include "app/help_tip_window.h"
#include "platform/qt/pictures.h"
#include "platform/qt/png_reader.h"

namespace tarvelo {

class ShellWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: the font must come from the program itself, whatever folder it was
  // started from.
  void SplashInstallsTheLabelFontFromAnyFolder() {
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    QVERIFY(!QFontDatabase::families().contains("Lumetra"));
    {
      Tsplash splash(EmbeddedResources());
      QVERIFY(QFontDatabase::families().contains("Lumetra"));
    }
    QDir::setCurrent(before);
    QFont font("Lumetra");
    font.setPixelSize(13);
    QCOMPARE(QFontInfo(font).family(), QString("Lumetra"));
  }

  void SplashIsTheBorderlessPictureWithLoading() {
    Tsplash splash(EmbeddedResources());
    splash.ShowNow();
    QVERIFY(splash.isVisible());
    QCOMPARE(splash.size(), QSize(450, 311));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.Label1->text(), QString("LOADING..."));
    QCOMPARE(splash.Label1->geometry(), QRect(312, 192, 70, 13));
    QVERIFY(!splash.Image1->pixmap().isNull());
    QCOMPARE(splash.Image1->pixmap().deviceIndependentSize(), QSizeF(450, 311));
  }

  // The tool-bar and menu images are the pictures drawn at build time for the pixel size
  // shown, at pixel ratio 1 and 2: nothing rescaled, so they stay sharp.
  void ImagesAreTheirPicturesDrawnForThePixelsShown_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("tool bar") << 20 << 1.0;
    QTest::newRow("tool bar, ratio 2") << 20 << 2.0;
    QTest::newRow("menu") << 16 << 1.0;
    QTest::newRow("menu, ratio 2") << 16 << 2.0;
  }
  void ImagesAreTheirPicturesDrawnForThePixelsShown() {
    QFETCH(int, side);
    QFETCH(qreal, ratio);
    const QSize pixels = QSize(side, side) * ratio;
    int shown = 0;
    for (int index = 0; index <= 20; ++index) {
      const std::string_view name = ToolImageName(index);
      if (name.empty()) continue;
      const QPixmap pixmap = ToolImage(EmbeddedResources(), index).pixmap(QSize(side, side), ratio);
      QCOMPARE(pixmap.size(), pixels);
      const auto png = EmbeddedResources().Find("PNG", PrerenderedName(name, pixels));
      QVERIFY(png.has_value());
      QVERIFY2(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                   ReadPng(*png).convertToFormat(QImage::Format_ARGB32_Premultiplied),
               name.data());
      ++shown;
    }
    QCOMPARE(shown, 17);
    // A greyed image is the whole picture faded, at either ratio.
    const QIcon next = ToolImage(EmbeddedResources(), 11);
    const QImage normal = next.pixmap(QSize(side, side), ratio).toImage();
    const QImage greyed = next.pixmap(QSize(side, side), ratio, QIcon::Disabled).toImage();
    QCOMPARE(greyed.size(), pixels);
    const QPoint lower_right(pixels.width() * 3 / 4, pixels.height() * 3 / 4);
    QVERIFY(normal.pixelColor(lower_right).alpha() > 200);
    QVERIFY(qAbs(greyed.pixelColor(lower_right).alpha() - normal.pixelColor(lower_right).alpha() * 0.35) < 4);
    // An index without a picture has a drawn stand-in.
    QVERIFY(!ToolImage(EmbeddedResources(), 7).isNull());
  }

  void AboutBoxShowsDateAndSizes() {
    auto* box = new Tubout(EmbeddedResources());
    QPointer<Tubout> guard(box);
    QCOMPARE(box->size(), QSize(451, 311));
    QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(box->Label2->text(), QString("12 March 2005"));
    QCOMPARE(box->Label3->text(), QString("BG-TR-BG: 7000 / 7300"));
    QCOMPARE(box->Image1->geometry(), QRect(1, 0, 450, 311));
    QVERIFY(!box->Image1->pixmap().isNull());
    delete box;
  }

  void AboutBoxClosesOnAnyButtonAnywhereOnIt_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("left on the picture") << int(Qt::LeftButton) << QPoint(60, 60);
    QTest::newRow("right on the picture") << int(Qt::RightButton) << QPoint(60, 60);
    QTest::newRow("middle on the picture") << int(Qt::MiddleButton) << QPoint(400, 30);
    QTest::newRow("left on the date") << int(Qt::LeftButton) << QPoint(255, 300);
    QTest::newRow("right on the sizes") << int(Qt::RightButton) << QPoint(320, 199);
  }
  void AboutBoxClosesOnAnyButtonAnywhereOnIt() {
    QFETCH(int, button);
    QFETCH(QPoint, where);
    QPointer<Tubout> box = new Tubout(EmbeddedResources());
    box->ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // A real press goes to the child under the pointer; the texts let it through.
    QWidget* under = box->childAt(where);
    QVERIFY(under == box->Image1);
    QTest::mousePress(under, Qt::MouseButton(button), {}, under->mapFrom(box.data(), where));
    QTRY_VERIFY(box.isNull());  // closed and freed
  }

  void TwoAboutBoxesCloseOneAtATime() {
    QPointer<Tubout> first = new Tubout(EmbeddedResources());
    QPointer<Tubout> second = new Tubout(EmbeddedResources());
    first->ShowCentred();
    second->ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QTest::mouseClick(second->Image1, Qt::LeftButton, {}, QPoint(30, 30));
    QTRY_VERIFY(second.isNull());
    QVERIFY(!first.isNull());
    QVERIFY(first->isVisible());
    QTest::mouseClick(first->Image1, Qt::RightButton, {}, QPoint(30, 30));
    QTRY_VERIFY(first.isNull());
  }

  // The box takes the focus when shown, so Escape reaches it; it closes only its own box.
  void EscapeClosesTheAboutBoxWithTheFocus() {
    QPointer<Tubout> first = new Tubout(EmbeddedResources());
    QPointer<Tubout> second = new Tubout(EmbeddedResources());
    first->ShowCentred();
    second->ShowCentred();
    QVERIFY(QTest::qWaitForWindowActive(second));
    QCOMPARE(QApplication::focusWidget(), second.data());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(second.isNull());
    QVERIFY(!first.isNull());
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(first.isNull());
  }

  void TipWindowLayout() {
    bool help_mode = false;
    Ttip7 tip([&] { return help_mode; }, EmbeddedResources());
    QCOMPARE(tip.size(), QSize(130, 58));
    QVERIFY(tip.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(tip.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(tip.isHidden());
    QCOMPARE(tip.Panel1->geometry(), QRect(0, 0, 130, 16));
    QCOMPARE(tip.Panel2->geometry(), QRect(0, 15, 130, 43));
    QCOMPARE(tip.Label1->text(), QString::fromUtf8("Помощ"));
    QCOMPARE(tip.Label3->text(), QString::fromUtf8("/ Yardım"));
    QVERIFY(tip.Label1->font().bold());
    QVERIFY(tip.Label2->wordWrap());
    QCOMPARE(tip.Panel1->palette().color(QPalette::Window), QColor(192, 220, 192));
    QCOMPARE(tip.Panel2->palette().color(QPalette::Window), QColor(255, 251, 240));
    QVERIFY(!tip.Image1->pixmap().isNull());
    for (QLabel* label : {tip.Label1, tip.Label2, tip.Label3}) {
      QCOMPARE(label->font().family(), QString("Lumetra"));
      QCOMPARE(label->font().pixelSize(), 11);
    }
  }

  // Two plain controls side by side stand in for the main window's.
  void TipFollowsThePointerOverControls() {
    QWidget window;
    window.resize(200, 100);
    QWidget a(&window), b(&window);
    a.setGeometry(10, 10, 40, 30);
    b.setGeometry(50, 10, 40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool help_mode = false;
    Ttip7 tip([&] { return help_mode; }, EmbeddedResources());
    const std::string text_a = HelpTipText(TipControl::Panel3);
    const std::string text_b = HelpTipText(TipControl::Panel2);

    tip.Track(&a, QPoint(5, 5), text_a, &window);
    QVERIFY(tip.isHidden());
    QVERIFY(tip.Owner() == nullptr);

    help_mode = true;
    tip.Track(&a, QPoint(5, 6), text_a, &window);
    QVERIFY(tip.isVisible());
    QVERIFY(tip.Owner() == &a);
    QCOMPARE(tip.Label2->text(), QString::fromUtf8("Значението на думата."));
    QCOMPARE(tip.pos(), a.mapToGlobal(QPoint(5, 6)) + QPoint(3, 24));

    // Moving within the control moves the tip; the text is set only when it is taken.
    tip.Label2->setText("changed");
    tip.Track(&a, QPoint(20, 10), text_a, &window);
    QCOMPARE(tip.pos(), a.mapToGlobal(QPoint(20, 10)) + QPoint(3, 24));
    QCOMPARE(tip.Label2->text(), QString("changed"));

    // Leaving: the point x == width is already outside; the window still moves.
    tip.Track(&a, QPoint(40, 10), text_a, &window);
    QVERIFY(tip.isHidden());
    QVERIFY(tip.Owner() == nullptr);
    QCOMPARE(tip.pos(), a.mapToGlobal(QPoint(40, 10)) + QPoint(3, 24));

    // Onto the neighbour: its own tip.
    tip.Track(&b, QPoint(1, 10), text_b, &window);
    QVERIFY(tip.isVisible());
    QVERIFY(tip.Owner() == &b);
    QCOMPARE(tip.Label2->text(), QString::fromUtf8("Допълнителна информация за думата."));

    // Switching help mode off leaves the tip up until the pointer leaves its control;
    // other controls take no tip meanwhile.
    help_mode = false;
    tip.Track(&b, QPoint(3, 10), text_b, &window);
    QVERIFY(tip.isVisible());
    tip.Track(&a, QPoint(3, 10), text_a, &window);
    QVERIFY(tip.Owner() == &b);
    tip.Track(&b, QPoint(-5, 10), text_b, &window);
    QVERIFY(tip.isHidden());
    QVERIFY(tip.Owner() == nullptr);
    tip.Track(&a, QPoint(3, 10), text_a, &window);
    QVERIFY(tip.isHidden());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::ShellWindowsTest)
#include "windows_test.moc"
