#include "conjugator/sheet.h"

#include <gtest/gtest.h>

#include "conjugator/sheet_filling.h"
#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::Tr;
using testing::TrToUtf8;

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override { sheet.LoadTemplate(); }
  std::string Text() const { return TrToUtf8(SheetBytes(sheet.document.PlainText())); }
  int Pos(std::string_view word, int from = 0) const { return sheet.document.Find(SheetText(Tr(word)), from); }
  rtf::Color ColorAt(int pos) const { return sheet.document.ColorOf(sheet.document.FormatAt(pos)); }
  WorkSheet sheet;
};

TEST_F(SheetTest, TemplateHasSixPersonLinesOfPlaceholders) {
  EXPECT_TRUE(sheet.SheetPending);
  const std::string text = Text();
  for (const char* line : {"ben\t_STEM__ZAM__MOD__PER1_ _MU__MO__PE1_\n",
                           "sen \t_STEM__ZAM__MOD__PER2_ _MU__MO__PE2_\n",
                           "o\t_STEM__ZAM__MOD__PER3_ _MU__MO__PE3_\n\n",
                           "biz\t_STEM__ZAM__MOD__PER4_ _MU__MO__PE4_\n",
                           "siz\t_STEM__ZAM__MOD__PER5_ _MU__MO__PE5_\n",
                           "onlar\t_STEM__ZAM__MOD__PER6_ _MU__MO__PE6_\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
  }
  EXPECT_EQ(text.rfind("\nben\t", 0), 0u);  // an empty first line
}

TEST_F(SheetTest, EachSlotCarriesItsColour) {
  struct Case {
    const char* slot;
    rtf::Color color;
    bool bold;
  } cases[] = {
      {"_STEM_", {0, 0, 0}, false}, {"_ZAM_", kRed, false},     {"_MOD_", kBlue, false},
      {"_PER3_", kMagenta, false},  {"_MU_", kDarkGreen, true}, {"_MO_", kMagenta, true},
      {"_PE3_", kBlue, true},  // the first character bold, the rest not
  };
  for (const Case& c : cases) {
    const int p = Pos(c.slot);
    ASSERT_GE(p, 0) << c.slot;
    EXPECT_EQ(ColorAt(p), c.color) << c.slot;
    EXPECT_EQ(sheet.document.FormatAt(p).bold, c.bold) << c.slot;
  }
  EXPECT_FALSE(sheet.document.FormatAt(Pos("_PE3_") + 1).bold);
  EXPECT_EQ(ColorAt(Pos("ben")), (rtf::Color{0, 0, 0}));
}

TEST_F(SheetTest, ReplaceTokenFillsFromTheTopAndTakesTheSlotFormat) {
  ReplaceToken(sheet.document, 6, "_ZAM_", "iyor");
  EXPECT_EQ(Pos("_ZAM_"), -1);
  const int p = Pos("iyor");
  EXPECT_EQ(ColorAt(p), kRed);
  ReplaceToken(sheet.document, 1, "_ZAM_", "x");  // a seventh search finds nothing
  EXPECT_EQ(Pos("x"), -1);

  ReplaceToken(sheet.document, 2, "_STEM_", "");
  ReplaceToken(sheet.document, 1, "_STEM_", "gel");
  ReplaceToken(sheet.document, 2, "_STEM_", "");
  ReplaceToken(sheet.document, 1, "_STEM_", "gel");
  const std::string text = Text();
  EXPECT_NE(text.find("ben\tiyor_MOD_"), std::string::npos) << text;
  EXPECT_NE(text.find("sen \tiyor_MOD_"), std::string::npos);
  EXPECT_NE(text.find("o\tgeliyor_MOD_"), std::string::npos);
  EXPECT_NE(text.find("biz\tiyor_MOD_"), std::string::npos);
  EXPECT_NE(text.find("onlar\tgeliyor_MOD_"), std::string::npos);
  EXPECT_EQ(ColorAt(Pos("gel")), (rtf::Color{0, 0, 0}));

  ReplaceToken(sheet.document, 0, "_MOD_", "du");   // nothing for a count of 0
  ReplaceToken(sheet.document, -3, "_MOD_", "du");
  EXPECT_EQ(Pos("du"), -1);
}

TEST_F(SheetTest, PlaceholdersNeverMatchInsideLongerOnes) {
  ReplaceToken(sheet.document, 1, "_PE1_", "yum");
  ReplaceToken(sheet.document, 6, "_MU__MO_", "mu");  // the adjacent pair as one token
  ReplaceToken(sheet.document, 6, "_MO_", "!");
  const std::string text = Text();
  EXPECT_NE(text.find("ben\t_STEM__ZAM__MOD__PER1_ muyum\n"), std::string::npos) << text;
  EXPECT_EQ(text.find('!'), std::string::npos);  // _MO_ is no part of _MOD_
}

TEST_F(SheetTest, ColorWordAndTheAbilitySuffix) {
  const std::string before = sheet.document.ToRtf();
  ColorWord(sheet.document, "ebil", kBlue);  // nowhere: nothing changes
  EXPECT_EQ(sheet.document.ToRtf(), before);

  ReplaceToken(sheet.document, 6, "_STEM_", "gelebil");
  HighlightAbilitySuffix(sheet, false);
  EXPECT_FALSE(sheet.SheetPending);
  EXPECT_EQ(ColorAt(Pos("ebil")), (rtf::Color{0, 0, 0}));

  sheet.SheetPending = true;
  HighlightAbilitySuffix(sheet, true);
  EXPECT_FALSE(sheet.SheetPending);
  int count = 0;
  for (int p = Pos("ebil"); p >= 0; p = Pos("ebil", p + 1), ++count) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ColorAt(p + i), kBlue);
    EXPECT_EQ(ColorAt(p - 1), (rtf::Color{0, 0, 0}));  // the "l" of gel stays black
  }
  EXPECT_EQ(count, 6);
}

TEST_F(SheetTest, FilledSheetKeepsNoPlaceholderAndFinishesAsTurkish) {
  SheetLines lines;
  for (PersonLine& l : lines) l = {Tr("gör"), Tr("üyor"), "", "", "", "", ""};
  lines[0].ending = "um";
  lines[5].ending = "lar";
  lines[2].particle = "mu";
  lines[3].after_particle = "y";
  lines[4].ending_after_particle = Tr("şç");
  FillSheet(sheet.document, lines);
  const std::string text = Text();
  EXPECT_EQ(text.find('_'), std::string::npos) << text;
  EXPECT_NE(text.find("ben\tgörüyorum \n"), std::string::npos) << text;
  EXPECT_NE(text.find("o\tgörüyor mu\n"), std::string::npos);
  EXPECT_NE(text.find("siz\tgörüyor şç\n"), std::string::npos);
  EXPECT_EQ(ColorAt(Pos("üyor")), kRed);
  EXPECT_EQ(ColorAt(Pos("yorlar") + 3), kMagenta);
  EXPECT_EQ(ColorAt(Pos("mu")), kDarkGreen);
  EXPECT_EQ(ColorAt(Pos("şç")), kBlue);

  const std::string rtf = FinishSheet(sheet.document);
  EXPECT_NE(rtf.find("ansicpg1254"), std::string::npos);
  EXPECT_NE(rtf.find("deflang1254"), std::string::npos);
  EXPECT_EQ(rtf.find("ansicpg1251"), std::string::npos);
  EXPECT_EQ(rtf.find("fcharset204"), std::string::npos);
  const rtf::Document back = rtf::Document::Parse(rtf);
  EXPECT_EQ(back.PlainText(), sheet.document.PlainText());
  EXPECT_EQ(back.ColorOf(back.FormatAt(Pos("şç"))), kBlue);
}

TEST(DeclareTurkishCodePage, RewritesTheDeclarationsOnly) {
  EXPECT_EQ(DeclareTurkishCodePage(R"({\rtf1\ansi\ansicpg1251\deff0\deflang1026{\fonttbl{\f0\fcharset204 A;}{\f1\fcharset2040 B;}})"
                                   R"(\pard\lang1026\deflang1026 x\deflang10260\ansicpg1251})"),
            R"({\rtf1\ansi\ansicpg1254\deff0\deflang1254{\fonttbl{\f0\fcharset162 A;}{\f1\fcharset2040 B;}})"
            R"(\pard\lang1026\deflang1254 x\deflang10260\ansicpg1251})");
  // A code page of three digits is replaced whole, not eleven characters from "ansicpg".
  EXPECT_EQ(DeclareTurkishCodePage(R"({\rtf1\ansicpg874\deff0 x})"), R"({\rtf1\ansicpg1254\deff0 x})");
  EXPECT_EQ(DeclareTurkishCodePage(R"({\rtf1 x})"), R"({\rtf1 x})");  // nothing to declare
  EXPECT_EQ(DeclareTurkishCodePage(""), "");
}

TEST(NoCombinationSheet, SaysSoInRedBold) {
  const rtf::Document doc = rtf::Document::Parse(NoCombinationSheet());
  const std::u32string plain = doc.PlainText();
  const std::u32string want = U"Не съществува такава комбинация!";
  const auto p = plain.find(want);
  ASSERT_NE(p, std::u32string::npos);
  EXPECT_EQ(plain.rfind(U"\n", 0), 0u);  // after an empty line
  EXPECT_EQ(doc.ColorOf(doc.FormatAt(static_cast<int>(p))), kRed);
  EXPECT_TRUE(doc.FormatAt(static_cast<int>(p)).bold);
}

}  // namespace
}  // namespace tarvelo::conjugator
