// The Qt helpers every window shares: the pictures drawn at build time and how they are
// brought to any size, centring on the screen, the pixel-sized fonts and the work that
// waits for a window's first paint.

#include <QBuffer>
#include <QFile>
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
#include "platform/qt/pictures.h"
#include "platform/qt/window_placement.h"
#include "platform/resources.h"
#include "tools/picture_renderer/svg_drawing.h"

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

  // The size a picture is drawn from: its own, else the smallest that covers it both ways,
  // else the largest carried.
  void SourceSizeIsTheNearestLarger_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("source");
    QTest::newRow("carried") << QSize(20, 20) << QSize(20, 20);
    QTest::newRow("between two") << QSize(24, 24) << QSize(32, 32);
    QTest::newRow("below the smallest") << QSize(8, 8) << QSize(16, 16);
    QTest::newRow("above the largest") << QSize(100, 100) << QSize(64, 64);
    QTest::newRow("wider than the next square") << QSize(33, 20) << QSize(64, 64);
    QTest::newRow("covered by a flat one") << QSize(30, 10) << QSize(40, 12);
  }
  void SourceSizeIsTheNearestLarger() {
    QFETCH(QSize, pixels);
    QFETCH(QSize, source);
    const std::vector<QSize> carried = {QSize(16, 16), QSize(64, 64), QSize(20, 20), QSize(40, 12), QSize(32, 32)};
    QCOMPARE(SourceSize(carried, pixels), source);
    QVERIFY(SourceSize({}, pixels).isEmpty());
  }

  // A picture is read at its carried pixel size and brought to any other; the sizes list
  // is what tells the program which sizes there are.
  void PicturesAreReadOrScaledFromTheNearestLarger() {
    // Each carried size has a colour of its own, so that the one read shows.
    QImage green(20, 10, QImage::Format_ARGB32), blue(40, 20, QImage::Format_ARGB32);
    green.fill(Qt::green);
    blue.fill(Qt::blue);
    MemoryResources resources;
    resources.Add("PNGSIZES", "HALVES", "20x10 40x20 junk 0x5 7x 9x9y x3");
    resources.Add("PNG", PrerenderedName("HALVES", QSize(20, 10)), Png(green));
    resources.Add("PNG", PrerenderedName("HALVES", QSize(40, 20)), Png(blue));
    QCOMPARE(PrerenderedName("HALVES", QSize(20, 10)), std::string("HALVES@20x10"));
    QCOMPARE(CarriedSizes(resources, "HALVES"), (std::vector<QSize>{QSize(20, 10), QSize(40, 20)}));

    const QPixmap plain = PicturePixmap(resources, "HALVES", QSize(20, 10));
    QCOMPARE(plain.size(), QSize(20, 10));
    QCOMPARE(plain.toImage().pixelColor(2, 2), QColor(Qt::green));
    const QPixmap sharp = PicturePixmap(resources, "HALVES", QSize(20, 10), 2.0);
    QCOMPARE(sharp.size(), QSize(40, 20));
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(20, 10));
    QCOMPARE(sharp.toImage().pixelColor(2, 2), QColor(Qt::blue));
    const QPixmap between = PicturePixmap(resources, "HALVES", QSize(20, 10), 1.5);  // from 40 × 20
    QCOMPARE(between.size(), QSize(30, 15));
    QCOMPARE(between.toImage().pixelColor(2, 2), QColor(Qt::blue));
    QCOMPARE(PicturePixmap(resources, "HALVES", QSize(60, 60)).size(), QSize(60, 60));

    QVERIFY(PicturePixmap(resources, "NONE", QSize(20, 10)).isNull());
    QVERIFY(PicturePixmap(resources, "HALVES", QSize(0, 10)).isNull());
    resources.Add("PNGSIZES", "LISTED", "16x16");  // listed, but no picture
    QVERIFY(PicturePixmap(resources, "LISTED", QSize(16, 16)).isNull());
    resources.Add("PNGSIZES", "BROKEN", "16x16");
    resources.Add("PNG", PrerenderedName("BROKEN", QSize(16, 16)), "<svg/>");
    QVERIFY(PicturePixmap(resources, "BROKEN", QSize(16, 16)).isNull());
  }

  // Nine parts: the corners as they are, the edges stretched along their side only, the
  // middle both ways.
  void NinePartStretchKeepsTheCornersAndStretchesTheRest() {
    // 4 × 4: a fixed margin of 2 on the left and top and 1 on the right and bottom, each
    // region in a colour of its own; the middle is the single pixel (2, 2).
    QImage picture(4, 4, QImage::Format_ARGB32);
    const auto region = [](int at, int low, int high) { return at < low ? 0 : at >= high ? 2 : 1; };
    const QColor colours[3][3] = {{Qt::red, Qt::green, Qt::blue},
                                  {Qt::cyan, Qt::magenta, Qt::yellow},
                                  {Qt::black, Qt::white, Qt::gray}};
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) picture.setPixelColor(x, y, colours[region(y, 2, 3)][region(x, 2, 3)]);
    }
    picture.setPixelColor(0, 0, Qt::darkRed);  // the corner is copied pixel for pixel
    const QImage stretched = NinePartStretch(picture, QMargins(2, 2, 1, 1), QSize(9, 7));
    QCOMPARE(stretched.size(), QSize(9, 7));
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 9; ++x) {
        const QColor expected = x == 0 && y == 0 ? QColor(Qt::darkRed) : colours[region(y, 2, 6)][region(x, 2, 8)];
        QVERIFY2(stretched.pixelColor(x, y) == expected, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
      }
    }
    // At its own size the picture comes back unchanged.
    QCOMPARE(NinePartStretch(picture, QMargins(2, 2, 1, 1), QSize(4, 4)),
             picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  // The pictures carried are their SVG drawn at each carried size, and every size the
  // windows ask for is carried at pixel ratio 1 and, where they follow the screen, at 2.
  void CarriedPicturesMatchTheirSvg_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("height_fit");
    QTest::addColumn<bool>("at_ratio_2");
    QTest::newRow("splash") << "SPLASH" << "splash" << QSize(450, 311) << false << true;
    QTest::newRow("about box") << "ABOUT" << "about" << QSize(450, 311) << false << true;
    QTest::newRow("banner, fitted to its height") << "BANNER" << "banner" << QSize(383, 24) << true << true;
    QTest::newRow("tool-bar image") << "TOOLNEXT" << "tool_next" << QSize(20, 20) << false << true;
    QTest::newRow("menu image") << "MENUEXIT" << "menu_exit" << QSize(16, 16) << false << true;
    QTest::newRow("flag") << "FLAGTR" << "flag-tr" << QSize(24, 24) << false << false;
    QTest::newRow("program icon") << "APPICON" << "app_icon" << QSize(64, 64) << false << true;
    QTest::newRow("program icon in a tray") << "APPICON" << "app_icon" << QSize(22, 22) << false << true;
    QTest::newRow("entry star, filled") << "STARFILLED" << "star_filled" << QSize(20, 20) << false << false;
    QTest::newRow("speaker") << "SPEAKER" << "speaker" << QSize(32, 32) << false << false;
    QTest::newRow("help tip") << "HELPICON" << "help" << QSize(14, 14) << false << true;
    QTest::newRow("number speller") << "SAYAC" << "sayac" << QSize(382, 259) << false << true;
    QTest::newRow("popup") << "POPUP" << "popup" << QSize(160, 101) << false << true;
  }
  void CarriedPicturesMatchTheirSvg() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, height_fit);
    QFETCH(bool, at_ratio_2);
    QFile source(QStringLiteral(TARVELO_PICTURES_DIR "/%1.svg").arg(file));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray svg = source.readAll();
    const std::string key = name.toStdString();
    const std::vector<QSize> carried = CarriedSizes(EmbeddedResources(), key);
    for (const QSize asked : at_ratio_2 ? std::vector<QSize>{size, size * 2} : std::vector<QSize>{size}) {
      QVERIFY2(std::find(carried.begin(), carried.end(), asked) != carried.end(), "the size asked for is not carried");
    }
    for (const QSize pixels : carried) {
      const auto png = EmbeddedResources().Find("PNG", PrerenderedName(key, pixels));
      QVERIFY2(png.has_value(), "a size listed is not carried");
      const QImage ahead = QImage::fromData(reinterpret_cast<const uchar*>(png->data()), static_cast<int>(png->size()));
      QCOMPARE(ahead.size(), pixels);
      const QImage now = SvgPixmap(std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())), pixels,
                                   height_fit ? SvgFit::HeightLeftAligned : SvgFit::Stretch).toImage();
      // Only the rounding of half-transparent pixels may differ.
      QVERIFY2(LargestDifference(ahead, now) <= 2, qPrintable(QString::number(LargestDifference(ahead, now))));
    }
  }

  // The program carries its pictures drawn, never the SVG sources.
  void NoSvgIsCarried() {
    for (const char* name : {"SPLASH", "POPUP", "TOOLNEXT", "APPICON"}) QVERIFY(!EmbeddedResources().Find("PICTURE", name));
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
