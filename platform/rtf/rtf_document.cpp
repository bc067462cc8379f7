// The document's text operations: plain text, search, replacement and colouring, all
// over 0-based character positions in which each paragraph end counts as one '\n'.

#include <algorithm>

#include "platform/rtf/rtf_document.h"

namespace tarvelo::rtf {
namespace {

// Find copies at most this many characters from `from`, so a match that starts inside the window
// but ends past it is not found.
constexpr int kFindWindow = 1000;

// Where a position falls: a paragraph and an offset into its text (== its length at
// the paragraph's end).
struct Place {
  std::size_t para = 0;
  std::size_t offset = 0;
};

std::size_t TextLength(const Paragraph& p) {
  std::size_t n = 0;
  for (const Run& r : p.runs) n += r.text.size();
  return n;
}

// Merges neighbouring runs of one format and drops empty ones.
void Normalize(Paragraph& p) {
  // Example: runs "ab" bold, "" plain, "cd" bold become one run "abcd" bold, because the empty run
  // is dropped before the neighbour test.
  std::vector<Run> out;
  out.reserve(p.runs.size());
  for (Run& r : p.runs) {
    if (r.text.empty()) continue;
    if (!out.empty() && out.back().format == r.format) {
      out.back().text += r.text;
    } else {
      out.push_back(std::move(r));
    }
  }
  p.runs = std::move(out);
}

// Makes a run start at `offset` of the paragraph; returns that run's index
// (runs.size() when the offset is at the end).
std::size_t SplitAt(Paragraph& p, std::size_t offset) {
  // Example: runs "abc","de" and offset 4 split the second run into "d","e" and return 2; offset 3
  // returns 1 with no split. No empty run is made.
  std::size_t at = 0;
  for (std::size_t r = 0; r < p.runs.size(); ++r) {
    const std::size_t len = p.runs[r].text.size();
    if (offset == at) return r;
    if (offset < at + len) {
      Run tail{p.runs[r].text.substr(offset - at), p.runs[r].format};
      p.runs[r].text.resize(offset - at);
      p.runs.insert(p.runs.begin() + static_cast<std::ptrdiff_t>(r) + 1, std::move(tail));
      return r + 1;
    }
    at += len;
  }
  return p.runs.size();
}

// What may stand in a run: no controls but tab and line break, no surrogates.
char32_t Clean(char32_t c) {
  // Surrogate code points and values above U+10FFFF become U+FFFD.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0xFFFD;
  return c;
}
// Every C0 control but tab and U+000B; Replace handles '\n' before asking, so from "\r\n" this
// removes the '\r'.
bool Dropped(char32_t c) { return c < 0x20 && c != U'\t' && c != 0x0B; }

}  // namespace

std::u32string Document::PlainText() const {
  std::u32string out;
  for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
    // A separator before each paragraph but the first; no paragraphs give an empty string.
    if (i > 0) out += U'\n';
    for (const Run& r : paragraphs_[i].runs) out += r.text;
  }
  return out;
}

std::string Document::PlainTextUtf8() const { return ToUtf8(PlainText()); }

int Document::Length() const {
  // One end mark per paragraph but the last, counted without building PlainText; zero paragraphs
  // give 0.
  std::size_t n = paragraphs_.empty() ? 0 : paragraphs_.size() - 1;
  for (const Paragraph& p : paragraphs_) n += TextLength(p);
  return static_cast<int>(n);
}

int Document::Find(std::u32string_view text, int from) const {
  from = std::max(from, 0);
  if (text.empty()) return -1;
  // Copy the window [from, from + 1000) of the plain text, then search in it.
  std::u32string window;
  window.reserve(std::min<std::size_t>(kFindWindow, 512));
  int pos = 0;
  // pos follows the document position; an end mark enters the window only once pos has reached
  // `from`. Example: "ab","cd" with from 1 give the window "b\ncd", so "\nc" is found at 1 + 1 =
  // 2.
  for (std::size_t i = 0; i < paragraphs_.size() && window.size() < kFindWindow; ++i) {
    if (i > 0) {
      if (pos >= from) window += U'\n';
      ++pos;
    }
    for (const Run& r : paragraphs_[i].runs) {
      const int len = static_cast<int>(r.text.size());
      if (pos + len > from && window.size() < kFindWindow) {
        const std::size_t skip = pos >= from ? 0 : static_cast<std::size_t>(from - pos);
        const std::size_t take = std::min(r.text.size() - skip, kFindWindow - window.size());
        window.append(r.text, skip, take);
      }
      pos += len;
      if (window.size() >= kFindWindow) break;
    }
  }
  if (window.size() > kFindWindow) window.resize(kFindWindow);
  const std::size_t hit = std::u32string_view(window).find(text);
  // The window starts exactly at `from`, so the hit is shifted by it; a `from` past the end leaves
  // the window empty and gives -1.
  return hit == std::u32string_view::npos ? -1 : from + static_cast<int>(hit);
}

namespace {

// Negative positions count as 0 and positions past the end land at the last paragraph's end.
// Example: "ab","cd": 2 gives {0,2} (the first end mark), 3 gives {1,0}, 9 gives {1,2}. No
// paragraphs give {0,0}, so callers check that first.
Place Locate(const std::vector<Paragraph>& paras, int pos) {
  std::size_t left = static_cast<std::size_t>(std::max(pos, 0));
  for (std::size_t i = 0; i < paras.size(); ++i) {
    const std::size_t len = TextLength(paras[i]);
    if (left <= len || i + 1 == paras.size()) return {i, std::min(left, len)};
    left -= len + 1;
  }
  return {};
}

}  // namespace

// A position on an end mark, or past the last character, gets that paragraph's mark format rather
// than a neighbouring run's.
CharFormat Document::FormatAt(int pos) const {
  if (paragraphs_.empty()) return CharFormat{};
  const Place at = Locate(paragraphs_, pos);
  const Paragraph& p = paragraphs_[at.para];
  std::size_t offset = 0;
  for (const Run& r : p.runs) {
    if (at.offset < offset + r.text.size()) return r.format;
    offset += r.text.size();
  }
  return FormatOf(p).mark_format;
}

void Document::Replace(int pos, int length, std::u32string_view text) {
  // An empty document gets one paragraph so Locate always lands in a paragraph.
  if (paragraphs_.empty()) paragraphs_.emplace_back();
  const int total = Length();
  pos = std::clamp(pos, 0, total);
  length = std::clamp(length, 0, total - pos);
  // Chosen before anything is removed. At the start of a paragraph, pos - 1 is the previous
  // paragraph's end mark, so the text takes that mark's format.
  const CharFormat format = length > 0 ? FormatAt(pos) : FormatAt(pos > 0 ? pos - 1 : 0);

  // Remove the range; a removed paragraph end joins two paragraphs, and the joined one
  // keeps the properties of the later paragraph's end.
  const Place a = Locate(paragraphs_, pos);
  const Place b = Locate(paragraphs_, pos + length);
  const std::size_t ra = SplitAt(paragraphs_[a.para], a.offset);
  if (a.para == b.para) {
    // Splitting at b after a never moves run ra, since b.offset is at or after a.offset in one
    // paragraph.
    const std::size_t rb = SplitAt(paragraphs_[b.para], b.offset);
    auto& runs = paragraphs_[a.para].runs;
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(ra), runs.begin() + static_cast<std::ptrdiff_t>(rb));
  } else {
    // Example: "abc","def","ghi" with pos 1, length 6: a = {0,1}, b = {1,3}; "a" keeps its run,
    // the paragraph takes the end-mark format of "def", which is erased, leaving "a","ghi".
    Paragraph& last = paragraphs_[b.para];
    const std::size_t rb = SplitAt(last, b.offset);
    Paragraph& first = paragraphs_[a.para];
    first.runs.resize(ra);
    first.runs.insert(first.runs.end(), std::make_move_iterator(last.runs.begin() + static_cast<std::ptrdiff_t>(rb)),
                      std::make_move_iterator(last.runs.end()));
    first.format = last.format;
    paragraphs_.erase(paragraphs_.begin() + static_cast<std::ptrdiff_t>(a.para) + 1,
                      paragraphs_.begin() + static_cast<std::ptrdiff_t>(b.para) + 1);
  }

  // Insert the text at the same place; each '\n' in it ends a paragraph.
  std::size_t para = a.para;
  std::size_t run = ra;
  Run piece{{}, format};
  auto flush = [&] {
    if (piece.text.empty()) return;
    auto& runs = paragraphs_[para].runs;
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(run), std::move(piece));
    ++run;
    piece = Run{{}, format};
  };
  for (const char32_t c : text) {
    if (c == U'\n') {
      flush();
      // The runs after the insertion point move to a new paragraph that keeps the old end mark's
      // format; the current paragraph now ends with a mark in the inserted text's format and its
      // own tab stops.
      Paragraph tail;
      auto& runs = paragraphs_[para].runs;
      tail.runs.assign(std::make_move_iterator(runs.begin() + static_cast<std::ptrdiff_t>(run)),
                       std::make_move_iterator(runs.end()));
      runs.resize(run);
      tail.format = paragraphs_[para].format;
      paragraphs_[para].format = InternFormat({FormatOf(paragraphs_[para]).tab_stops, format});
      Normalize(paragraphs_[para]);
      paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(para) + 1, std::move(tail));
      ++para;
      run = 0;
      continue;
    }
    if (Dropped(c)) continue;
    piece.text.push_back(Clean(c));
  }
  flush();
  // Only the paragraph the text ends in is merged here; with no '\n' that is the paragraph it
  // started in.
  Normalize(paragraphs_[para]);
}

int Document::ColorIndex(Color color) {
  // Entry 0 is reserved for automatic even in an empty table and the search starts after it, so an
  // explicit black gets its own entry. Example: empty table plus red gives [automatic, red] and 1.
  if (colors_.empty()) colors_.push_back(Color{});  // the automatic entry
  for (std::size_t i = 1; i < colors_.size(); ++i) {
    if (colors_[i] == color) return static_cast<int>(i);
  }
  colors_.push_back(color);
  return static_cast<int>(colors_.size()) - 1;
}

void Document::SetColor(int pos, int length, Color color) {
  if (paragraphs_.empty()) return;
  const int total = Length();
  pos = std::clamp(pos, 0, total);
  length = std::clamp(length, 0, total - pos);
  // An empty range returns before ColorIndex, so the table is untouched.
  if (length == 0) return;
  const int index = ColorIndex(color);
  const Place a = Locate(paragraphs_, pos);
  const Place b = Locate(paragraphs_, pos + length);
  // Example: "ab","cd" with pos 1, length 2: paragraph 0 colours "b" and its end mark; paragraph 1
  // has begin = end = 0 and is only normalized.
  for (std::size_t i = a.para; i <= b.para; ++i) {
    Paragraph& p = paragraphs_[i];
    const std::size_t begin = i == a.para ? a.offset : 0;
    const std::size_t end = i == b.para ? b.offset : TextLength(p);
    const std::size_t r0 = SplitAt(p, begin);
    const std::size_t r1 = SplitAt(p, end);
    for (std::size_t r = r0; r < r1; ++r) p.runs[r].format.color = index;
    if (i != b.para) {  // the paragraph end lies in the range
      ParagraphFormat mark = FormatOf(p);
      mark.mark_format.color = index;
      p.format = InternFormat(mark);
    }
    Normalize(p);
  }
}

// Fonts beyond font_numbers_ count as their own index; when numbers repeat, the first match wins.
const Font* Document::FontByNumber(int number) const {
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    const int n = i < font_numbers_.size() ? font_numbers_[i] : static_cast<int>(i);
    if (n == number) return &fonts_[i];
  }
  return nullptr;
}

Color Document::ColorOf(const CharFormat& format) const {
  if (format.color < 0 || static_cast<std::size_t>(format.color) >= colors_.size()) return Color{};
  return colors_[static_cast<std::size_t>(format.color)];
}

const ParagraphFormat& Document::FormatOf(const Paragraph& p) const {
  // Out-of-range indices fall back to entry 0, which the member initialiser puts there.
  return p.format < paragraph_formats_.size() ? paragraph_formats_[p.format] : paragraph_formats_.front();
}

std::uint32_t Document::InternFormat(const ParagraphFormat& format) {
  // Mixes font, tab count, each tab stop, size, colour, language and the three style flags in bits
  // 0 to 2; equal formats hash alike, and collisions are settled by the full compare below.
  std::size_t hash = std::hash<int>{}(format.mark_format.font) ^ format.tab_stops.size();
  for (const int t : format.tab_stops) hash = hash * 31 + static_cast<std::size_t>(t);
  const CharFormat& m = format.mark_format;
  for (const int v : {m.half_points, m.color, m.lang, int{m.bold} | int{m.italic} << 1 | int{m.underline} << 2}) {
    hash = hash * 31 + static_cast<std::size_t>(v);
  }
  // The default format is always index 0 and never enters format_index_.
  if (format == paragraph_formats_.front()) return 0;
  const auto [first, last] = format_index_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    if (paragraph_formats_[it->second] == format) return it->second;
  }
  paragraph_formats_.push_back(format);
  const auto index = static_cast<std::uint32_t>(paragraph_formats_.size() - 1);
  format_index_.emplace(hash, index);
  return index;
}

bool operator==(const Document& a, const Document& b) {
  if (a.paragraphs_.size() != b.paragraphs_.size()) return false;
  for (std::size_t i = 0; i < a.paragraphs_.size(); ++i) {
    const Paragraph& pa = a.paragraphs_[i];
    const Paragraph& pb = b.paragraphs_[i];
    // Formats are compared by value, so documents that interned them in another order still
    // compare equal.
    if (pa.runs != pb.runs || !(a.FormatOf(pa) == b.FormatOf(pb))) return false;
  }
  return a.fonts_ == b.fonts_ && a.font_numbers_ == b.font_numbers_ &&
         a.colors_ == b.colors_ && a.default_font_ == b.default_font_;
}

std::u32string Decode(std::string_view bytes, CodePage page) {
  std::u32string out;
  out.reserve(bytes.size());
  // One character per byte.
  for (const char c : bytes) out.push_back(ByteToUnicode(static_cast<unsigned char>(c), page));
  return out;
}

std::string Encode(std::u32string_view text, CodePage page) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    unsigned char b;
    out += UnicodeToByte(c, page, b) ? static_cast<char>(b) : '?';
  }
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

}  // namespace tarvelo::rtf
