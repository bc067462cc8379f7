/*
 * Letter helpers the suggestion code compares words with. Folding hands the text to the
 * dictionary's FoldText, with the direction naming the language. Turkish marks are taken off byte
 * by byte through a small table. Typed UTF-8 is checked for well-formedness, matched to a code
 * page by trying Windows-1254 before Windows-1251, and trimmed down to the word itself. Every
 * function is stateless.
 */
#include "suggest/letters.h"

#include <array>

#include "dictionary/folding.h"
#include "platform/codepage.h"

namespace tarvelo::suggest {

std::string FoldTurkish(std::string_view text) { return FoldText(Direction::TurkishToBulgarian, text); }

std::string FoldCyrillic(std::string_view text) { return FoldText(Direction::BulgarianToTurkish, text); }

namespace {

// Windows-1254 letters with marks and the letter without them.
constexpr std::array<std::pair<unsigned char, char>, 9> kTurkishMarks = {{
    {0xE7, 'c'}, {0xF0, 'g'}, {0xFD, 'i'}, {0xF6, 'o'}, {0xFE, 's'},
    {0xFC, 'u'}, {0xE2, 'a'}, {0xEE, 'i'}, {0xFB, 'u'},
}};

bool IsApostrophe(unsigned char b) { return b == '\'' || b == 0x91 || b == 0x92; }

}  // namespace

std::string TurkishSkeleton(std::string_view folded) {
  std::string out(folded);
  for (char& c : out) {
    // Each byte is compared with all nine pairs; any byte not in the table, ASCII included, is
    // left as it is.
    for (const auto& [marked, plain] : kTurkishMarks) {
      if (static_cast<unsigned char>(c) == marked) c = plain;
    }
  }
  return out;
}

// Any byte from 0xC0 up counts as a letter, in either code page.
bool IsWordLetter(unsigned char b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0; }

bool IsTurkishVowel(char letter) {
  switch (static_cast<unsigned char>(letter)) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case 0xFD: case 0xF6: case 0xFC: case 0xE2: case 0xEE: case 0xFB:
      return true;
    default:
      return false;
  }
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t len;
    char32_t cp;
    if (b < 0x80) { ++i; continue; }
    // Leads 0xC0 and 0xC1 could only start an overlong two-byte form, and leads above 0xF4 would
    // pass U+10FFFF, so both are rejected along with stray continuation bytes.
    if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; }
    else return false;
    // A sequence cut off by the end of the text is rejected.
    if (text.size() - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, code points past U+10FFFF and surrogates.
    // Example: E0 80 80 decodes to 0, which is under 0x800, so it is rejected.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

Script ScriptOf(std::string_view utf8, std::string& bytes) {
  // Windows-1254 is tried first, so a text that fits both pages, such as plain ASCII, counts as
  // Latin.
  if (TryFromUtf8(utf8, CodePage::Windows1254, bytes)) return Script::Latin;
  if (TryFromUtf8(utf8, CodePage::Windows1251, bytes)) return Script::Cyrillic;
  bytes.clear();
  return Script::Neither;
}

std::string TrimWord(std::string_view bytes) {
  auto keep = [](unsigned char b) { return IsWordLetter(b) || (b >= '0' && b <= '9'); };
  std::size_t begin = 0, end = bytes.size();
  while (begin < end && !keep(static_cast<unsigned char>(bytes[begin]))) ++begin;
  while (end > begin && !keep(static_cast<unsigned char>(bytes[end - 1]))) --end;
  std::string out;
  out.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    // Apostrophes are the ASCII one and the code pages' curly quotes 0x91 and 0x92; trimming at
    // the ends has already removed any that stood outside the word.
    if (!IsApostrophe(static_cast<unsigned char>(bytes[i]))) out += bytes[i];
  }
  return out;
}

}  // namespace tarvelo::suggest
