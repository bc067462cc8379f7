/*
 * Turns a parsed rtf::Document into a QTextDocument and shows it in a read-only, selectable view.
 * FillTextDocument clears the target, sets the default tab distance and wrapping, then uses a
 * cursor to write one block per paragraph and each run with its own character format. Families
 * maps the document's font numbers to family names once, while CharFormatOf and BlockFormatOf
 * translate the formats. RichTextView keeps a copy of the shown document in shown_ and fills its
 * own text document from that copy.
 */
#include "platform/qt/rich_text_view.h"

#include <QHash>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>

namespace tarvelo {
namespace {

// A twips value times dpi divided by this gives pixels.
constexpr qreal kTwipsPerInch = 1440.0;
constexpr qreal kDefaultTabTwips = 720.0;  // a tab without stops goes to the next half inch

// Font names that carry a character set ("Arial CYR", "Arial TUR") name the same
// family as the plain name; Unicode text needs no character-set variant.
QString FamilyName(const std::string& family) {
  static const char* const kSuffixes[] = {" CYR", " TUR", " CE", " Greek", " Baltic", " (Hebrew)", " (Arabic)"};
  QString name = QString::fromStdString(family);
  for (const char* suffix : kSuffixes) {
    if (name.endsWith(QLatin1String(suffix))) {
      name.chop(static_cast<int>(std::char_traits<char>::length(suffix)));
      // Only the first matching suffix is removed.
      break;
    }
  }
  return name;
}

// The families of a document's font numbers, looked up once per document.
class Families {
 public:
  Families(const rtf::Document& doc, const QString& fallback) : fallback_(fallback) {
    const auto& fonts = doc.Fonts();
    const auto& numbers = doc.FontNumbers();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      // A font with no listed number takes its index as its number; the first font seen for a
      // number wins, and fonts without a family are left out, so their numbers fall back.
      const int number = i < numbers.size() ? numbers[i] : static_cast<int>(i);
      if (!fonts[i].family.empty() && !families_.contains(number)) families_.insert(number, FamilyName(fonts[i].family));
    }
  }
  // Any number not in the table gives the fallback family.
  QString Of(int number) const { return families_.value(number, fallback_); }

 private:
  QHash<int, QString> families_;
  QString fallback_;
};

QTextCharFormat CharFormatOf(const rtf::Document& doc, const rtf::CharFormat& f, const Families& families,
                             const QColor& automatic) {
  QTextCharFormat out;
  out.setFontFamilies({families.Of(f.font)});
  // Half-points are clamped to 2..1638, so sizes run from 1 to 819 points; 24 half-points give 12
  // points.
  out.setFontPointSize(std::clamp(f.half_points, 2, 1638) / 2.0);
  out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  out.setFontItalic(f.italic);
  out.setFontUnderline(f.underline);
  // Colour 0 is drawn in the `automatic` colour (black from FillTextDocument); any other is looked
  // up with doc.ColorOf.
  if (f.color == 0) {
    out.setForeground(automatic);
  } else {
    const rtf::Color c = doc.ColorOf(f);
    out.setForeground(QColor(c.red, c.green, c.blue));
  }
  return out;
}

QTextBlockFormat BlockFormatOf(const rtf::ParagraphFormat& p, qreal dpi) {
  QTextBlockFormat out;
  QList<QTextOption::Tab> tabs;
  for (const int twips : p.tab_stops) {
    // Stops at zero or below are dropped; 1440 twips at 96 dpi put a stop 96 pixels in.
    if (twips > 0) tabs.append(QTextOption::Tab(twips * dpi / kTwipsPerInch, QTextOption::LeftTab));
  }
  out.setTabPositions(tabs);
  return out;
}

QString TextOf(const std::u32string& text) {
  QString out = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
  // A line separator breaks the line within the same block instead of starting a new paragraph.
  out.replace(QChar(0x000B), QChar(QChar::LineSeparator));
  return out;
}

}  // namespace

void FillTextDocument(QTextDocument& out, const rtf::Document& doc, qreal dpi, const QString& fallback_family) {
  out.clear();
  out.setDefaultTextOption([&] {
    QTextOption option = out.defaultTextOption();
    // At 96 dpi, 720 twips make default tabs every 48 pixels.
    option.setTabStopDistance(kDefaultTabTwips * dpi / kTwipsPerInch);
    // A word wider than the line is broken as well.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
  }());
  const QColor automatic(Qt::black);
  const Families families(doc, fallback_family);
  QTextCursor cursor(&out);
  // All insertions are grouped into a single edit of the document.
  cursor.beginEditBlock();
  const auto& paragraphs = doc.Paragraphs();
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const rtf::Paragraph& p = paragraphs[i];
    const rtf::ParagraphFormat& format = doc.FormatOf(p);
    const QTextBlockFormat block = BlockFormatOf(format, dpi);
    const QTextCharFormat mark = CharFormatOf(doc, format.mark_format, families, automatic);
    // A cleared document already holds one empty block, so the first paragraph formats that block;
    // inserting another would leave an empty first line.
    if (i == 0) {
      cursor.setBlockFormat(block);
      // The paragraph mark's format becomes the block's character format.
      cursor.setBlockCharFormat(mark);
    } else {
      cursor.insertBlock(block, mark);
    }
    for (const rtf::Run& run : p.runs) {
      cursor.insertText(TextOf(run.text), CharFormatOf(doc, run.format, families, automatic));
    }
  }
  cursor.endEditBlock();
}

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // With the scroll bar always shown, the text width stays the same when the text grows past the
  // view, so the text is not wrapped again.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
}

void RichTextView::setDocument(const rtf::Document& doc) {
  // The fill reads from this copy, which the view keeps as the document it shows.
  shown_ = doc;
  // Tab positions use the widget's horizontal logical dpi, and font numbers without a family fall
  // back to the widget's own family.
  FillTextDocument(*document(), shown_, logicalDpiX(), font().family());
  moveCursor(QTextCursor::Start);  // else the view keeps the end of the text in sight
  verticalScrollBar()->setValue(0);
}

void RichTextView::setRtf(std::string_view rtf) { setDocument(rtf::Document::Parse(rtf)); }

}  // namespace tarvelo
