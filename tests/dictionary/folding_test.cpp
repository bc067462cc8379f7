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
// takes it off. Every other byte, the length included, stays.
TEST(Folding, LowersByEachLanguagesRulesAndTheSearchAlsoDropsTheCircumflex) {
  struct Case {
    Direction d;
    std::string text, lower, folded;
  } cases[] = {
      {kTr, Tr("KİTAP IŞIK ÇÖĞÜŞ Âb"), Tr("kitap ışık çöğüş âb"), Tr("kitap ışık çöğüş ab")},
      {kTr, Tr("KÂĞIT millî ÛMÎ"), Tr("kâğıt millî ûmî"), Tr("kağıt milli umi")},
      {kTr, Tr("Éa ×÷ 1-2'"), Tr("éa ×÷ 1-2'"), Tr("éa ×÷ 1-2'")},
      {kBg, Bg("КНИГА Ъгъл ЯЮ Ё"), Bg("книга ъгъл яю ё"), Bg("книга ъгъл яю ё")},
      {kBg, Bg("Ђ Ї Ў ABC"), Bg("ђ ї ў abc"), Bg("ђ ї ў abc")},
      {kBg, "I\xDF\xFF", "i\xFF\xFF", "i\xFF\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LowerCase(c.d, c.text), c.lower) << c.text;
    EXPECT_EQ(FoldText(c.d, c.text), c.folded) << c.text;
  }
}

}  // namespace
}  // namespace tarvelo
