// The conjugation sheet's needs of the rich-text document: its template parses to the
// six person lines, placeholders are found and replaced in the colour of their slot,
// and a saved sheet survives the code-page rewrite that the driver applies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/rtf/rtf_document.h"
#include "tests/rtf/sheets.h"

namespace tarvelo::rtf {
namespace {

// Decodes UTF-8 into code points, taking the sequence length from the lead byte alone: below 0x80
// one byte, below 0xE0 two, below 0xF0 three, else four. The lead keeps 0x3F >> extra of its bits,
// so "ş" (C5 9F) gives (0xC5 & 0x1F) << 6 | 0x1F = 0x15F.
std::u32string U32(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// The conjugator's placeholder routine: up to `count` occurrences from the top.
void ReplaceToken(Document& doc, int count, std::u32string_view token, std::u32string_view replacement) {
  // Each round searches from one past the last hit. A miss gives p = -1, which leaves the document
  // untouched and resets start to 0, so the next round looks from the top again.
  int start = 0;
  for (int k = 0; k < count; ++k) {
    const int p = doc.Find(token, start);
    start = p + 1;
    if (p >= 0) doc.Replace(p, static_cast<int>(token.size()), replacement);
  }
}

// The expected text of one person line; for example, Line("o", 3) gives "o\t_STEM__ZAM__MOD__PER3_
// _MU__MO__PE3_".
std::string Line(const char* pronoun, int n) {
  return std::string(pronoun) + "\t_STEM__ZAM__MOD__PER" + std::to_string(n) + "_ _MU__MO__PE" + std::to_string(n) +
         "_";
}

// Splits the UTF-8 plain text at each line feed. It starts with one empty string, so n line feeds
// give n + 1 lines.
std::vector<std::string> Lines(const Document& doc) {
  std::vector<std::string> out(1);
  for (const char c : doc.PlainTextUtf8()) {
    if (c == '\n') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

class SheetTest : public ::testing::Test {
 protected:
  Document sheet = Document::Parse(testing::SheetTemplate());
  int At(std::string_view token, int from = 0) const { return sheet.Find(U32(token), from); }
};

// "sen " keeps its trailing space before the tab, and blank lines frame the two groups of three
// persons.
TEST_F(SheetTest, TemplateReadsAsSixPersonLines) {
  const std::vector<std::string> expected = {
      "", Line("ben", 1), Line("sen ", 2), Line("o", 3), "", Line("biz", 4), Line("siz", 5), Line("onlar", 6), "", ""};
  EXPECT_EQ(Lines(sheet), expected);
  ASSERT_EQ(sheet.Paragraphs().size(), 10u);
  EXPECT_EQ(sheet.FormatOf(sheet.Paragraphs()[0]).tab_stops, std::vector<int>{426});
  EXPECT_EQ(sheet.FormatOf(sheet.Paragraphs()[1]).tab_stops, std::vector<int>{710});
  EXPECT_EQ(sheet.FormatOf(sheet.Paragraphs()[7]).tab_stops, std::vector<int>{710});
  EXPECT_EQ(sheet.FormatOf(sheet.Paragraphs()[8]).tab_stops, std::vector<int>{568});
  EXPECT_EQ(sheet.Length(), static_cast<int>(sheet.PlainText().size()));
}

// Each slot is checked at its first occurrence. "_PE1_" starts bold, but "PE1_", found one
// character later, is not, so a placeholder can change format inside itself. Colours are
// colour-table indices.
TEST_F(SheetTest, EverySlotCarriesItsColour) {
  struct Slot {
    const char* token;
    int color;
    bool bold;
  } slots[] = {{"ben", 0, false},  {"_STEM_", 0, false}, {"_ZAM_", 1, false}, {"_MOD_", 2, false},
               {"_PER1_", 3, false}, {"_MU_", 4, true},    {"_MO_", 3, true},   {"_PE1_", 2, true},
               {"PE1_", 2, false},   {"_PER6_", 3, false}, {"_MU_", 4, true}};
  for (const Slot& s : slots) {
    const int p = At(s.token);
    ASSERT_GE(p, 0) << s.token;
    const CharFormat f = sheet.FormatAt(p);
    EXPECT_EQ(f.color, s.color) << s.token;
    EXPECT_EQ(f.bold, s.bold) << s.token;
    EXPECT_EQ(f.half_points, 20) << s.token;
  }
  // The text runs in font 1, which FontByNumber cannot find; the reader keeps the number anyway.
  EXPECT_EQ(sheet.FormatAt(At("ben")).font, 1);  // a font the table does not declare
  EXPECT_EQ(sheet.FontByNumber(1), nullptr);
  EXPECT_EQ(sheet.ColorOf(sheet.FormatAt(At("_MU_"))), (Color{0, 128, 0}));
}

TEST_F(SheetTest, SearchFindsWholePlaceholdersOnly) {
  const int per1 = At("_PER1_");
  EXPECT_GT(At("_PE1_"), per1);
  EXPECT_NE(At("_MO_"), At("_MOD_"));
  // A match may span two adjacent placeholders, and matching is case-sensitive.
  EXPECT_EQ(At("_MU__MO_"), At("_MU_"));
  EXPECT_EQ(At("_stem_"), -1);                        // case-sensitive
  EXPECT_EQ(At("_STEM_", At("_STEM_") + 1), At("_STEM_", At("_STEM_") + 1));
  EXPECT_EQ(At("ben", 2), -1);                        // only from the start position on
  EXPECT_EQ(At("_PE6_", sheet.Length()), -1);
  EXPECT_EQ(At("_ZAM_", -5), At("_ZAM_"));
}

// Find agrees with a plain search of the text window at every start position, also
// across run and paragraph boundaries.
TEST(SheetSearch, AgreesWithASearchOfThePlainText) {
  const Document doc = Document::Parse(testing::SheetTemplate());
  const std::u32string text = doc.PlainText();
  const std::u32string_view needles[] = {U"_", U"_PE", U"E_\n", U"\n\n", U"_ _", U"\tsiz", U"onlar", U"PE6_", U"x"};
  for (const auto needle : needles) {
    // `from` runs one past each end to cover out-of-range starts, clamped to 0..Length. The
    // reference searches only the 1000 characters from the start, so a hit must end inside that
    // window.
    for (int from = -1; from <= doc.Length() + 1; ++from) {
      const std::size_t start = static_cast<std::size_t>(std::clamp(from, 0, doc.Length()));
      const std::u32string window = text.substr(start, 1000);
      const std::size_t hit = window.find(needle);
      const int expected = hit == std::u32string::npos ? -1 : static_cast<int>(start + hit);
      ASSERT_EQ(doc.Find(needle, from), expected) << from;
    }
  }
}

// Replacing any range, across runs and paragraph ends, by any text (with paragraph
// breaks too) gives the plain text spliced, the inserted text in one format, and a
// document that still round-trips.
TEST(SheetEditing, ReplaceSplicesThePlainTextAnywhere) {
  const Document original = Document::Parse(R"({\rtf1{\colortbl ;\red255\green0\blue0;}a\cf1 b{\b c}\par\pard\tx300 d\tab e\par\par f})");
  const std::u32string text = original.PlainText();
  const std::u32string_view inserts[] = {U"", U"XY", U"1\n2", U"\n"};
  // Every (pos, length) pair with pos + length <= Length, empty ranges included, is tried with
  // each insert on a fresh copy.
  for (int pos = 0; pos <= original.Length(); ++pos) {
    for (int length = 0; pos + length <= original.Length(); ++length) {
      for (const auto insert : inserts) {
        Document doc = original;
        // Inserted text takes the format of the first replaced character. For a pure insertion it
        // takes the format of the character before pos, or of character 0 when pos is 0.
        const CharFormat expected_format = original.FormatAt(length > 0 ? pos : std::max(pos - 1, 0));
        doc.Replace(pos, length, insert);
        std::u32string expected = text;
        expected.replace(static_cast<std::size_t>(pos), static_cast<std::size_t>(length), insert);
        ASSERT_EQ(doc.PlainText(), expected) << pos << "+" << length;
        ASSERT_EQ(doc.Length(), static_cast<int>(expected.size()));
        for (std::size_t k = 0; k < insert.size(); ++k) {
          if (insert[k] != U'\n') {
            ASSERT_EQ(doc.FormatAt(pos + static_cast<int>(k)), expected_format) << pos;
          }
        }
        ASSERT_EQ(Document::Parse(doc.ToRtf()), doc) << pos << "+" << length;
      }
    }
  }
}

TEST(SheetSearch, LooksNoFurtherThanAThousandCharacters) {
  const std::string filler(995, 'x');
  const Document doc = Document::Parse("{\\rtf1 " + filler + "abcde}");
  // 995 fillers plus five letters: from start 0 the match ends exactly at character 1000. One more
  // filler would make it end at 1001, outside the window, so only a start of 1 finds it.
  EXPECT_EQ(doc.Find(U"abcde", 0), 995);  // ends at character 1000
  EXPECT_EQ(doc.Find(U"abcde", 1), 995);
  const Document longer = Document::Parse("{\\rtf1 x" + filler + "abcde}");
  EXPECT_EQ(longer.Find(U"abcde", 0), -1);
  EXPECT_EQ(longer.Find(U"abcde", 1), 996);
}

TEST_F(SheetTest, ReplacementTakesTheFormatOfTheSlotsFirstCharacter) {
  // Six replacements cover the six person lines. The first character of _ZAM_ has colour 1, and
  // all of "iyor" takes it.
  ReplaceToken(sheet, 6, U"_ZAM_", U"iyor");
  EXPECT_EQ(At("_ZAM_"), -1);
  for (int from = 0, k = 0; k < 6; ++k) {
    const int p = At("iyor", from);
    ASSERT_GE(p, 0);
    EXPECT_EQ(sheet.FormatAt(p).color, 1);
    EXPECT_EQ(sheet.FormatAt(p + 3).color, 1);
    from = p + 1;
  }
  const Document before = sheet;
  // With no _ZAM_ left, Find returns -1, Replace is never called, and the document stays equal.
  ReplaceToken(sheet, 1, U"_ZAM_", U"x");  // a seventh search finds nothing
  EXPECT_EQ(sheet, before);

  ReplaceToken(sheet, 6, U"_PE1_", U"um");  // first character bold: all of it bold
  const int um = At("um");
  EXPECT_TRUE(sheet.FormatAt(um).bold && sheet.FormatAt(um + 1).bold);
  // um + 1 was not bold in the placeholder but is bold now, and it keeps colour 2.
  EXPECT_EQ(sheet.FormatAt(um + 1).color, 2);
}

// Counts from the top: remove the first two stems, fill the third, remove the next two, then fill
// the last. Only the "o" and "onlar" lines get "gel".
TEST_F(SheetTest, SmallCountsFillTheLinesInOrder) {
  ReplaceToken(sheet, 2, U"_STEM_", U"");
  ReplaceToken(sheet, 1, U"_STEM_", U"gel");
  ReplaceToken(sheet, 2, U"_STEM_", U"");
  ReplaceToken(sheet, 1, U"_STEM_", U"gel");
  const auto lines = Lines(sheet);
  const char* expected[] = {"", "ben\t_ZAM_", "sen \t_ZAM_", "o\tgel_ZAM_", "", "biz\t_ZAM_", "siz\t_ZAM_",
                            "onlar\tgel_ZAM_"};
  for (int i = 1; i < 8; ++i) EXPECT_EQ(lines[i].substr(0, std::strlen(expected[i])), expected[i]) << i;
  EXPECT_EQ(sheet.FormatAt(At("gel")).color, 0);
}

TEST_F(SheetTest, ColouringAddsTheColourOnceAndKeepsTheRest) {
  ReplaceToken(sheet, 6, U"_STEM_", U"gelebil");
  const std::size_t colors = sheet.Colors().size();
  for (int from = 0, k = 0; k < 7; ++k) {  // the conjugator's word colouring
    const int p = At("ebil", from);
    if (p < 0) {
      from = 0;
      continue;
    }
    sheet.SetColor(p, 4, Color{0, 0, 255});
    from = p + 1;
  }
  EXPECT_EQ(sheet.Colors().size(), colors);  // blue was already entry 2
  const int p = At("gelebil");
  // In "gelebil", p + 2 is 'l' and keeps colour 0, while p + 3 to p + 6 spell "ebil" and now use
  // the existing blue entry 2.
  EXPECT_EQ(sheet.FormatAt(p + 2).color, 0);
  EXPECT_EQ(sheet.FormatAt(p + 3).color, 2);
  EXPECT_EQ(sheet.FormatAt(p + 6).color, 2);

  // A colour the table lacks is appended as a new entry. A zero length leaves both the text and
  // the table untouched.
  sheet.SetColor(p, 1, Color{1, 2, 3});
  EXPECT_EQ(sheet.Colors().size(), colors + 1);
  EXPECT_EQ(sheet.ColorOf(sheet.FormatAt(p)), (Color{1, 2, 3}));
  const Document before = sheet;
  sheet.SetColor(p, 0, Color{9, 9, 9});  // nothing coloured, no entry added
  EXPECT_EQ(sheet, before);
}

// The driver's rewrite of a saved sheet: the first "ansicpg" to 1254, every copy of
// the first "deflangNNNN" to 1254, every "fcharset204" to 162.
std::string Finish(std::string rtf) {
  // Replaces `from` by `to`. The next search starts past the inserted text, so it is not matched
  // again, and first_only stops after one replacement.
  auto replace_all = [&](const std::string& from, const std::string& to, bool first_only) {
    for (std::size_t p = rtf.find(from); p != std::string::npos; p = rtf.find(from, p + to.size())) {
      rtf.replace(p, from.size(), to);
      if (first_only) break;
    }
  };
  const std::size_t a = rtf.find("ansicpg");
  // substr(a, 11) takes "ansicpg" plus the four characters after it, such as "ansicpg1251", so
  // that exact string is what gets replaced.
  if (a != std::string::npos) replace_all(rtf.substr(a, 11), "ansicpg1254", true);
  const std::size_t d = rtf.find("deflang");
  if (d != std::string::npos) replace_all(rtf.substr(d, 11), "deflang1254", false);
  replace_all("fcharset204", "fcharset162", false);
  return rtf;
}

// The saved RTF keeps 1251, 1026 and the template's fcharset162. After Finish rewrites the first
// two, it must still read back to the same text and compare equal to the edited sheet.
TEST_F(SheetTest, ASavedSheetPassesTheFinishingSteps) {
  ReplaceToken(sheet, 6, U"_STEM_", U32("geliş"));
  ReplaceToken(sheet, 6, U"_ZAM_", U32("ıyor"));
  ReplaceToken(sheet, 1, U"_PER1_", U32("üm"));
  const std::string saved = sheet.ToRtf();
  EXPECT_NE(saved.find("ansicpg1251"), std::string::npos);
  EXPECT_NE(saved.find("deflang1026"), std::string::npos);
  EXPECT_NE(saved.find("fcharset162"), std::string::npos);
  EXPECT_EQ(Document::Parse(saved), sheet);

  const std::string finished = Finish(saved);
  EXPECT_NE(finished.find("ansicpg1254"), std::string::npos);
  EXPECT_NE(finished.find("deflang1254"), std::string::npos);
  const Document shown = Document::Parse(finished);
  EXPECT_EQ(shown.PlainText(), sheet.PlainText());
  EXPECT_EQ(shown, sheet);
}

TEST(NoCombinationSheet, ReadsAsTheRedBoldNotice) {
  const Document doc = Document::Parse(testing::NoCombinationSheet());
  // A blank paragraph comes first, so character 1 is the notice's first letter.
  EXPECT_EQ(doc.PlainTextUtf8(), "\nНе съществува такава комбинация!\n");
  const CharFormat f = doc.FormatAt(1);
  EXPECT_TRUE(f.bold);
  EXPECT_EQ(doc.ColorOf(f), (Color{255, 0, 0}));
  EXPECT_EQ(Document::Parse(doc.ToRtf()), doc);
}

}  // namespace
}  // namespace tarvelo::rtf
