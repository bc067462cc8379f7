#include "platform/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace tarvelo {
namespace {

struct RoundTrip {
  const char* utf8;
  CodePage page;
  const char* bytes;
};

TEST(CodePage, ConvertsTheLettersOfBothLanguagesBothWays) {
  const RoundTrip cases[] = {
      {"ığüşöçİĞÜŞÖÇâî", CodePage::Windows1254, "\xFD\xF0\xFC\xFE\xF6\xE7\xDD\xD0\xDC\xDE\xD6\xC7\xE2\xEE"},
      {"абвгдежзийклмнопрстуфхцчшщъьюя", CodePage::Windows1251,
       "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA"
       "\xFC\xFE\xFF"},
      {"ГЕРМАНИЯ", CodePage::Windows1251, "\xC3\xC5\xD0\xCC\xC0\xCD\xC8\xDF"},
      {"plain ASCII 123", CodePage::Windows1254, "plain ASCII 123"},
      {"€", CodePage::Windows1251, "\x88"},
      {"אבג", CodePage::Windows1255, "\xE0\xE1\xE2"},  // letters a converter holds back for accents
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromUtf8(c.utf8, c.page), c.bytes) << c.utf8;
    EXPECT_EQ(ToUtf8(c.bytes, c.page), c.utf8) << c.utf8;
  }
}

TEST(CodePage, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    CodePage page;
    const char* bytes;
  } cases[] = {
      {"ж", CodePage::Windows1254, "?"},          // Cyrillic in Turkish
      {"ş", CodePage::Windows1251, "?"},          // Turkish in Cyrillic
      {"a😀b", CodePage::Windows1254, "a?b"},     // emoji
      {"\xC3", CodePage::Windows1254, "?"},       // truncated sequence
      {"\xFF\xFEx", CodePage::Windows1251, "??x"},  // not UTF-8 at all
      {"\xED\xA0\x80", CodePage::Windows1251, "???"},  // an encoded surrogate
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_FALSE(TryFromUtf8(c.utf8, c.page, out));
    EXPECT_EQ(out, c.bytes) << c.utf8;
  }
}

// Windows-1251 has no "ѝ": a Bulgarian text typed or copied with it reads "и", so that the
// pronoun finds its headword; the other code pages still cannot hold it.
TEST(CodePage, TheBulgarianIWithGraveReadsAsI) {
  std::string out;
  EXPECT_TRUE(TryFromUtf8("ѝ Ѝ", CodePage::Windows1251, out));
  EXPECT_EQ(out, "\xE8 \xC8");
  EXPECT_FALSE(TryFromUtf8("ѝ", CodePage::Windows1254, out));
  EXPECT_EQ(ToUtf8("\xE8", CodePage::Windows1251), "и");
}

TEST(CodePage, UndefinedBytesDecodeToTheReplacementCharacter) {
  EXPECT_EQ(ByteToUnicode(0x98, CodePage::Windows1251), U'\uFFFD');
  EXPECT_EQ(ByteToUnicode(0x81, CodePage::Windows1254), U'\uFFFD');
  EXPECT_EQ(ToUtf8("\x98", CodePage::Windows1251), "\xEF\xBF\xBD");
}

TEST(CodePage, EveryDefinedByteRoundTrips) {
  for (CodePage page : {CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252, CodePage::Windows1253,
                        CodePage::Windows1254, CodePage::Windows1255, CodePage::Windows1256}) {
    for (int b = 1; b < 256; ++b) {
      const char32_t cp = ByteToUnicode(static_cast<unsigned char>(b), page);
      if (cp == U'\uFFFD') continue;
      unsigned char back = 0;
      ASSERT_TRUE(UnicodeToByte(cp, page, back)) << static_cast<int>(page) << " byte " << b;
      EXPECT_EQ(back, b);
    }
  }
}

// What glibc's iconv reads for one byte of a code page (U+FFFD where it reads nothing). The
// flush hands out a letter that a converter holds back in case an accent follows
// (Windows-1255).
char32_t IconvByte(CodePage page, unsigned char byte) {
  const std::string name = "CP" + std::to_string(static_cast<int>(page));
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;  // no converter: fails every byte
  char in = static_cast<char>(byte);
  unsigned char out[4] = {};
  char* inp = &in;
  char* outp = reinterpret_cast<char*>(out);
  size_t inleft = 1, outleft = sizeof out;
  char32_t cp = U'\uFFFD';
  if (iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1) &&
      iconv(cd, nullptr, nullptr, &outp, &outleft) != static_cast<size_t>(-1) && outleft == 0) {
    cp = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24);
  }
  iconv_close(cd);
  return cp;
}

// The program carries its code pages as constant tables; they must say what iconv says.
TEST(CodePage, TheConstantTablesAgreeWithIconvOnEveryByte) {
  for (CodePage page : {CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252, CodePage::Windows1253,
                        CodePage::Windows1254, CodePage::Windows1255, CodePage::Windows1256}) {
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      EXPECT_EQ(ByteToUnicode(byte, page), IconvByte(page, byte)) << static_cast<int>(page) << " byte " << b;
    }
  }
}

TEST(CodePage, TheReplacementCharacterHasNoByte) {
  unsigned char byte = 0;
  EXPECT_FALSE(UnicodeToByte(U'\uFFFD', CodePage::Windows1251, byte));
}

}  // namespace
}  // namespace tarvelo
