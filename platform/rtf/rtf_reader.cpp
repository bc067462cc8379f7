// The RTF reader: one pass over the bytes with an explicit stack of group states, so
// neither deep nesting nor any other input can recurse, throw or read out of bounds.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <unordered_map>

#include "platform/rtf/rtf_document.h"

namespace tarvelo::rtf {
namespace {

// Groups nested deeper than this share the state of the deepest one kept.
constexpr std::size_t kMaxDepth = 1u << 17;
constexpr int kMaxFallback = 64;  // \ucN beyond this is taken as this

// Where decoded characters go: the text, the name of the font-table entry being read, the colour
// table (which takes only \red, \green, \blue and ';'), or nowhere.
enum class Dest : std::uint8_t { Text, FontTable, ColorTable, Skip };

struct GroupState {
  CharFormat format;
  Dest dest = Dest::Text;
  int uc = 1;
  std::vector<int> tabs;
};

// What a control word does. Several RTF names share one value, e.g. every underline style is Ul
// and \nestcell is Cell.
enum class Word : std::uint8_t {
  Unknown,
  // header
  Ansicpg, Deff, Deflang, Fonttbl, Colortbl, Fcharset, Fprq, Red, Green, Blue,
  // destinations skipped as a whole
  SkipDest,
  // paragraphs and special characters
  Par, Pard, Line, Tab, Tx, Cell, Row, Char,
  // character format
  Plain, F, Fs, B, I, Ul, Ulnone, Cf, Lang,
  // Unicode
  Uc, U, Bin,
};

struct Keyword {
  std::string_view name;
  Word word;
  // The character a Word::Char keyword stands for, e.g. U+2014 for \emdash.
  char32_t ch = 0;  // for Word::Char
};

// Sorted by name for binary search.
constexpr Keyword kKeywords[] = {
    {"annotation", Word::SkipDest},
    {"ansicpg", Word::Ansicpg},
    {"atnauthor", Word::SkipDest},
    {"atnid", Word::SkipDest},
    {"author", Word::SkipDest},
    {"b", Word::B},
    {"bin", Word::Bin},
    {"bkmkend", Word::SkipDest},
    {"bkmkstart", Word::SkipDest},
    {"blue", Word::Blue},
    {"bullet", Word::Char, 0x2022},
    {"cell", Word::Cell},
    {"cf", Word::Cf},
    {"colorschememapping", Word::SkipDest},
    {"colortbl", Word::Colortbl},
    {"comment", Word::SkipDest},
    {"datastore", Word::SkipDest},
    {"deff", Word::Deff},
    {"deflang", Word::Deflang},
    {"do", Word::SkipDest},
    {"doccomm", Word::SkipDest},
    {"docvar", Word::SkipDest},
    {"emdash", Word::Char, 0x2014},
    {"emspace", Word::Char, 0x2003},
    {"endash", Word::Char, 0x2013},
    {"enspace", Word::Char, 0x2002},
    {"f", Word::F},
    {"falt", Word::SkipDest},
    {"fchars", Word::SkipDest},
    {"fcharset", Word::Fcharset},
    {"filetbl", Word::SkipDest},
    {"fldinst", Word::SkipDest},
    {"fonttbl", Word::Fonttbl},
    {"footer", Word::SkipDest},
    {"footerf", Word::SkipDest},
    {"footerl", Word::SkipDest},
    {"footerr", Word::SkipDest},
    {"footnote", Word::SkipDest},
    {"fprq", Word::Fprq},
    {"fs", Word::Fs},
    {"generator", Word::SkipDest},
    {"green", Word::Green},
    {"header", Word::SkipDest},
    {"headerf", Word::SkipDest},
    {"headerl", Word::SkipDest},
    {"headerr", Word::SkipDest},
    {"i", Word::I},
    {"info", Word::SkipDest},
    {"keywords", Word::SkipDest},
    {"lang", Word::Lang},
    {"latentstyles", Word::SkipDest},
    {"lchars", Word::SkipDest},
    {"ldblquote", Word::Char, 0x201C},
    {"line", Word::Line},
    {"listoverridetable", Word::SkipDest},
    {"listtable", Word::SkipDest},
    {"lquote", Word::Char, 0x2018},
    {"mmathPr", Word::SkipDest},
    {"nestcell", Word::Cell},
    {"nestrow", Word::Row},
    {"nonshppict", Word::SkipDest},
    {"operator", Word::SkipDest},
    {"par", Word::Par},
    {"pard", Word::Pard},
    {"pgdsctbl", Word::SkipDest},
    {"pict", Word::SkipDest},
    {"plain", Word::Plain},
    {"pn", Word::SkipDest},
    {"private", Word::SkipDest},
    {"qmspace", Word::Char, 0x2005},
    {"rdblquote", Word::Char, 0x201D},
    {"red", Word::Red},
    {"revtbl", Word::SkipDest},
    {"row", Word::Row},
    {"rquote", Word::Char, 0x2019},
    {"rsidtbl", Word::SkipDest},
    {"stylesheet", Word::SkipDest},
    {"subject", Word::SkipDest},
    {"tab", Word::Tab},
    {"tc", Word::SkipDest},
    {"template", Word::SkipDest},
    {"themedata", Word::SkipDest},
    {"title", Word::SkipDest},
    {"tx", Word::Tx},
    {"u", Word::U},
    {"uc", Word::Uc},
    {"ul", Word::Ul},
    {"uld", Word::Ul},
    {"uldash", Word::Ul},
    {"uldashd", Word::Ul},
    {"uldashdd", Word::Ul},
    {"uldb", Word::Ul},
    {"ulhwave", Word::Ul},
    {"ulldash", Word::Ul},
    {"ulnone", Word::Ulnone},
    {"ulth", Word::Ul},
    {"ulthd", Word::Ul},
    {"ulthdash", Word::Ul},
    {"ulthdashd", Word::Ul},
    {"ulthdashdd", Word::Ul},
    {"ulthldash", Word::Ul},
    {"ululdbwave", Word::Ul},
    {"ulw", Word::Ul},
    {"ulwave", Word::Ul},
    {"userprops", Word::SkipDest},
    {"xe", Word::SkipDest},
    {"xmlnstbl", Word::SkipDest},
};

// Runs at compile time. Lookup's binary search would miss names if the table fell out of order.
constexpr bool KeywordsSorted() {
  for (std::size_t i = 1; i < std::size(kKeywords); ++i) {
    if (!(kKeywords[i - 1].name < kKeywords[i].name)) return false;
  }
  return true;
}
static_assert(KeywordsSorted(), "kKeywords must stay sorted by name");

// Exact match by binary search. Any name not in the table gives nullptr, which ControlWord turns
// into Word::Unknown and so ignores.
const Keyword* Lookup(std::string_view name) {
  const auto it = std::lower_bound(std::begin(kKeywords), std::end(kKeywords), name,
                                   [](const Keyword& k, std::string_view n) { return k.name < n; });
  return it != std::end(kKeywords) && it->name == name ? it : nullptr;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strips spaces only, at both ends, e.g. the space before ';' in "{\f0 Times New Roman ;}".
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  // Starts with one empty paragraph and a base state, so State() and MutableParagraphs().back()
  // always exist. The loop stops at the end of input or once the outermost group has closed. CR
  // and LF between tokens are dropped. If the input ends with groups still open, FinishDocument
  // runs here instead.
  Document Read() {
    doc_.MutableParagraphs().emplace_back();
    stack_.emplace_back();
    while (i_ < in_.size() && !done_) {
      const char c = in_[i_++];
      switch (c) {
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '\\': ControlSequence(); break;
        case '\r':
        case '\n': break;
        default: RawByte(static_cast<unsigned char>(c)); break;
      }
    }
    if (!done_) FinishDocument();
    doc_.code_page_ = code_page_;
    return std::move(doc_);
  }

 private:
  GroupState& State() { return stack_.back(); }

  void OpenGroup() {
    skip_ = 0;
    if (stack_.size() >= kMaxDepth) {
      ++excess_depth_;
      return;
    }
    stack_.push_back(stack_.back());
  }

  void CloseGroup() {
    skip_ = 0;
    if (excess_depth_ > 0) {
      --excess_depth_;
      return;
    }
    // A font entry opened at this depth is committed when its group closes, even if no ';' ended
    // it.
    if (font_open_ && font_depth_ == stack_.size()) CommitFont();
    if (stack_.size() <= 1) return;  // a stray '}' before any group opened
    // Two entries are the base state and the state of the document's opening brace.
    if (stack_.size() == 2) {
      // The document's outermost group ends: the document ends with it.
      FinishDocument();
      done_ = true;
      return;
    }
    stack_.pop_back();
  }

  // A pending high surrogate becomes U+FFFD, an open font entry is committed and the last
  // paragraph gets its format. Unlike EndParagraph, it opens no new paragraph.
  void FinishDocument() {
    FlushSurrogate();
    if (font_open_) CommitFont();
    doc_.MutableParagraphs().back().format = CurrentParagraphFormat();
  }

  // ---- control words and symbols

  void ControlSequence() {
    // A backslash at the very end of input is dropped.
    if (i_ >= in_.size()) return;
    const char c = in_[i_];
    if (IsLetter(c)) {
      ControlWord();
      return;
    }
    ++i_;
    if (c == '\'') {
      // \'hh takes exactly two hex digits. "\'4" followed by a non-hex character yields nothing,
      // and reading goes on at that character.
      int value = 0, digits = 0;
      while (digits < 2 && i_ < in_.size() && HexValue(in_[i_]) >= 0) {
        value = value * 16 + HexValue(in_[i_++]);
        ++digits;
      }
      if (digits < 2) return;  // a truncated escape stands for nothing
      if (skip_ > 0) {
        --skip_;
        return;
      }
      EscapedByte(static_cast<unsigned char>(value));
      return;
    }
    // Other control symbols count as one fallback character too, except a backslash before CR or
    // LF.
    if (skip_ > 0) {
      if (c != '\r' && c != '\n') --skip_;
      return;
    }
    switch (c) {
      case '\\':
      case '{':
      case '}': Literal(static_cast<unsigned char>(c)); break;
      case '~': Char(0x00A0); break;
      case '_': Char(0x2011); break;
      // \* sends the rest of the group nowhere, whatever word follows, because Fonttbl and
      // Colortbl do not override Skip.
      case '*': State().dest = Dest::Skip; break;
      case '\r':
      // A backslash before a line break ends the paragraph, as \par does.
      case '\n': EndParagraph(); break;
      case '\t': Char(U'\t'); break;
      default: break;  // \- \| \: and the rest show nothing
    }
  }

  void ControlWord() {
    const std::size_t start = i_;
    while (i_ < in_.size() && IsLetter(in_[i_])) ++i_;
    const std::string_view name = in_.substr(start, i_ - start);
    bool has_param = false;
    bool negative = false;
    std::int64_t magnitude = 0;
    // '-' is a sign only when a digit follows it, so in "\b-x" the word has no parameter and "-x"
    // is read as text.
    if (i_ < in_.size() && in_[i_] == '-' && i_ + 1 < in_.size() && IsDigit(in_[i_ + 1])) {
      negative = true;
      ++i_;
    }
    while (i_ < in_.size() && IsDigit(in_[i_])) {
      has_param = true;
      // Digits keep being consumed once the magnitude exceeds INT_MAX, but they are no longer
      // added, so the 64-bit value cannot overflow. The clamp then gives e.g. INT_MAX for
      // \fs99999999999.
      if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (in_[i_] - '0');
      ++i_;
    }
    // One space after a control word is its delimiter and is not text.
    if (i_ < in_.size() && in_[i_] == ' ') ++i_;
    std::int64_t value = negative ? -magnitude : magnitude;
    value = std::clamp<std::int64_t>(value, INT_MIN, INT_MAX);
    const int param = static_cast<int>(value);

    const Keyword* kw = Lookup(name);
    const Word word = kw ? kw->word : Word::Unknown;
    // The bytes of \bin are skipped before the fallback check, so binary data is never read as
    // text or control words. An N past the end jumps to the end, and N <= 0 skips nothing.
    if (word == Word::Bin) {
      // \binN: N raw bytes follow, whatever they are.
      const std::size_t left = in_.size() - i_;
      i_ += param <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(param), left);
      // The whole \binN counts as one fallback character.
      if (skip_ > 0) --skip_;
      return;
    }
    if (skip_ > 0) {
      --skip_;
      return;
    }
    Apply(word, kw ? kw->ch : 0, has_param, param);
  }

  void Apply(Word word, char32_t ch, bool has_param, int param) {
    GroupState& st = State();
    CharFormat& f = st.format;
    // Toggles without a parameter or with a non-zero one turn on, so \b and \b1 set bold and \b0
    // clears it.
    const bool on = !has_param || param != 0;
    switch (word) {
      case Word::Unknown: break;
      case Word::Ansicpg: code_page_ = param; break;
      // \deff also sets the current font, so text before any \f uses the default font.
      case Word::Deff:
        doc_.SetDefaultFont(param);
        f.font = param;
        break;
      case Word::Deflang: doc_.default_lang_ = param; break;
      case Word::Fonttbl:
        // Inside a skipped group the table stays skipped.
        if (st.dest != Dest::Skip) st.dest = Dest::FontTable;
        break;
      case Word::Colortbl:
        if (st.dest != Dest::Skip) st.dest = Dest::ColorTable;
        // Starts the first colour entry from a default Color.
        color_ = Color{};
        break;
      case Word::SkipDest: st.dest = Dest::Skip; break;
      case Word::Fcharset:
        // Applies only to an entry that \f opened inside the font table.
        if (st.dest == Dest::FontTable && font_open_) font_.charset = param;
        break;
      case Word::Fprq:
        if (st.dest == Dest::FontTable && font_open_) font_.pitch = param;
        break;
      case Word::Red:
        if (st.dest == Dest::ColorTable) color_.red = ColorPart(param);
        break;
      case Word::Green:
        if (st.dest == Dest::ColorTable) color_.green = ColorPart(param);
        break;
      case Word::Blue:
        if (st.dest == Dest::ColorTable) color_.blue = ColorPart(param);
        break;
      case Word::F:
        // In the font table \f opens a new entry, committing any open one that had no ';'. It
        // records the stack depth so that CloseGroup can commit the entry at its brace. Elsewhere
        // \f only selects a font.
        if (st.dest == Dest::FontTable) {
          if (font_open_) CommitFont();
          font_open_ = true;
          font_depth_ = stack_.size();
          font_number_ = param;
          font_ = Font{};
          font_name_.clear();
        } else {
          f.font = param;
        }
        break;
      case Word::Par:
      case Word::Row:
        // Only text paragraphs end. \par inside the font table, colour table or a skipped group
        // does nothing.
        if (st.dest == Dest::Text) EndParagraph();
        break;
      // Clears tab stops only; the character format stays.
      case Word::Pard: st.tabs.clear(); break;
      case Word::Line: Char(0x000B); break;
      case Word::Tab:
      // Table cells come out as tabs, and rows as paragraph ends.
      case Word::Cell: Char(U'\t'); break;
      case Word::Char: Char(ch); break;
      case Word::Tx: AddTab(st.tabs, param); break;
      case Word::Plain:
        // Resets every character attribute but keeps the document's default font instead of font
        // 0.
        f = CharFormat{};
        f.font = doc_.DefaultFont();
        break;
      // \fs without a number returns to 24 half points, i.e. 12pt.
      case Word::Fs: f.half_points = has_param ? param : 24; break;
      case Word::B: f.bold = on; break;
      case Word::I: f.italic = on; break;
      case Word::Ul: f.underline = on; break;
      case Word::Ulnone: f.underline = false; break;
      case Word::Cf: f.color = param; break;
      case Word::Lang: f.lang = param; break;
      case Word::Uc: st.uc = std::clamp(param, 0, kMaxFallback); break;
      case Word::U: {
        // \uN: a signed 16-bit UTF-16 unit; the next \ucN characters are its fallback.
        const int unit = param < 0 ? param + 65536 : param;
        if (unit < 0 || unit > 0xFFFF) {
          Char(0xFFFD);
        } else {
          Utf16Unit(static_cast<char32_t>(unit));
        }
        skip_ = st.uc;
        break;
      }
      case Word::Bin: break;  // handled before
    }
  }

  // Out-of-range parts clamp: \red300 gives 255 and \red-5 gives 0.
  static std::uint8_t ColorPart(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

  // Keeps stops sorted and unique: \tx720\tx360\tx720 gives {360, 720}. Once kMaxTabStops are
  // held, further stops are ignored.
  static void AddTab(std::vector<int>& tabs, int twips) {
    const auto it = std::lower_bound(tabs.begin(), tabs.end(), twips);
    if (it != tabs.end() && *it == twips) return;
    if (tabs.size() >= kMaxTabStops) return;
    tabs.insert(it, twips);
  }

  // ---- text

  // A byte of text as written: ';' ends a font or colour entry.
  void RawByte(unsigned char b) {
    // A raw byte counts as one fallback character, whatever it is, including ';' and tab.
    if (skip_ > 0) {
      --skip_;
      return;
    }
    const Dest dest = State().dest;
    if (b == ';' && dest == Dest::FontTable) {
      if (font_open_) CommitFont();
      return;
    }
    if (b == ';' && dest == Dest::ColorTable) {
      // Each ';' appends the colour read since the previous entry. A bare ';', as in the usual
      // leading automatic colour, appends a default Color.
      doc_.MutableColors().push_back(color_);
      color_ = Color{};
      return;
    }
    if (b == '\t') {
      Char(U'\t');
      return;
    }
    // Other control bytes are dropped.
    if (b < 0x20) return;
    EscapedByte(b);
  }

  // A literal character that is never a separator (\\, \{, \}).
  void Literal(unsigned char b) { Char(b); }

  // A byte in the code page of the current font (\'hh, or a raw byte >= 0x80).
  void EscapedByte(unsigned char b) {
    // ASCII goes straight through. Higher bytes are decoded in the code page of a character set:
    // the entry's own in the font table, so its name decodes correctly, otherwise the current
    // font's.
    if (b < 0x80) {
      Char(b);
      return;
    }
    const Dest dest = State().dest;
    if (dest == Dest::Skip || dest == Dest::ColorTable) return;
    int charset = 0;
    if (dest == Dest::FontTable) {
      charset = font_.charset;
    } else {
      charset = CurrentCharset();
    }
    Char(ByteToUnicode(b, CodePageOfCharset(charset, code_page_)));
  }

  // The character set of the current font; -1 for a number the table does not declare
  // (its text is in the document's code page).
  int CurrentCharset() {
    // A font number not in font_index_ gives -1, the value CurrentCharset's comment says stands
    // for the document's code page.
    const auto it = font_index_.find(State().format.font);
    return it == font_index_.end() ? -1 : doc_.Fonts()[it->second].charset;
  }

  // A high surrogate waits for the next unit. A low one completes it: D83D then DE00 gives 0x10000
  // + (0x3D << 10) + 0x200 = 0x1F600. A low surrogate with nothing waiting becomes U+FFFD.
  void Utf16Unit(char32_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      FlushSurrogate();
      high_surrogate_ = unit;
      return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (high_surrogate_ == 0) {
        Char(0xFFFD);
        return;
      }
      const char32_t cp = 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (unit - 0xDC00);
      high_surrogate_ = 0;
      Char(cp);
      return;
    }
    Char(unit);
  }

  void FlushSurrogate() {
    if (high_surrogate_ == 0) return;
    high_surrogate_ = 0;
    Char(0xFFFD);
  }

  // One decoded character in the current destination.
  void Char(char32_t cp) {
    // Any character arriving while a high surrogate waits first emits U+FFFD for the unpaired
    // surrogate. The surrogate is cleared before the call, so the recursion goes only one level.
    if (high_surrogate_ != 0) {
      high_surrogate_ = 0;
      Char(0xFFFD);
    }
    GroupState& st = State();
    switch (st.dest) {
      case Dest::Skip:
      case Dest::ColorTable: return;
      case Dest::FontTable:
        // Font names take no control characters.
        if (font_open_ && cp >= 0x20) AppendUtf8(font_name_, cp);
        return;
      case Dest::Text: break;
    }
    // CR or LF that reach here, e.g. from \'0a, end the paragraph.
    if (cp == '\n' || cp == '\r') {
      EndParagraph();
      return;
    }
    // Of the control characters, only tab and 0x0B (a line break) stay in the text.
    if (cp < 0x20 && cp != '\t' && cp != 0x0B) return;
    auto& runs = doc_.MutableParagraphs().back().runs;
    // A run is added only when the format changes, so consecutive characters in one format share a
    // run.
    if (runs.empty() || !(runs.back().format == st.format)) runs.push_back(Run{{}, st.format});
    runs.back().text.push_back(cp);
  }

  // Records the format of the closing paragraph and opens an empty one, so the document always
  // ends with an open paragraph that FinishDocument formats.
  void EndParagraph() {
    FlushSurrogate();
    auto& paras = doc_.MutableParagraphs();
    paras.back().format = CurrentParagraphFormat();
    paras.emplace_back();
  }

  // The paragraph format of the current state, interned; a run of paragraphs in one
  // format asks the document only once.
  std::uint32_t CurrentParagraphFormat() {
    const GroupState& st = State();
    const ParagraphFormat& last = doc_.ParagraphFormats()[last_format_];
    // Compares with the last interned format first, so a stretch of paragraphs in one format calls
    // InternFormat once.
    if (last.tab_stops == st.tabs && last.mark_format == st.format) return last_format_;
    last_format_ = doc_.InternFormat({st.tabs, st.format});
    return last_format_;
  }

  // The first declaration of a number appends the font and its number. Later declarations
  // overwrite that entry in place, so Fonts() and FontNumbers() stay parallel and each number has
  // one index.
  void CommitFont() {
    font_open_ = false;
    font_.family = std::string(Trim(font_name_));
    auto& fonts = doc_.MutableFonts();
    const auto [it, added] = font_index_.emplace(font_number_, fonts.size());
    if (!added) {
      fonts[it->second] = font_;  // a number declared again: the later entry holds
      return;
    }
    fonts.push_back(font_);
    doc_.MutableFontNumbers().push_back(font_number_);
  }

  std::string_view in_;
  std::size_t i_ = 0;
  bool done_ = false;
  Document doc_;
  std::vector<GroupState> stack_;
  // Braces opened beyond kMaxDepth and not yet closed.
  std::size_t excess_depth_ = 0;
  int skip_ = 0;  // fallback characters of the last \uN still to skip
  // 0 means no high surrogate is waiting.
  char32_t high_surrogate_ = 0;
  // Used until \ansicpg sets it; it is what Read stores in the document.
  int code_page_ = 1252;
  std::uint32_t last_format_ = 0;

  // The font-table entry being read.
  bool font_open_ = false;
  // Stack size when \f opened the entry.
  std::size_t font_depth_ = 0;
  int font_number_ = 0;
  Font font_;
  std::string font_name_;
  std::unordered_map<int, std::size_t> font_index_;  // font number -> index in Fonts()

  Color color_;  // the colour-table entry being read
};

// Each call reads with a fresh Reader, so no state passes between documents.
Document Document::Parse(std::string_view rtf) { return Reader(rtf).Read(); }

}  // namespace tarvelo::rtf
