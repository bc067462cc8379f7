// The read-only rich-text view shows a document's text with its formats, and a
// screenshot of it (saved when TARVELO_SHOT_DIR names a folder).

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "platform/qt/rich_text_view.h"
#include "tests/rtf/sheets.h"

namespace tarvelo {
namespace {

// Cyrillic and Turkish fonts with \'hh escapes, colours and bold.
const char* const kEntry =
    R"({\rtf1\ansi\ansicpg1251\deff0\deflang1026{\fonttbl{\f0\fswiss\fcharset204{\*\fname Arial;}Arial CYR;})"
    R"({\f1\fswiss\fcharset162{\*\fname Arial;}Arial TUR;}})"
    "\r\n"
    R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;\red255\green0\blue255;})"
    "\r\n"
    R"(\viewkind4\uc1\pard\cf1\b\f0\fs20 @\cf0\b0  \'e0\'f0\'e0\'e1.\par)"
    "\r\n"
    R"(\cf1\b % \cf0\b0\f1 a\'f0a\'e7 ==> a\'f0ac\'fd\par)"
    "\r\n"
    R"(\cf1\b # \cf0\b0 \'fe\'fd\'f0\'fd\'f1\'fd\'e7 \f0 - {\cf2 \'e1\'e5\'e7 \'ef\'f0\'e8\'f7\'e8\'ed\'e0}\par)"
    "\r\n"
    R"(\pard\tx1400\cf3\b\fs28\'d1\'e8\'ed\'ee\'ed\'e8\'ec\'e8:\tab\cf0\b0\i\f1\fs20 a\'fe\'fd\'f0\'fd, \ul \'fcst\'fcn\ulnone\par)"
    "\r\n}";

// A Qt Test object: each private slot runs as one test case under QTEST_MAIN.
class RichTextViewTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTextWithFormats() {
    RichTextView view;
    view.setRtf(kEntry);
    QTextDocument* doc = view.document();
    // The four \par paragraph ends leave a fifth, empty block after the last one.
    QCOMPARE(doc->blockCount(), 5);
    QCOMPARE(doc->findBlockByNumber(0).text(), QString::fromUtf8("@ араб."));
    QCOMPARE(doc->findBlockByNumber(1).text(), QString::fromUtf8("% ağaç ==> ağacı"));
    QCOMPARE(doc->findBlockByNumber(3).text(), QString::fromUtf8("Синоними:\taşığı, üstün"));

    // The expected look of the character at `offset` within `block`: its colour, bold, size in
    // points and first font family.
    struct Case {
      int block;
      int offset;
      QColor color;
      bool bold;
      qreal points;
      QString family;
    } cases[] = {
        {0, 0, Qt::red, true, 10, "Arial"},           // "@"
        {0, 3, Qt::black, false, 10, "Arial"},        // "араб."
        {2, 2, Qt::black, false, 10, "Arial"},        // Turkish word
        {2, 12, QColor(0, 0, 255), false, 10, "Arial"},  // Bulgarian translation in blue
        {3, 0, QColor(255, 0, 255), true, 14, "Arial"},  // the synonyms heading
    };
    for (const Case& c : cases) {
      const QTextBlock block = doc->findBlockByNumber(c.block);
      QTextCursor cursor(block);
      cursor.setPosition(block.position() + c.offset + 1);  // the format of the character before
      const QTextCharFormat f = cursor.charFormat();
      QCOMPARE(f.foreground().color(), c.color);
      QCOMPARE(f.fontWeight() == QFont::Bold, c.bold);
      // \fs20 is in half-points, so the view shows 10 points; the heading's \fs28 shows 14.
      QCOMPARE(f.fontPointSize(), c.points);
      // The expected family is "Arial" for both fonts, although the table's family names are
      // "Arial CYR" and "Arial TUR".
      QCOMPARE(f.fontFamilies().toStringList().value(0), c.family);
    }
    QTextCursor last(doc->findBlockByNumber(3));
    last.movePosition(QTextCursor::EndOfBlock);
    QVERIFY(last.charFormat().fontItalic());
    QVERIFY(last.charFormat().fontUnderline());

    const auto tabs = doc->findBlockByNumber(3).blockFormat().tabPositions();
    QCOMPARE(tabs.size(), 1);
    // RTF tab stops are in twips, 1440 to the inch, so the stop at 1400 becomes 1400 * dpi / 1440
    // pixels, about 93.3 at 96 dpi.
    QCOMPARE(tabs[0].position, 1400 * view.logicalDpiX() / 1440.0);
  }

  // Sixty lines overflow a 200x80 view, so the scroll bar gets a range to move through.
  void isReadOnlyWithAVerticalScrollBar() {
    RichTextView view;
    view.resize(200, 80);
    std::string many = "{\\rtf1 ";
    for (int i = 0; i < 60; ++i) many += "line\\par ";
    view.setRtf(many + "}");
    view.show();
    QVERIFY(view.isReadOnly());
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    view.setRtf(kEntry);  // a new document starts at the top
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    // Keys typed into the view must leave its text unchanged.
    QTest::keyClicks(&view, "typed");
    QVERIFY(!view.toPlainText().contains("typed"));
  }

  void showsTheSheetAndUndeclaredFonts() {
    RichTextView view;
    view.setRtf(rtf::testing::SheetTemplate());
    QVERIFY(view.toPlainText().contains("ben\t_STEM__ZAM__MOD__PER1_ _MU__MO__PE1_"));
    QCOMPARE(view.rtfDocument().Paragraphs().size(), 10u);
    // The control byte, the unclosed braces and the trailing \' are all dropped, leaving only the
    // letters.
    view.setRtf("\x01garbage{{{\\'");  // broken input shows what it can
    QCOMPARE(view.toPlainText(), QString("garbage"));
  }

  // Grabs the view, drawn with a cream base colour, once it is exposed. The grab must succeed
  // either way, and the image is written only when TARVELO_SHOT_DIR is set.
  void screenshot() {
    RichTextView view;
    QPalette cream = view.palette();
    cream.setColor(QPalette::Base, QColor(0xff, 0xf8, 0xdc));
    view.setPalette(cream);
    view.resize(420, 84);
    view.setRtf(kEntry);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPixmap shot = view.grab();
    QVERIFY(!shot.isNull());
    const QString dir = qEnvironmentVariable("TARVELO_SHOT_DIR");
    if (!dir.isEmpty()) QVERIFY(shot.save(dir + "/rich-text-view.png"));
  }
};

}  // namespace
}  // namespace tarvelo

// Creates the application object that Qt widgets need and runs every slot of RichTextViewTest.
QTEST_MAIN(tarvelo::RichTextViewTest)
#include "rich_text_view_test.moc"
