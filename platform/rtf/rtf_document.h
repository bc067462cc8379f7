#pragma once
// A rich-text document of our own: paragraphs of formatted runs, read from and written
// back to RTF. Text is held as Unicode; 8-bit text enters and leaves through a code page.
//
// Positions are 0-based character positions in PlainText(), where every paragraph
// but the last ends with one '\n' and a tab is '\t'.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/codepage.h"

namespace tarvelo::rtf {

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

struct Font {
  std::string family;  // "Arial", "Lumetra"
  int charset = 0;     // 0 Western, 162 Turkish, 204 Cyrillic, ...
  int pitch = 0;       // \fprqN
  friend bool operator==(const Font&, const Font&) = default;
};

struct CharFormat {
  int font = 0;         // \fN: a font number of the font table (may name no entry)
  int half_points = 24;  // \fsN
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;  // \cfN: index into the colour table, 0 = automatic (black)
  int lang = 0;   // \langN, 0 = not set
  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// Run text holds no '\n', '\r' or other control characters but '\t' (\tab) and
// U+000B (\line, a line break inside the paragraph).
struct Run {
  std::u32string text;
  CharFormat format;
  friend bool operator==(const Run&, const Run&) = default;
};

// What a paragraph looks like apart from its text. Documents hold each distinct format
// once; a paragraph names its format by index, so a long run of paragraphs costs little
// more than their text.
struct ParagraphFormat {
  std::vector<int> tab_stops;  // \txN, in twips, ascending, at most kMaxTabStops
  CharFormat mark_format;      // the format of the paragraph's end ('\n' in PlainText)
  friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

struct Paragraph {
  std::vector<Run> runs;
  std::uint32_t format = 0;  // index into Document::ParagraphFormats(); 0 is the default format
};

inline constexpr std::size_t kMaxTabStops = 32;

class Document {
 public:
  // Reads any RTF best-effort: never throws, never reads out of bounds; unknown control
  // words and {\* ...} destinations are skipped.
  static Document Parse(std::string_view rtf);

  // RTF that Parse reads back to the same document. Declares \ansicpg1251 and
  // \deflang1026 (the code page and language the program's text files are written in)
  // and each font's \fcharset; every character outside ASCII is written as \uN followed
  // by its fallback for readers without Unicode: \'hh in its font's code page where
  // that holds it, else '?'.
  std::string ToRtf() const;

  std::u32string PlainText() const;
  std::string PlainTextUtf8() const;
  int Length() const;  // == PlainText().size()

  // The position of the first occurrence of `text` that starts at or after `from` and
  // lies within the 1000 characters from `from`; case-sensitive. -1 when none.
  int Find(std::u32string_view text, int from) const;

  // Replaces [pos, pos + length) by `text`, which takes the character format of the
  // range's first character (of the character before pos when the range is empty).
  // A '\n' in `text` ends a paragraph; other control characters but '\t' and U+000B
  // are left out. pos and length are clamped to the document.
  void Replace(int pos, int length, std::u32string_view text);

  // Sets the text colour of [pos, pos + length), adding the colour to the colour table
  // when it is not there yet (nothing is added for an empty range).
  void SetColor(int pos, int length, Color color);

  // The character format at a position (for tests and the viewer).
  CharFormat FormatAt(int pos) const;

  const std::vector<Paragraph>& Paragraphs() const { return paragraphs_; }
  // Every distinct paragraph format, the default one first.
  const std::vector<ParagraphFormat>& ParagraphFormats() const { return paragraph_formats_; }
  const ParagraphFormat& FormatOf(const Paragraph& p) const;
  // The index of `format` in ParagraphFormats(), added when missing.
  std::uint32_t InternFormat(const ParagraphFormat& format);
  const std::vector<Font>& Fonts() const { return fonts_; }      // in table order; see FontNumbers
  const std::vector<Color>& Colors() const { return colors_; }    // index 0 = automatic
  const std::vector<int>& FontNumbers() const { return font_numbers_; }  // \fN of Fonts()[i]
  const Font* FontByNumber(int number) const;  // nullptr for a number the table does not declare
  Color ColorOf(const CharFormat& format) const;  // the colour a run shows in (black when undeclared)
  // The colour-table index of `color` (never 0, the automatic entry), added when missing.
  int ColorIndex(Color color);

  int DefaultFont() const { return default_font_; }   // \deffN
  int AnsiCodePage() const { return code_page_; }     // \ansicpgN as read
  int DefaultLang() const { return default_lang_; }   // \deflangN as read
  void SetDefaultFont(int number) { default_font_ = number; }

  // Same content: paragraphs (text, runs and formats, whatever their indices), font and
  // colour tables and default font. The declared code page and language are not
  // compared (ToRtf writes its own).
  friend bool operator==(const Document& a, const Document& b);

  // Lets callers build documents by hand (tests, sheets).
  std::vector<Paragraph>& MutableParagraphs() { return paragraphs_; }
  std::vector<Font>& MutableFonts() { return fonts_; }
  std::vector<int>& MutableFontNumbers() { return font_numbers_; }
  std::vector<Color>& MutableColors() { return colors_; }

 private:
  friend class Reader;
  std::vector<Paragraph> paragraphs_;
  std::vector<ParagraphFormat> paragraph_formats_{ParagraphFormat{}};
  std::unordered_multimap<std::size_t, std::uint32_t> format_index_;  // hash -> index of a format
  std::vector<Font> fonts_;
  std::vector<int> font_numbers_;  // font_numbers_[i] is the \fN number of fonts_[i] (i when missing)
  std::vector<Color> colors_;
  int default_font_ = 0;      // \deffN
  int code_page_ = 1252;      // \ansicpgN as read
  int default_lang_ = 0;      // \deflangN as read
};

// Convenience for 8-bit callers: text in a code page to Unicode and back.
std::u32string Decode(std::string_view bytes, CodePage page);
std::string Encode(std::u32string_view text, CodePage page);  // "?" for what the page cannot hold
std::string ToUtf8(std::u32string_view text);

}  // namespace tarvelo::rtf
