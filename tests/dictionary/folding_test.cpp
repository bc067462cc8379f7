#include "dictionary/folding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace tarvelo {
namespace {

std::string Tr(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
std::string Bg(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1251); }

constexpr auto kTr = Direction::TurkishToBulgarian;
constexpr auto kBg = Direction::BulgarianToTurkish;

// Lowering keeps the circumflex (a headword is shown as it is spelt); the search's folding
// takes it off, and so does the plain spelling, which keeps the case (the StarDict export's
// kağıt for kâğıt). Every other byte, the length included, stays.
TEST(Folding, LowersByEachLanguagesRulesAndTheSearchAlsoDropsTheCircumflex) {
  struct Case {
    Direction d;
    std::string text, lower, folded, plain;
  } cases[] = {
      {kTr, Tr("KİTAP IŞIK ÇÖĞÜŞ Âb"), Tr("kitap ışık çöğüş âb"), Tr("kitap ışık çöğüş ab"), Tr("KİTAP IŞIK ÇÖĞÜŞ Ab")},
      {kTr, Tr("KÂĞIT millî ÛMÎ"), Tr("kâğıt millî ûmî"), Tr("kağıt milli umi"), Tr("KAĞIT milli UMİ")},
      {kTr, Tr("Éa ×÷ 1-2'"), Tr("éa ×÷ 1-2'"), Tr("éa ×÷ 1-2'"), Tr("Éa ×÷ 1-2'")},
      {kBg, Bg("КНИГА Ъгъл ЯЮ Ё"), Bg("книга ъгъл яю ё"), Bg("книга ъгъл яю ё"), Bg("КНИГА Ъгъл ЯЮ Ё")},
      {kBg, Bg("Ђ Ї Ў ABC"), Bg("ђ ї ў abc"), Bg("ђ ї ў abc"), Bg("Ђ Ї Ў ABC")},
      {kBg, "I\xDF\xFF\xE2", "i\xFF\xFF\xE2", "i\xFF\xFF\xE2", "I\xDF\xFF\xE2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LowerCase(c.d, c.text), c.lower) << c.text;
    EXPECT_EQ(FoldText(c.d, c.text), c.folded) << c.text;
    EXPECT_EQ(PlainLetters(c.d, c.text), c.plain) << c.text;
  }
}

}  // namespace
}  // namespace tarvelo
