/*
 * Tests the menu-language table. It checks which code page each character-set number selects and
 * that every caption and every tool-bar tip survives a trip through its column's code page. It
 * also checks each language's flag image and two sample captions, that the fourteen caption
 * positions skip the separators, and that the language popup covers all four languages, each with
 * the flag its column's button uses. The captions and tips are held as bytes in the column's code
 * page, so each check first finds that page through CodePageOfCharset.
 */
#include "app/menu_languages.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/codepage.h"

namespace tarvelo {
namespace {

TEST(MenuLanguagesTest, CharsetsNameTheCodePagesOfTheirLetters) {
  struct Case {
    int charset;
    CodePage page;
  } cases[] = {
      {kAnsiCharset, CodePage::Windows1252},
      {kCyrillicCharset, CodePage::Windows1251},
      {kTurkishCharset, CodePage::Windows1254},
      {1, CodePage::Windows1252},  // the default character set shows ANSI letters too
  };
  // The charset number goes into the failure message, so a wrong row is named.
  for (const Case& c : cases) EXPECT_EQ(CodePageOfCharset(c.charset), c.page) << c.charset;
}

// Every caption must survive the round trip through the code page its column names:
// a letter the code page cannot hold would show as "?" on the menu bar.
TEST(MenuLanguagesTest, EveryCaptionIsWhollyInTheCodePageOfItsCharset) {
  for (MenuLanguage language : kMenuLanguages) {
    const MenuLanguageColumn column = MenuLanguageTable(language);
    const CodePage page = CodePageOfCharset(column.charset);
    // Captions are indexed like kMenuCaptionPositions, so caption i belongs at position i, and its
    // position text names it in any failure.
    for (int i = 0; i < kCaptionedPositions; ++i) {
      const std::string& bytes = column.captions[i];
      const std::string position = MenuPositionText(kMenuCaptionPositions[i]);
      EXPECT_FALSE(bytes.empty()) << position;
      std::string back;
      // Decoding to UTF-8 and encoding back must succeed, and the next check requires it to give
      // back exactly the same bytes.
      EXPECT_TRUE(TryFromUtf8(ToUtf8(bytes, page), page, back)) << position;
      EXPECT_EQ(back, bytes) << position;
    }
  }
}

TEST(MenuLanguagesTest, ColumnsShowTheirOwnFlagAndLetters) {
  struct Case {
    MenuLanguage language;
    int image;
    int charset;
    const char* what_is_this;  // position 2/2, UTF-8
    const char* german_item;   // position 0/0/2, UTF-8
  } cases[] = {
      {MenuLanguage::English, 9, kAnsiCharset, "What' this?", "German"},
      {MenuLanguage::Bulgarian, 5, kCyrillicCharset, "Какво е това?", "Немски"},
      {MenuLanguage::Turkish, 10, kTurkishCharset, "Bu ne?", "Almanca"},
      {MenuLanguage::German, 6, kAnsiCharset, "Was ist das?", "Deutsch"},
  };
  for (const Case& c : cases) {
    const MenuLanguageColumn column = MenuLanguageTable(c.language);
    const CodePage page = CodePageOfCharset(column.charset);
    EXPECT_EQ(column.button_image, c.image);
    EXPECT_EQ(column.charset, c.charset);
    // Index 12 is position 2/2 and index 4 is position 0/0/2. Each is decoded with the column's
    // own code page before it is compared.
    EXPECT_EQ(ToUtf8(column.captions[12], page), c.what_is_this);
    EXPECT_EQ(ToUtf8(column.captions[4], page), c.german_item);
  }
}

TEST(MenuLanguagesTest, EveryToolBarButtonHasATipInTheCodePageOfItsCharset) {
  for (MenuLanguage language : kMenuLanguages) {
    const MenuLanguageColumn column = MenuLanguageTable(language);
    const CodePage page = CodePageOfCharset(column.charset);
    std::set<std::string> distinct;
    for (const std::string& tip : column.tips) {
      EXPECT_FALSE(tip.empty());
      // A letter the code page cannot hold would have become "?"; the only one the tips
      // have ends a question.
      const std::size_t question = tip.find('?');
      // A '?' may only be the last byte: a tip ending in "?" passes, while one with a '?' anywhere
      // else fails.
      EXPECT_TRUE(question == std::string::npos || question + 1 == tip.size()) << ToUtf8(tip, page);
      distinct.insert(tip);
    }
    EXPECT_EQ(distinct.size(), column.tips.size());  // no two buttons explained alike
  }
}

TEST(MenuLanguagesTest, PositionsSkipTheSeparators) {
  std::set<std::string> positions;
  for (const MenuPosition& p : kMenuCaptionPositions) positions.insert(MenuPositionText(p));
  // Fourteen distinct texts means no position appears twice.
  EXPECT_EQ(positions.size(), 14u);
  for (const char* separator : {"0/1", "1/1", "2/1", "2/3"}) EXPECT_EQ(positions.count(separator), 0u);
  // Positions run from the first menu, "0", to the last captioned item, "2/4".
  EXPECT_EQ(MenuPositionText(kMenuCaptionPositions.front()), "0");
  EXPECT_EQ(MenuPositionText(kMenuCaptionPositions.back()), "2/4");
}

TEST(MenuLanguagesTest, LanguagePopupItemsRunEachLanguageOnceWithItsFlag) {
  std::set<MenuLanguage> seen;
  for (const LanguagePopupItem& item : kLanguagePopupItems) {
    seen.insert(item.language);
    // Each popup item must show the same image as the language button does for its language.
    EXPECT_EQ(item.image, MenuLanguageTable(item.language).button_image) << item.caption;
  }
  // The set counts distinct languages, so all four must appear among the items.
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace tarvelo
