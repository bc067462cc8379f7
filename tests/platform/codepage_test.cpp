#include "platform/codepage.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvelo
