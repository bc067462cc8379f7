#pragma once
// The two 8-bit code pages of the program's text and their conversion to and from UTF-8.
// Inside the program Turkish text is Windows-1254 and Bulgarian text Windows-1251;
// conversion happens only where text meets a widget, the clipboard or a terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo {

// The Windows code pages the program meets: its own two, and those that rich-text
// documents name through their fonts' character sets.
enum class CodePage {
  Windows1250 = 1250,
  Windows1251 = 1251,
  Windows1252 = 1252,
  Windows1253 = 1253,
  Windows1254 = 1254,
  Windows1255 = 1255,
  Windows1256 = 1256,
};

// The code page of a Windows code-page number, or false for one we do not know.
bool CodePageFromNumber(int number, CodePage& page);

// The code page that a font character set names: 204 Cyrillic 1251, 162 Turkish 1254,
// 0 Western 1252, 238 Central European 1250, 161 Greek 1253, 177 Hebrew 1255,
// 178 Arabic 1256; any other set takes `ansi_code_page` (1252 when that is none of ours).
CodePage CodePageOfCharset(int charset, int ansi_code_page = 1252);

// The Unicode code point of one byte (U+FFFD for a byte the code page leaves undefined).
char32_t ByteToUnicode(unsigned char byte, CodePage page);

// The byte of one code point, or false when the code page cannot hold it. Windows-1251
// reads "ѝ" and "Ѝ", which it cannot hold, as "и" and "И".
bool UnicodeToByte(char32_t cp, CodePage page, unsigned char& byte);

// UTF-8 to the code page; a character the code page cannot hold, and any byte
// that is not valid UTF-8, becomes "?".
std::string FromUtf8(std::string_view utf8, CodePage page);

// The code page to UTF-8. Every byte maps to a character; a byte the code page
// leaves undefined becomes U+FFFD.
std::string ToUtf8(std::string_view bytes, CodePage page);

// Appends one code point as UTF-8; a surrogate or a value past U+10FFFF becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// Whether `text` is well-formed UTF-8 (no stray, truncated or overlong sequence, no
// surrogate); the byte offset of the first fault goes to `error_at` when it is given.
bool IsValidUtf8(std::string_view text, std::size_t* error_at = nullptr);

// Like FromUtf8, but reports whether every character could be held.
bool TryFromUtf8(std::string_view utf8, CodePage page, std::string& out);

}  // namespace tarvelo
