/*
 * Tests WordSortCompare, the order headwords are stored in for each code page. Each pair must
 * compare below in one order and above in the other, so zero or a wrong sign fails; the cases show
 * letters that sort together (ç with c, ı and İ with i), hyphen and case counting only after the
 * letters tie, and a word before its longer extension.
 */
#include "dictionary/word_sort.h"

#include <gtest/gtest.h>

namespace tarvelo::dict {
namespace {

TEST(WordSort, OrdersHeadwordsAsADictionaryDoes) {
  struct Case {
    const char* before;
    const char* after;
    CodePage page;
  } cases[] = {
      {"aç", "acaba", CodePage::Windows1254},             // ç sorts with c
      {"acaba", "ad", CodePage::Windows1254},
      {"alışveriş", "alış-veriş", CodePage::Windows1254},  // hyphen ignored first
      {"ılık", "İstanbul", CodePage::Windows1254},         // ı and İ sort with i
      {"şehir", "tabak", CodePage::Windows1254},
      {"ocak", "Ocak", CodePage::Windows1254},             // small before capital
      {"adli", "adlî", CodePage::Windows1254},
      {"поразителен", "по-рано", CodePage::Windows1251},
      {"а", "а пък", CodePage::Windows1251},
      {"Германия", "град", CodePage::Windows1251},          // case ignored first
      {"яхта", "яхти", CodePage::Windows1251},
  };
  for (const auto& c : cases) {
    const std::string a = FromUtf8(c.before, c.page), b = FromUtf8(c.after, c.page);
    EXPECT_LT(WordSortCompare(a, b, c.page), 0) << c.before << " < " << c.after;
    EXPECT_GT(WordSortCompare(b, a, c.page), 0) << c.after << " > " << c.before;
  }
  // Identical text gives zero, the one result the loop above never accepts.
  EXPECT_EQ(WordSortCompare("kalem", "kalem", CodePage::Windows1254), 0);
}

}  // namespace
}  // namespace tarvelo::dict
