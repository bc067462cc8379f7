// The RTF writer: a flat document (one group) that Document::Parse reads back to the
// same paragraphs, runs, tables and formats.

#include <string>
#include <unordered_map>

#include "platform/rtf/rtf_document.h"

namespace tarvelo::rtf {
namespace {

// The code page and language that written documents declare.
constexpr int kWrittenCodePage = 1251;
constexpr int kWrittenLang = 1026;

// Appends RTF to the caller's string. need_space_ records that a control word came last, so text
// that follows gets the one delimiting space that the reader's ControlWord consumes.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  // The delimiter is deferred: a following backslash, brace or \'hh needs none.
  void Word(std::string_view name) {
    out_ += '\\';
    out_ += name;
    need_space_ = true;
  }
  // Word("fs", 24) writes "\fs24". The digits end the word, but a following letter still needs the
  // deferred space.
  void Word(std::string_view name, int value) {
    Word(name);
    out_ += std::to_string(value);
  }
  void Raw(std::string_view s) {
    out_ += s;
    need_space_ = false;
  }

  // One character of text in a font whose code page is `page`.
  void Char(char32_t c, CodePage page) {
    switch (c) {
      case U'\t': Word("tab"); return;
      case 0x0B: Word("line"); return;
      case U'\\': Raw("\\\\"); return;
      case U'{': Raw("\\{"); return;
      case U'}': Raw("\\}"); return;
      default: break;
    }
    // Printable ASCII goes as is, after the deferred space when a control word came last: bold
    // then "Hi" gives "\b Hi".
    if (c >= 0x20 && c < 0x7F) {
      if (need_space_) out_ += ' ';
      out_ += static_cast<char>(c);
      need_space_ = false;
      return;
    }
    // Everything else as \uN, which every reader takes over the code pages, followed
    // by one fallback character for readers that know no Unicode: the byte of the
    // font's own code page where it holds the character, else '?'.
    unsigned char byte = '?';
    // The fallback byte comes from the code page only for BMP characters that map to a byte of
    // 0x80 or more. ASCII results and unmapped characters use '?'.
    if (c > 0xFFFF || c < 0x20 || !UnicodeToByte(c, page, byte) || byte < 0x80) byte = '?';
    Unicode(c, byte);
  }

  // A font name: ';' would end it, so it is escaped; other letters go as \uN.
  void Name(std::string_view utf8_name) {
    if (need_space_) out_ += ' ';
    need_space_ = false;
    for (const char32_t c : Utf8ToUtf32(utf8_name)) {
      if (c == U';') {
        // As \'3b the reader's RawByte does not see ';', so the entry does not end. EscapedByte
        // passes it into the name.
        Hex(';');
      } else if (c >= 0x20 && c < 0x7F) {
        // Goes through Char, which also escapes backslash and braces.
        Char(c, CodePage::Windows1252);
      } else if (c >= 0x20) {
        Unicode(c);
      }
    }
  }

 private:
  // 0xE9 gives "\'e9".
  void Hex(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out_ += "\\'";
    out_ += kDigits[byte >> 4];
    out_ += kDigits[byte & 15];
    need_space_ = false;
  }

  void Unicode(char32_t c, unsigned char fallback = '?') {
    // Above the BMP as a surrogate pair, each half with a '?' fallback: U+1F600 minus 0x10000 is
    // 0xF600, giving D83D and DE00.
    if (c > 0xFFFF) {
      c -= 0x10000;
      Unit(static_cast<int>(0xD800 + (c >> 10)), '?');
      Unit(static_cast<int>(0xDC00 + (c & 0x3FF)), '?');
    } else {
      Unit(static_cast<int>(c), fallback);
    }
  }
  // \uN with N a signed 16-bit number, then its fallback: one character under \uc1.
  void Unit(int unit, unsigned char fallback) {
    out_ += "\\u";
    // Written as signed 16-bit: 0xD83D (55357) becomes -10179.
    out_ += std::to_string(unit > 0x7FFF ? unit - 0x10000 : unit);
    // A '?' needs no escape. Any other fallback goes as \'hh, which the reader skips as one
    // character.
    if (fallback == '?') {
      out_ += '?';
      need_space_ = false;
    } else {
      Hex(fallback);
    }
  }

  // Bad lead or continuation bytes, truncated sequences, values above 0x10FFFF and surrogates each
  // give U+FFFD and advance one byte.
  static std::u32string Utf8ToUtf32(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
      const auto b0 = static_cast<unsigned char>(s[i]);
      if (b0 < 0x80) {
        out.push_back(b0);
        ++i;
        continue;
      }
      const std::size_t extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : 0;
      // 0x3F >> extra is the mask of a lead byte's payload: 0x1F for two-byte sequences, 0x0F for
      // three and 0x07 for four.
      char32_t cp = b0 & (0x3F >> extra);
      bool ok = extra > 0 && i + extra < s.size();
      for (std::size_t k = 1; ok && k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        ok = (b & 0xC0) == 0x80;
        cp = cp << 6 | (b & 0x3F);
      }
      if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out.push_back(0xFFFD);
        ++i;
        continue;
      }
      out.push_back(cp);
      i += extra + 1;
    }
    return out;
  }

  std::string& out_;
  bool need_space_ = false;
};

}  // namespace

std::string Document::ToRtf() const {
  std::string out;
  // Reserves 256 bytes for the header plus two bytes a character and 16 a run.
  std::size_t size_hint = 256;
  for (const Paragraph& p : paragraphs_) {
    for (const Run& r : p.runs) size_hint += r.text.size() * 2 + 16;
  }
  out.reserve(size_hint);
  Writer w(out);

  w.Raw("{");
  w.Word("rtf", 1);
  w.Word("ansi");
  w.Word("ansicpg", kWrittenCodePage);
  w.Word("deff", default_font_);
  w.Word("deflang", kWrittenLang);
  if (!fonts_.empty()) {
    w.Raw("{");
    w.Word("fonttbl");
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      const Font& f = fonts_[i];
      w.Raw("{");
      // Written with its declared number, or its index when font_numbers_ is shorter.
      w.Word("f", i < font_numbers_.size() ? font_numbers_[i] : static_cast<int>(i));
      w.Word("fnil");
      if (f.pitch != 0) w.Word("fprq", f.pitch);
      w.Word("fcharset", f.charset);
      w.Name(f.family);
      w.Raw(";}");
    }
    w.Raw("}");
  }
  w.Raw("\r\n");
  if (!colors_.empty()) {
    w.Raw("{");
    w.Word("colortbl");
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      const Color& c = colors_[i];
      // A default first colour goes as a bare ';', the automatic colour, which the reader reads
      // back as a default Color.
      if (i == 0 && c == Color{}) {
        w.Raw(" ;");  // the automatic colour
        continue;
      }
      w.Word("red", c.red);
      w.Word("green", c.green);
      w.Word("blue", c.blue);
      w.Raw(";");
    }
    w.Raw("}\r\n");
  }
  w.Word("viewkind", 4);
  w.Word("uc", 1);
  w.Word("pard");

  std::unordered_map<int, int> charsets;  // font number -> character set
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    charsets.emplace(i < font_numbers_.size() ? font_numbers_[i] : static_cast<int>(i), fonts_[i].charset);
  }

  // Tracks what the output has set so far, starting where the reader starts after \deff: the
  // default font and otherwise default attributes.
  CharFormat current;
  current.font = default_font_;
  std::vector<int> tabs;
  const auto set_format = [&](const CharFormat& want) {
    // When a language has to go but one is set, \plain resets everything (the reader restores the
    // default font), and the loop writes only what then differs from the defaults.
    if (want.lang == 0 && current.lang != 0) {
      w.Word("plain");
      current = CharFormat{};
      current.font = default_font_;
    }
    if (want.font != current.font) w.Word("f", want.font);
    if (want.half_points != current.half_points) w.Word("fs", want.half_points);
    // Off is written as \b0, since \b alone turns bold on.
    if (want.bold != current.bold) want.bold ? w.Word("b") : w.Word("b", 0);
    if (want.italic != current.italic) want.italic ? w.Word("i") : w.Word("i", 0);
    if (want.underline != current.underline) want.underline ? w.Word("ul") : w.Word("ulnone");
    if (want.color != current.color) w.Word("cf", want.color);
    if (want.lang != current.lang) w.Word("lang", want.lang);
    current = want;
  };

  for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
    const Paragraph& p = paragraphs_[i];
    const ParagraphFormat& format = FormatOf(p);
    // Tab stops are written only when they change. \pard clears the old ones first, except before
    // the first paragraph, where the header's \pard already did.
    if (format.tab_stops != tabs) {
      if (i > 0) w.Word("pard");
      for (const int t : format.tab_stops) w.Word("tx", t);
      tabs = format.tab_stops;
    }
    for (const Run& r : p.runs) {
      set_format(r.format);
      const auto font = charsets.find(r.format.font);
      const CodePage page = CodePageOfCharset(font == charsets.end() ? -1 : font->second, kWrittenCodePage);
      for (const char32_t c : r.text) w.Char(c, page);
    }
    // The mark format is set before \par, because the reader's EndParagraph records the current
    // format as the paragraph's mark.
    set_format(format.mark_format);
    // No \par after the last paragraph: the reader already holds one open.
    if (i + 1 < paragraphs_.size()) {
      w.Word("par");
      w.Raw("\r\n");
    }
  }
  w.Raw("}");
  return out;
}

}  // namespace tarvelo::rtf
