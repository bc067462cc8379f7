/*
 * Tests TransliterateCyrillic, which writes Windows-1251 Bulgarian text in Windows-1254 Turkish
 * letters; Latin converts UTF-8 in and out so the cases read as letters. One Cyrillic letter can
 * become two Latin ones (ц as ts, щ as şt), and bytes that are no Bulgarian letter are copied
 * unchanged.
 */
#include "dictionary/transliteration.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace tarvelo {
namespace {

std::string Latin(const char* bulgarian_utf8) {
  return ToUtf8(TransliterateCyrillic(FromUtf8(bulgarian_utf8, CodePage::Windows1251)), CodePage::Windows1254);
}

// A capital gives a capital only on its first Latin letter: Ц becomes Ts and Я becomes Ya.
TEST(Transliteration, WritesBulgarianInTurkishLetters) {
  const struct {
    const char* bulgarian;
    const char* latin;
  } cases[] = {
      {"потомство", "potomstvo"},
      {"щастие", "ştastie"},
      {"чаша", "çaşa"},
      {"ъгъл", "ıgıl"},
      {"юли", "üli"},
      {"ябълка", "yabılka"},
      {"България", "Bılgariya"},
      {"цар", "tsar"},
      {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ", "ABVGDEJZİYKLMNOPRSTUFHTsÇŞŞtIYÜYa"},
      {"Щ", "Şt"},
      {"1. аба\r\n2. [диал.] дреха, (стар)", "1. aba\r\n2. [dial.] dreha, (star)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Latin(c.bulgarian), c.latin) << c.bulgarian;
  }
}

TEST(Transliteration, CopiesBytesThatAreNoBulgarianLetter) {
  // Roman sense numbers with the Cyrillic "І" stay the same byte; so do Ы, Э and Ё.
  const std::string in = "\xB2. \xDB\xDD\xA8\xFB\xFD\xB8 abc 123";
  EXPECT_EQ(TransliterateCyrillic(in), in);
}

}  // namespace
}  // namespace tarvelo
