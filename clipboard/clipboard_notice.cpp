#include "clipboard/clipboard_notice.h"

#include <algorithm>
#include <array>

#include "dictionary/folding.h"

namespace tarvelo {
namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

struct CharRange {
  char16_t first, last;
};

// White space and punctuation outside ASCII that copied running text brings along.
constexpr std::array<CharRange, 12> kSpaceAndPunctuationAboveAscii = {{
    {0x00A0, 0x00A1},  // no-break space, inverted exclamation mark
    {0x00AB, 0x00AB},  // «
    {0x00B7, 0x00B7},  // middle dot
    {0x00BB, 0x00BB},  // »
    {0x00BF, 0x00BF},  // inverted question mark
    {0x2000, 0x200B},  // typographic spaces, zero-width space
    {0x2010, 0x2027},  // dashes, quotation marks, bullet, ellipsis
    {0x2028, 0x202F},  // line and paragraph separators, narrow no-break space
    {0x2039, 0x203A},  // ‹ ›
    {0x205F, 0x205F},  // medium mathematical space
    {0x3000, 0x3000},  // ideographic space
    {0xFEFF, 0xFEFF},  // byte-order mark
}};

bool IsAsciiLetterOrDigit(char16_t u) {
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The characters of `text` that become its first `limit` bytes: one byte each, and one
// for a pair of surrogates. The text ends at a NUL, as text read from the clipboard does.
std::u16string_view FirstBytes(std::u16string_view text, std::size_t limit) {
  std::size_t i = 0;
  for (std::size_t bytes = 0; i < text.size() && text[i] != 0 && bytes < limit; ++i, ++bytes) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
  }
  return text.substr(0, i);
}

std::u16string_view TrimTrailingSpaceAndPunctuation(std::u16string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsSpaceOrPunctuation(text[end - 1])) --end;
  return text.substr(0, end);
}

bool IsWhiteSpace(char16_t u) {
  return u == ' ' || (u >= '\t' && u <= '\r') || u == 0xA0 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 ||
         u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

}  // namespace

bool IsSpaceOrPunctuation(char16_t u) {
  if (u < 0x80) return u != 0 && !IsAsciiLetterOrDigit(u);
  return std::any_of(kSpaceAndPunctuationAboveAscii.begin(), kSpaceAndPunctuationAboveAscii.end(),
                     [u](const CharRange& r) { return u >= r.first && u <= r.last; });
}

std::u16string_view TrimLeadingSpaceAndPunctuation(std::u16string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpaceOrPunctuation(text[start])) ++start;
  return text.substr(start);
}

Direction CopiedTextDirection(std::u16string_view text) {
  if (!text.empty() && IsCyrillic(text[0])) return Direction::BulgarianToTurkish;
  return Direction::TurkishToBulgarian;
}

std::string ReadCopiedText(std::u16string_view text, CodePage page, std::size_t limit) {
  std::string out;
  out.reserve(std::min(limit, text.size()));
  for (std::size_t i = 0; i < text.size() && out.size() < limit; ++i) {
    const char16_t u = text[i];
    if (u == 0) break;
    unsigned char byte;
    if (IsSurrogate(u)) {
      // Every character outside the BMP is beyond both code pages: one "?" for the pair.
      if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
      out += '?';
    } else if (UnicodeToByte(u, page, byte)) {
      out += static_cast<char>(byte);
    } else {
      out += '?';
    }
  }
  return out;
}

std::optional<CopiedWord> PlanClipboardLookup(const std::optional<std::u16string_view>& text,
                                              std::optional<Direction> direction) {
  if (!text) return std::nullopt;
  const std::u16string_view word =
      TrimTrailingSpaceAndPunctuation(FirstBytes(TrimLeadingSpaceAndPunctuation(*text), kCopiedWordBytes));
  CopiedWord copied;
  copied.direction = direction.value_or(CopiedTextDirection(word));
  copied.as_copied = ReadCopiedText(word, HeadwordCodePage(copied.direction));
  copied.word = LowerCase(copied.direction, copied.as_copied);
  // Only the start of a huge text is looked at: its first word is within it.
  const std::u16string_view start = FirstBytes(TrimLeadingSpaceAndPunctuation(*text), 4 * kCopiedWordBytes);
  const std::size_t space =
      static_cast<std::size_t>(std::find_if(start.begin(), start.end(), IsWhiteSpace) - start.begin());
  const std::u16string_view rest = TrimLeadingSpaceAndPunctuation(start.substr(space));
  if (space < start.size() && !rest.empty() && rest.front() != 0) {
    const std::u16string_view first =
        TrimTrailingSpaceAndPunctuation(FirstBytes(start.substr(0, space), kCopiedWordBytes));
    copied.first_as_copied = ReadCopiedText(first, HeadwordCodePage(copied.direction));
    copied.first_word = LowerCase(copied.direction, copied.first_as_copied);
  }
  return copied;
}

ClipboardActions DecideAfterLookup(const WindowAfterLookup& window) {
  ClipboardActions actions;
  actions.restore_main_window = window.search_box_found && window.main_window_visible && window.main_window_minimized;
  actions.show_popup = window.looked_up && !window.main_window_visible && window.selection &&
                       CompareText(window.direction, *window.selection, window.search_text) == 0;
  return actions;
}

}  // namespace tarvelo
