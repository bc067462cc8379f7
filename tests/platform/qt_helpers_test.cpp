// The Qt helpers every window shares: SVG pictures to pixmaps, centring on the screen,
// the pixel-sized fonts and the work that waits for a window's first paint.

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/qt/first_paint.h"
#include "platform/qt/fonts.h"
#include "platform/qt/svg_pixmap.h"
#include "platform/qt/window_placement.h"
#include "platform/resources.h"

namespace tarvelo {
namespace {

// A 20×10 picture: red left half, blue right half.
constexpr std::string_view kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)";

// The picture as PNG bytes, as the build carries a picture drawn ahead.
std::string Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// The largest difference of any colour channel between two pictures of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int largest = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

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

  // A picture drawn ahead is used for exactly its pixel size; any other size, and a PNG
  // that does not hold that size, fall back to the SVG.
  void PicturesDrawnAheadAreUsedForTheirPixelSize() {
    QImage green(20, 10, QImage::Format_ARGB32);
    green.fill(Qt::green);
    MemoryResources resources;
    resources.Add("PICTURE", "HALVES", std::string(kHalves));
    resources.Add("PNG", PrerenderedName("HALVES", QSize(20, 10)), Png(green));
    resources.Add("PNG", PrerenderedName("HALVES", QSize(40, 20)), Png(green));  // the wrong size
    QCOMPARE(PrerenderedName("HALVES", QSize(20, 10)), std::string("HALVES@20x10"));

    QCOMPARE(PicturePixmap(resources, "HALVES", QSize(20, 10)).toImage().pixelColor(2, 2), QColor(Qt::green));
    const QPixmap sharp = PicturePixmap(resources, "HALVES", QSize(10, 5), SvgFit::Stretch, 2.0);  // 20 × 10 pixels
    QCOMPARE(sharp.toImage().pixelColor(2, 2), QColor(Qt::green));
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(10, 5));
    QCOMPARE(PicturePixmap(resources, "HALVES", QSize(40, 40)).toImage().pixelColor(2, 2), QColor(Qt::red));
    resources.Add("PNG", PrerenderedName("HALVES", QSize(30, 10)), Png(green.scaled(20, 20)));
    QCOMPARE(PicturePixmap(resources, "HALVES", QSize(30, 10)).toImage().pixelColor(2, 2), QColor(Qt::red));
    QVERIFY(PicturePixmap(resources, "NONE", QSize(20, 10)).isNull());
  }

  // The pictures the program carries drawn ahead look as the SVG drawn now would.
  void CarriedPicturesDrawnAheadMatchTheirSvg_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("height_fit");
    QTest::newRow("splash") << "SPLASH" << QSize(450, 311) << false;
    QTest::newRow("banner, fitted to its height") << "BANNER" << QSize(383, 24) << true;
    QTest::newRow("tool-bar image") << "TOOLNEXT" << QSize(20, 20) << false;
    QTest::newRow("menu image") << "MENUEXIT" << QSize(16, 16) << false;
    QTest::newRow("program icon") << "APPICON" << QSize(32, 32) << false;
    QTest::newRow("entry star, filled") << "STARFILLED" << QSize(20, 20) << false;
  }
  void CarriedPicturesDrawnAheadMatchTheirSvg() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, height_fit);
    const std::string key = name.toStdString();
    const auto png = EmbeddedResources().Find("PNG", PrerenderedName(key, size));
    QVERIFY2(png.has_value(), "the picture is not carried drawn ahead");
    const auto svg = EmbeddedResources().Find("PICTURE", key);
    QVERIFY(svg.has_value());
    const QImage ahead = QImage::fromData(reinterpret_cast<const uchar*>(png->data()), static_cast<int>(png->size()));
    const QImage now = SvgPixmap(*svg, size, height_fit ? SvgFit::HeightLeftAligned : SvgFit::Stretch).toImage();
    QCOMPARE(ahead.size(), size);
    // Only the rounding of half-transparent pixels may differ.
    QVERIFY2(LargestDifference(ahead, now) <= 2, qPrintable(QString::number(LargestDifference(ahead, now))));
  }

  void WorkWaitsForTheFirstPaintAndRunsOnce() {
    QWidget window;
    window.resize(120, 80);
    int runs = 0;
    AfterFirstPaint(window, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);  // not shown, not painted
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    window.update();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
  }

  void WorkForAWindowThatIsNeverShownRunsAfterASecond() {
    QWidget window;
    int runs = 0;
    AfterFirstPaint(window, [&runs] { ++runs; });
    QTest::qWait(300);
    QCOMPARE(runs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 3000);
  }

  void WorkForAWindowThatIsGoneNeverRuns() {
    int runs = 0;
    {
      QWidget window;
      AfterFirstPaint(window, [&runs] { ++runs; });
    }
    QTest::qWait(1300);
    QCOMPARE(runs, 0);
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
    QCOMPARE(plain.family(), InstalledFamily("Verdana"));
    QCOMPARE(plain.pixelSize(), 12);
    QVERIFY(!plain.bold());
  }

  // The families the windows were designed with are drawn with families that are really
  // installed or carried by the program: the font system must not substitute anything.
  void DesignFamiliesAreDrawnWithInstalledFamilies_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Arial, carried") << "Arial" << false << "Tarvelo Sans";
    QTest::newRow("Arial bold") << "Arial" << true << "Liberation Sans";
    QTest::newRow("Verdana") << "Verdana" << false << "DejaVu Sans";
    QTest::newRow("verdana, any case") << "verdana" << false << "DejaVu Sans";
    QTest::newRow("Verdana bold, carried") << "Verdana" << true << "Tarvelo Wide";
    QTest::newRow("our label font stays") << QString(kLabelFontFamily) << false << QString(kLabelFontFamily);
  }
  void DesignFamiliesAreDrawnWithInstalledFamilies() {
    QFETCH(QString, design);
    QFETCH(bool, bold);
    QFETCH(QString, installed);
    QCOMPARE(InstalledFamily(design, bold), installed);
    for (const char* carried : {"LMTR", kArialStandInFont, kBoldVerdanaStandInFont}) {
      QVERIFY(!InstallCarriedFont(EmbeddedResources(), carried).isEmpty());
    }
    const QFontInfo info(PixelFont(design, 12, bold));
    QCOMPARE(info.family(), installed);
    QCOMPARE(info.bold(), bold);
  }

  // A carried font is made known once; a missing one gives no family.
  void CarriedFontsAreInstalledOnce() {
    QCOMPARE(InstallCarriedFont(EmbeddedResources(), kBoldVerdanaStandInFont), QString("Tarvelo Wide"));
    const int families = QFontDatabase::families().size();
    QCOMPARE(InstallCarriedFont(EmbeddedResources(), kBoldVerdanaStandInFont), QString("Tarvelo Wide"));
    QCOMPARE(QFontDatabase::families().size(), families);
    QVERIFY(InstallCarriedFont(MemoryResources(), "NONE").isEmpty());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::QtHelpersTest)
#include "qt_helpers_test.moc"
