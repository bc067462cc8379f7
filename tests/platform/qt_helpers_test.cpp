// The Qt helpers every window shares: SVG pictures to pixmaps, centring on the screen,
// and the pixel-sized fonts.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <string_view>

#include "platform/qt/fonts.h"
#include "platform/qt/svg_pixmap.h"
#include "platform/qt/window_placement.h"

namespace tarvelo {
namespace {

// A 20×10 picture: red left half, blue right half.
constexpr std::string_view kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)";

}  // namespace

class QtHelpersTest : public QObject {
  Q_OBJECT

 private slots:
  void StretchFillsThePixmap() {
    const QImage image = SvgPixmap(kHalves, QSize(40, 40)).toImage();
    QCOMPARE(image.size(), QSize(40, 40));
    QCOMPARE(image.pixelColor(5, 35), QColor(Qt::red));
    QCOMPARE(image.pixelColor(35, 5), QColor(Qt::blue));
  }

  void HeightFitKeepsProportionsOnTheLeft() {
    // Scaled to 20 high the picture is 40 wide; the rest stays transparent.
    const QImage image = SvgPixmap(kHalves, QSize(100, 20), SvgFit::HeightLeftAligned).toImage();
    QCOMPARE(image.pixelColor(5, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(30, 10), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(60, 10).alpha(), 0);
  }

  void DevicePixelRatioScalesTheBacking() {
    const QPixmap pixmap = SvgPixmap(kHalves, QSize(20, 10), SvgFit::Stretch, 2.0);
    QCOMPARE(pixmap.size(), QSize(40, 20));
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(20, 10));
  }

  void NotAPictureGivesNullPixmap_data() {
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QSize>("size");
    QTest::newRow("empty") << QByteArray() << QSize(10, 10);
    QTest::newRow("garbage") << QByteArray("<svg><unclosed") << QSize(10, 10);
    QTest::newRow("not xml") << QByteArray("\x89PNG\r\n", 6) << QSize(10, 10);
    QTest::newRow("empty size") << QByteArray(kHalves.data(), kHalves.size()) << QSize(0, 10);
  }
  void NotAPictureGivesNullPixmap() {
    QFETCH(QByteArray, svg);
    QFETCH(QSize, size);
    QVERIFY(SvgPixmap(std::string_view(svg.constData(), svg.size()), size).isNull());
  }

  void CentresOnTheWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QWidget window;
    window.resize(200, 100);
    CentreOnScreen(window);
    const QPoint centre = window.frameGeometry().center();
    QVERIFY((centre - screen->availableGeometry().center()).manhattanLength() <= 1);
  }

  void FontsAreSizedInPixels() {
    const QFont label = LabelFont(19, true);
    QCOMPARE(label.family(), QString(kLabelFontFamily));
    QCOMPARE(label.pixelSize(), 19);
    QVERIFY(label.bold());
    const QFont plain = PixelFont("Verdana", 12);
    QCOMPARE(plain.family(), QString("Verdana"));
    QCOMPARE(plain.pixelSize(), 12);
    QVERIFY(!plain.bold());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::QtHelpersTest)
#include "qt_helpers_test.moc"
