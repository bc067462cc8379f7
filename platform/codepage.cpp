/*
 * Converts text between UTF-8 and the seven Windows code pages 1250 to 1256. TableFor builds a
 * byte-to-code-point table and its reverse map for every page from iconv on first use.
 * ByteToUnicode, ToUtf8, UnicodeToByte and TryFromUtf8 read those tables. NextUtf8 and AppendUtf8
 * decode and encode UTF-8 by hand.
 */
#include "platform/codepage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <unordered_map>

namespace tarvelo {
namespace {

// Marks a byte the code page leaves undefined. Such bytes get no reverse entry, so U+FFFD itself
// never converts back to a byte.
constexpr char32_t kReplacement = 0xFFFD;

// Each code page is read once from glibc's iconv into a table of its 256 bytes.
struct CodePageTable {
  std::array<char32_t, 256> to_unicode{};
  // When two bytes decode to the same code point, emplace keeps the first one, the lower byte.
  std::unordered_map<char32_t, unsigned char> from_unicode;
};

CodePageTable MakeTable(CodePage page) {
  CodePageTable table;
  // For example, CodePage::Windows1254 gives the iconv name "CP1254".
  const std::string name = "CP" + std::to_string(static_cast<int>(page));
  // When iconv_open fails, cd is (iconv_t)-1 and every byte from 0x80 up stays U+FFFD.
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  for (int b = 0; b < 256; ++b) {
    char32_t cp = b < 0x80 ? static_cast<char32_t>(b) : kReplacement;
    if (b >= 0x80 && cd != reinterpret_cast<iconv_t>(-1)) {
      char in = static_cast<char>(b);
      unsigned char out[4] = {};
      char* inp = &in;
      char* outp = reinterpret_cast<char*>(out);
      size_t inleft = 1, outleft = sizeof out;
      // Resets the converter's shift state so that one byte's conversion cannot affect the next
      // byte.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // The flush hands out a letter that a converter holds back in case an accent follows
      // (Hebrew, Windows-1255).
      if (iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1) &&
          iconv(cd, nullptr, nullptr, &outp, &outleft) != static_cast<size_t>(-1) && outleft == 0) {
        // Only a result of exactly four bytes, one UTF-32LE code point, is accepted. It is read
        // little-endian: out {0x1E, 0x01, 0, 0} gives U+011E.
        cp = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24);
      }
    }
    table.to_unicode[b] = cp;
    if (cp != kReplacement) table.from_unicode.emplace(cp, static_cast<unsigned char>(b));
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  return table;
}

const CodePageTable& TableFor(CodePage page) {
  // All seven tables are built together on the first call of any page; the initialization of this
  // local static is thread-safe.
  static const std::array<CodePageTable, 7> tables = [] {
    std::array<CodePageTable, 7> t;
    for (int i = 0; i < 7; ++i) t[i] = MakeTable(static_cast<CodePage>(1250 + i));
    return t;
  }();
  // The index is the page number less 1250, so 1254 picks tables[4].
  return tables[static_cast<int>(page) - 1250];
}

// Decodes one UTF-8 character at s[i]; advances i. Returns false for a malformed sequence
// (i then moves past one byte).
bool NextUtf8(std::string_view s, size_t& i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra;
  char32_t min;
  if (b0 < 0x80) { cp = b0; ++i; return true; }
  // The lead byte sets the number of continuation bytes, its payload bits, and the least value
  // that this length may encode.
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; min = 0x10000; }
  else { ++i; return false; }
  if (i + extra >= s.size()) { ++i; return false; }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // On a bad continuation byte, i moves past the lead only, so the following bytes are read
    // again as possible leads.
    if ((b & 0xC0) != 0x80) { ++i; return false; }
    // For example, C4 9F: cp starts as 0x04, then 0x04 << 6 | 0x1F gives 0x11F.
    cp = cp << 6 | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below min 0x80), values past U+10FFFF and
  // surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return false; }
  i += extra + 1;
  return true;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Two bytes for U+0080 to U+07FF: U+011F becomes C4 9F.
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool CodePageFromNumber(int number, CodePage& page) {
  if (number < 1250 || number > 1256) return false;
  page = static_cast<CodePage>(number);
  return true;
}

char32_t ByteToUnicode(unsigned char byte, CodePage page) { return TableFor(page).to_unicode[byte]; }

// ASCII maps to itself on every page, without a table lookup.
bool UnicodeToByte(char32_t cp, CodePage page, unsigned char& byte) {
  if (cp < 0x80) {
    byte = static_cast<unsigned char>(cp);
    return true;
  }
  const auto& map = TableFor(page).from_unicode;
  const auto it = map.find(cp);
  if (it == map.end()) return false;
  byte = it->second;
  return true;
}

bool IsValidUtf8(std::string_view text, std::size_t* error_at) {
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    char32_t cp;
    if (!NextUtf8(text, i, cp)) {
      // error_at receives the offset of the lead byte where the bad sequence starts.
      if (error_at) *error_at = at;
      return false;
    }
  }
  return true;
}

bool TryFromUtf8(std::string_view utf8, CodePage page, std::string& out) {
  // out is cleared first, and each step writes exactly one byte, either the character or "?", so
  // out is never longer than utf8.
  out.clear();
  out.reserve(utf8.size());
  bool all = true;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp;
    unsigned char byte;
    if (NextUtf8(utf8, i, cp) && UnicodeToByte(cp, page, byte)) {
      out += static_cast<char>(byte);
    } else {
      out += '?';
      all = false;
    }
  }
  return all;
}

std::string FromUtf8(std::string_view utf8, CodePage page) {
  std::string out;
  // The flag of success is dropped; unconvertible characters still show as "?".
  TryFromUtf8(utf8, page, out);
  return out;
}

std::string ToUtf8(std::string_view bytes, CodePage page) {
  std::string out;
  out.reserve(bytes.size() * 2);
  const auto& table = TableFor(page).to_unicode;
  for (const char c : bytes) AppendUtf8(out, table[static_cast<unsigned char>(c)]);
  return out;
}

CodePage CodePageOfCharset(int charset, int ansi_code_page) {
  switch (charset) {
    case 0: return CodePage::Windows1252;
    case 161: return CodePage::Windows1253;
    case 162: return CodePage::Windows1254;
    case 177: return CodePage::Windows1255;
    case 178: return CodePage::Windows1256;
    case 204: return CodePage::Windows1251;
    case 238: return CodePage::Windows1250;
    default: break;
  }
  CodePage page;
  // A character set outside the switch falls back to ansi_code_page when that is 1250 to 1256,
  // otherwise to 1252: charset 1 with 1251 gives Windows1251, with 437 gives Windows1252.
  return CodePageFromNumber(ansi_code_page, page) ? page : CodePage::Windows1252;
}

}  // namespace tarvelo
