// Reading RTF: a table of small documents in the fonts, escapes and groups the program
// meets, each read to its expected text and written back to the same document; then the
// formats the reader keeps, and input that is broken on purpose.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtf/rtf_document.h"

namespace tarvelo::rtf {

// Lets gtest print a Document as its UTF-8 plain text in failure messages, such as the round-trip
// comparisons below. gtest finds it by argument-dependent lookup, so it must stay in namespace
// tarvelo::rtf.
void PrintTo(const Document& doc, std::ostream* os) { *os << "document \"" << doc.PlainTextUtf8() << "\""; }

namespace {

// One reading case: a name for failure messages, the RTF input, and the UTF-8 text it must read
// to, with paragraph ends written as line feeds.
struct Fixture {
  const char* name;
  std::string rtf;
  const char* text;  // UTF-8
};

// Seven fonts numbered 0 to 6, each with its own charset. Font 0 also carries a {\*\fname} group
// before its family name, and the family kept is the text after that group (see
// KeepsFontAndColourTables).
const char* kFonts =
    R"({\fonttbl{\f0\fswiss\fcharset204{\*\fname Arial;}Arial CYR;}{\f1\fswiss\fcharset162 Arial TUR;})"
    R"({\f2\fnil\fcharset0 Arial;}{\f3\fcharset238 Arial CE;}{\f4\fcharset161 Arial Greek;})"
    R"({\f5\fcharset177 Arial (Hebrew);}{\f6\fcharset178 Arial (Arabic);}})";

// Wraps `body` in a full header: the given \ansicpg, \deff0, \deflang1026, kFonts, and a colour
// table whose first entry is empty. It ends the body with \par, which is why every expected text
// built with it ends in a line feed.
std::string Doc(const std::string& body, const char* cpg = "1251") {
  return std::string(R"({\rtf1\ansi\ansicpg)") + cpg + R"(\deff0\deflang1026)" + kFonts +
         "\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\viewkind4\\uc1\\pard " + body +
         "\\par\r\n}\r\n";
}

// The "undeclared font takes \ansicpg" case joins a 1251 and a 1254 document but expects one
// letter, because only the first document is read.
std::vector<Fixture> Fixtures() {
  return {
      {"Cyrillic font", Doc(R"(\f0 \'e0\'e1\'e2 \'c3\'c5\'d0)"), "абв ГЕР\n"},
      {"Turkish font", Doc(R"(\f1 \'fd\'fe\'f0\'dd \'e7\'fc)"), "ışğİ çü\n"},
      {"same byte, three fonts", Doc(R"(\f0\'e9\f1\'e9\f2\'e9)"), "йéé\n"},
      {"Western font", Doc(R"(\f2 caf\'e9 \'80)"), "café €\n"},
      {"Central European, Greek, Arabic", Doc(R"(\f3\'b9\f4\'e1\f6\'c7)"), "ąαا\n"},
      {"undeclared font takes \\ansicpg", Doc(R"(\f9\'e0)", "1251") + Doc(R"(\f9\'e0)", "1254"), "а\n"},
      {"undeclared font, Turkish document", Doc(R"(\f9\'e0\'fd)", "1254"), "àı\n"},
      {"raw 8-bit bytes", Doc("\\f0 \xe0\xe1"), "аб\n"},
      {"Unicode escapes", Doc(R"(\u1078?\u351?\u-3?)"), "жş\xEF\xBF\xBD\n"},
      {"fallbacks of \\uc2 and \\uc0", Doc(R"(\uc2\u1078??x\uc0\u1078 y)"), "жxжy\n"},
      {"a fallback written as \\'hh", Doc(R"(\f0\u1078\'e6x)"), "жx\n"},
      {"a surrogate pair", Doc(R"(\u-10179?\u-8704?)"), "😀\n"},
      {"unpaired surrogates", Doc(R"(\u-10179?x\u-8704?)"), "\xEF\xBF\xBDx\xEF\xBF\xBD\n"},
      {"\\uc is restored with its group", Doc(R"({\uc2\u1078??}\u1078?x)"), "жжx\n"},
      {"a brace ends the fallback", Doc(R"(\uc3\u1078?{x}y)"), "жxy\n"},
      {"paragraphs, tabs, lines", Doc(R"(a\tab b\line c\par d\cell e\row f)"), "a\tb\vc\nd\te\nf\n"},
      {"escaped symbols", Doc(R"(\{\}\\ a\~b\_c\-d\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote)"),
       "{}\\ a\xC2\xA0" "b‑cd—–•‘’“”\n"},
      {"nested groups", Doc(R"(a{\b b{\i c{\ul d}e}f}g)"), "abcdefg\n"},
      {"{\\*} destinations and unknown words", Doc(R"(a{\*\foo hidden {x}}\unknownword123 b{\*\bkmkstart k}c)"),
       "abc\n"},
      {"skipped destinations",
       Doc(R"(a{\info{\title t}{\author w}}{\stylesheet{\s0 Normal;}}{\pict\pngblip 89504e47}b)"
           R"({\header h}{\footnote n}{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}})"),
       "ablink\n"},
      {"binary data", Doc(R"(a{\pict\bin4 }{\}}b)"), "ab\n"},
      {"a word processor's header",
       R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff0\deff0\stshfdbch0\stshfloch31506\stshfhich31506)"
       R"(\stshfbi31506\deflang1033\deflangfe1033\themelang1033{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2)"
       R"({\*\panose 02020603050405020304}Times New Roman;}{\f1\fbidi \fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;}})"
       R"({\colortbl;\red0\green0\blue0;}{\*\defchp \fs22}{\stylesheet{\ql \li0\ri0 Normal;}})"
       R"({\*\rsidtbl \rsid1}{\*\generator Writer;}{\info{\operator me}{\creatim\yr2020}})"
       R"(\paperw11906\paperh16838\margl1417\sectd\pard\plain \ltrpar\ql \rtlch\fcs1 \af0 \ltrch\fcs0 )"
       R"(\f1\fs22\lang1026\langfe1033\insrsid1 Hello, {\b world}\par {\listtext 1.\tab}Item\par })",
       "Hello, world\n1.\tItem\n"},
      {"text after the document ends is not read", R"({\rtf1 one\par }{\rtf1 two\par })", "one\n"},
      {"line breaks in the source are not text", "{\\rtf1 a\r\nb\n\rc\\\nd}", "abc\nd"},
  };
}

// Every fixture must read to its text, and Length must equal the number of UTF-32 code points in
// PlainText. The output of ToRtf must read back equal, and the written RTF is printed when it does
// not.
TEST(RtfReader, FixturesReadToTheirTextAndRoundTrip) {
  for (const Fixture& f : Fixtures()) {
    const Document doc = Document::Parse(f.rtf);
    EXPECT_EQ(doc.PlainTextUtf8(), f.text) << f.name;
    EXPECT_EQ(doc.Length(), static_cast<int>(doc.PlainText().size())) << f.name;
    const std::string written = doc.ToRtf();
    EXPECT_EQ(Document::Parse(written), doc) << f.name << "\n" << written;
  }
}

// FontByNumber looks fonts up by their \f number, not their index, and returns null for a number
// the table lacks, here 7. The colour table's empty first entry reads as {0,0,0}.
TEST(RtfReader, KeepsFontAndColourTables) {
  const Document doc = Document::Parse(Doc("x"));
  ASSERT_EQ(doc.Fonts().size(), 7u);
  EXPECT_EQ(doc.Fonts()[0], (Font{"Arial CYR", 204, 0}));
  EXPECT_EQ(doc.FontByNumber(1)->family, "Arial TUR");
  EXPECT_EQ(doc.FontByNumber(6)->charset, 178);
  EXPECT_EQ(doc.FontByNumber(7), nullptr);
  EXPECT_EQ(doc.Colors(), (std::vector<Color>{{0, 0, 0}, {255, 0, 0}, {0, 0, 255}}));
  EXPECT_EQ(doc.AnsiCodePage(), 1251);
  EXPECT_EQ(doc.DefaultLang(), 1026);

  // Fonts with no braces of their own, separated only by ';', still yield both fonts, and \fprq2
  // is kept as the pitch.
  const Document flat = Document::Parse(R"({\rtf1{\fonttbl\f0\froman Times;\f3\fprq2\fcharset162 Tur}x})");
  ASSERT_EQ(flat.Fonts().size(), 2u);
  EXPECT_EQ(flat.FontByNumber(3)->family, "Tur");
  EXPECT_EQ(flat.FontByNumber(3)->pitch, 2);
}

TEST(RtfReader, KeepsCharacterAndParagraphFormats) {
  const Document doc = Document::Parse(Doc(
      R"(\pard\tx426\tx100\tx426\f1\fs20 a\b b\b0\i c\i0\ul d\ulnone\cf2 e\cf0\lang1033 f{\b\fs40 g}h\plain i\par)"
      R"(\pard j)"));
  // CharFormat values in order: font, half-points, bold, italic, underline, colour index,
  // language. \plain before 'i' resets these to font 0, size 24 and language 0. {\b\fs40 g} is
  // undone when its group closes.
  struct Case {
    char ch;
    CharFormat format;
  } cases[] = {
      {'a', {1, 20, false, false, false, 0, 0}},  {'b', {1, 20, true, false, false, 0, 0}},
      {'c', {1, 20, false, true, false, 0, 0}},   {'d', {1, 20, false, false, true, 0, 0}},
      {'e', {1, 20, false, false, false, 2, 0}},  {'f', {1, 20, false, false, false, 0, 1033}},
      {'g', {1, 40, true, false, false, 0, 1033}}, {'h', {1, 20, false, false, false, 0, 1033}},
      {'i', {0, 24, false, false, false, 0, 0}},  {'j', {0, 24, false, false, false, 0, 0}},
  };
  const std::u32string text = doc.PlainText();
  for (const Case& c : cases) {
    // Each letter occurs once in the plain text, so its first match is the one meant.
    const auto pos = text.find(static_cast<char32_t>(c.ch));
    ASSERT_NE(pos, std::u32string::npos) << c.ch;
    EXPECT_EQ(doc.FormatAt(static_cast<int>(pos)), c.format) << c.ch;
  }
  // Position 4 is 'e' (the text is "abcdefghi" without spaces), set with \cf2, so its colour is
  // the table's third entry.
  EXPECT_EQ(doc.ColorOf(doc.FormatAt(4)), (Color{0, 0, 255}));
  ASSERT_GE(doc.Paragraphs().size(), 2u);
  // The stops \tx426\tx100\tx426 come out sorted with the duplicate dropped, and the second \pard
  // clears them for the next paragraph.
  EXPECT_EQ(doc.FormatOf(doc.Paragraphs()[0]).tab_stops, (std::vector<int>{100, 426}));
  EXPECT_TRUE(doc.FormatOf(doc.Paragraphs()[1]).tab_stops.empty());
}

// Broken documents read best-effort: what can be read is kept, nothing faults.
TEST(RtfReader, BrokenInputReadsBestEffort) {
  const std::string deep(100000, '{');
  const std::string shut(100000, '}');
  std::string garbage;
  for (int k = 0; k < 4; ++k) {
    // 37 is odd, so b*37 mod 256 reaches every byte value once per pass; the garbage holds all 256
    // byte values four times, in four different sequences.
    for (int b = 0; b < 256; ++b) garbage += static_cast<char>((b * 37 + k) & 0xFF);
  }
  const Fixture cases[] = {
      {"unclosed groups", R"({\rtf1 {\b abc)", "abc"},
      {"one brace too many", R"({\rtf1 a}}b)", "a"},
      {"a stray closing brace first", R"(}{\rtf1 a})", "a"},
      {"truncated \\'h", R"({\rtf1 a\'e)", "a"},
      {"\\' at the end", R"({\rtf1 a\')", "a"},
      {"backslash at the end", "{\\rtf1 a\\", "a"},
      {"\\'h followed by a non-hex character", R"({\rtf1 a\'eg)", "ag"},
      {"huge numbers", R"({\rtf1\fs99999999999999999999 a\cf-99999999999 b\u99999999?c\uc2147483648\u65?dddd})",
       "ab\xEF\xBF\xBD" "cA"},
      {"\\bin longer than the input", R"({\rtf1 a\bin999999999999 bcd})", "a"},
      {"\\bin with a negative count", R"({\rtf1 a\bin-5 b})", "ab"},
      {"missing font and colour", R"({\rtf1\f7\cf9 x})", "x"},
      {"NUL bytes and controls", std::string("{\\rtf1 a\0b\x01\x1f" "c}", 13), "abc"},
      {"100,000 nested groups", "{\\rtf1 " + deep + "x" + shut + "y}", "xy"},
      {"100,000 unclosed groups", "{\\rtf1 " + deep + "x", "x"},
      {"no document group at all", "plain text", "plain text"},
      {"empty input", "", ""},
      {"a very long control word", "{\\rtf1 \\" + std::string(5000, 'a') + "1 x}", "x"},
  };
  for (const Fixture& f : cases) {
    const Document doc = Document::Parse(f.rtf);
    EXPECT_EQ(doc.PlainTextUtf8(), f.text) << f.name;
    EXPECT_EQ(Document::Parse(doc.ToRtf()), doc) << f.name;
  }
  // A format may name a font and a colour the tables lack; these resolve to a default Color and a
  // null font.
  const Document missing = Document::Parse(R"({\rtf1\f7\cf9 x})");
  EXPECT_EQ(missing.ColorOf(missing.FormatAt(0)), Color{});
  EXPECT_EQ(missing.FontByNumber(missing.FormatAt(0).font), nullptr);
  const Document noise = Document::Parse(garbage);
  EXPECT_EQ(Document::Parse(noise.ToRtf()), noise);
  // A million opening braces and no \rtf1 header still read to the one letter.
  const Document deeper = Document::Parse(std::string(1000000, '{') + "z");
  EXPECT_EQ(deeper.PlainTextUtf8(), "z");
  // Many fonts, many switches between them: each look-up stays cheap.
  std::string fonts = "{\\rtf1{\\fonttbl", body;
  // Each of the 50,000 fonts gets a switch and one \'e0 byte. With no \par the text is exactly
  // 50,000 characters, and the last one reads as U+0430 through its font's charset.
  for (int n = 0; n < 50000; ++n) {
    fonts += "\\f" + std::to_string(n) + "\\fcharset204 A;";
    body += "\\f" + std::to_string(n) + "\\'e0";
  }
  const Document many = Document::Parse(fonts + "}" + body + "}");
  EXPECT_EQ(many.Fonts().size(), 50000u);
  EXPECT_EQ(many.Length(), 50000);
  EXPECT_EQ(many.PlainText().back(), U'\u0430');
  EXPECT_EQ(Document::Parse(many.ToRtf()), many);
}

// Inputs the fuzzer once tripped over.
TEST(RtfReader, FuzzRegressionsReadAndRoundTrip) {
  // The directory comes from the TARVELO_RTF_REGRESSIONS macro, and every file in it is read as
  // raw bytes and must round-trip.
  const std::filesystem::path dir = TARVELO_RTF_REGRESSIONS;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const Document doc = Document::Parse(bytes.str());
    EXPECT_EQ(Document::Parse(doc.ToRtf()), doc) << entry.path();
    ++files;
  }
  // Fails on an empty directory, so the test cannot pass without checking anything.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace tarvelo::rtf
