/*
 * Tests builder::Build on small sources. It checks how the resources are laid out, the order of
 * equal headwords, phrases as headwords and Windows line ends, and it compares every refusal
 * message word for word. Make gives each test a default one-entry Bulgarian half. It also gives a
 * document reader that knows a fixed set of names and throws SourceError for any other name.
 */
#include "tools/resource_builder/builder.h"

#include <gtest/gtest.h>

#include "dictionary/resource_format.h"
#include "platform/codepage.h"
#include "tests/support/fixture_dictionary.h"

namespace tarvelo::builder {
namespace {

Sources Make(std::string turkish, std::string bulgarian = "а\tya\n") {
  Sources s;
  s.turkish = std::move(turkish);
  s.bulgarian = std::move(bulgarian);
  // Each named document triggers one outcome of CheckDocument. good.rtf passes, and open.rtf has
  // an unclosed brace. twice.rtf has a second group, and eight-bit.rtf has a byte of 0x80 or
  // above. plain.rtf lacks the {\rtf1 prefix, and empty.rtf and blank.rtf show no text. Any other
  // name throws, and the builder prefixes that message with "document NAME: ".
  s.read_document = [](const std::string& name) -> std::string {
    if (name == "good.rtf") return "{\\rtf1\\ansi {\\b x}\\par }\n";
    if (name == "open.rtf") return "{\\rtf1\\ansi {\\b x\\par }";
    if (name == "twice.rtf") return "{\\rtf1 a}{\\rtf1 b}";
    if (name == "eight-bit.rtf") return "{\\rtf1 \xE7}";
    if (name == "plain.rtf") return "hello";
    if (name == "empty.rtf") return "{\\rtf1}";
    if (name == "blank.rtf") return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}} \\par\\tab }";
    throw SourceError("cannot read info/" + name);
  };
  return s;
}

TEST(Builder, LaysOutTheSevenResources) {
  // Worked trace. The Turkish entries sort as abla, bal, ev. The "\\n" in abla's translation
  // becomes CR LF, so its text is 3+6+2+3+4 = 18 bytes. "мед" then sits at offset 18 and "къща,
  // дом" at offset 21. Bulgarian sorts as къща, мед, so DAT7 is "ev" then "bal", and мед's record
  // points at offset 2.
  const Resources r = Build(Make("ev\tкъща, дом\nabla\t1. сестра\\n2. како\tgood.rtf\nbal\tмед\n",
                                 "мед\tbal\nкъща\tev\n"));
  EXPECT_EQ(r.at("DAT2"), "abla\r\nbal\r\nev");
  EXPECT_EQ(r.at("DAT5"), FromUtf8("къща\r\nмед", CodePage::Windows1251));
  EXPECT_EQ(r.at("DAT4"), FromUtf8("1. сестра\r\n2. какомедкъща, дом", CodePage::Windows1251));
  EXPECT_EQ(r.at("DAT6"), "{\\rtf1\\ansi {\\b x}\\par }\r\n");
  // DAT3 holds three records and DAT1 holds two. ASSERT stops the test before records are read
  // past the end.
  ASSERT_EQ(r.at("DAT3").size(), 60u);
  const auto abla = dict::ReadTurkishRecord(r.at("DAT3"), 0);
  EXPECT_EQ(abla.text_offset, 0);
  EXPECT_EQ(abla.text_length, 18);
  EXPECT_EQ(abla.has_info, 1);
  EXPECT_EQ(abla.info_offset, 0);
  EXPECT_EQ(abla.info_length, static_cast<int>(r.at("DAT6").size()));
  const auto ev = dict::ReadTurkishRecord(r.at("DAT3"), 2);
  EXPECT_EQ(ev.text_offset, 21);
  EXPECT_EQ(ev.has_info, 0);
  EXPECT_EQ(ev.info_offset, 0);
  EXPECT_EQ(ev.info_length, 0);
  EXPECT_EQ(r.at("DAT7"), "evbal");
  ASSERT_EQ(r.at("DAT1").size(), 16u);
  EXPECT_EQ(dict::ReadBulgarianRecord(r.at("DAT1"), 1).text_offset, 2);
}

// Headwords equal but for their translation are two entries (and "Nice" and "nice" two
// headwords).
TEST(Builder, KeepsEqualHeadwordsInSourceOrder) {
  // The two müşteri entries stay in source order because the builder's sort is stable. aba sorts
  // before them, so its translation comes first in DAT4.
  const Resources r = Build(Make("müşteri\tклиент\nmüşteri\tпостоянен клиент\naba\tаба\n"));
  EXPECT_EQ(r.at("DAT4"), FromUtf8("абаклиентпостоянен клиент", CodePage::Windows1251));
}

// Each refusal names the file, the line, the column (in characters) and the reason;
// the message is compared whole.
TEST(Builder, RefusesLinesItCannotTakeNamingFileLineColumnAndReason) {
  // Columns count characters, not bytes. In "ev\tкъщаş" the ş is byte 11 but follows seven
  // characters (e, v, tab and four Cyrillic letters), so it is column 8. A document refusal points
  // at the third field, which is column 9 after "ev\tкъща\t".
  struct Case {
    std::string turkish, bulgarian, message;
  } cases[] = {
      {"ev\tкъща\nжаба\tжаба\n", "а\tya\n", "turkish.tsv:2:1: headword: character 'ж' is not in Windows-1254"},
      {"ev\tкъщаş\n", "а\tya\n", "turkish.tsv:1:8: translation: character 'ş' is not in Windows-1251"},
      {"ev\tкъща\n", "а\tyaж\n", "bulgarian.tsv:1:5: translation: character 'ж' is not in Windows-1254"},
      {"\tкъща\n", "а\tya\n", "turkish.tsv:1:1: empty headword"},
      {"ev\t\n", "а\tya\n", "turkish.tsv:1:4: empty translation"},
      {"ev\t   \n", "а\tya\n", "turkish.tsv:1:4: translation is only spaces and line breaks"},
      {"ev\t \\n \n", "а\tya\n", "turkish.tsv:1:4: translation is only spaces and line breaks"},
      {"ev\n", "а\tya\n", "turkish.tsv:1:3: expected 2 or 3 tab-separated fields, found 1"},
      {"ev\tкъща\n", "а\tya\tx.rtf\n", "bulgarian.tsv:1:6: expected 2 tab-separated fields, found 3"},
      {"# comment\n\nçok  güzel\tмного хубаво\n", "а\tya\n", "turkish.tsv:3:4: headword has a double space"},
      {"ev\tкъща\n", " а\tya\n", "bulgarian.tsv:1:1: headword has a leading space"},
      {"ev\tкъща\n", "а \tya\n", "bulgarian.tsv:1:2: headword has a trailing space"},
      {"ev\tкъща\n", "а  б\tya\n", "bulgarian.tsv:1:2: headword has a double space"},
      {"abcdefghijklmnopqrstuvwxyzabcde\tдълга\n", "а\tya\n",
       "turkish.tsv:1:1: headword is 31 characters long, at most 30 are allowed"},
      {"ev\tкъща\\t\n", "а\tya\n", "turkish.tsv:1:8: translation: a backslash must be followed by n or another backslash"},
      // Bytes that are not UTF-8: a Windows-1254 "ç" in the middle of a word.
      {"ev\tкъща\n\xE7" "ay\tчай\n", "а\tya\n", "turkish.tsv:2:1: headword is not valid UTF-8"},
      {"ev\tкъ\xD1\n", "а\tya\n", "turkish.tsv:1:6: translation is not valid UTF-8"},
      // Control characters inside a field, named by their code.
      {"ev\tкъ\x01ща\n", "а\tya\n", "turkish.tsv:1:6: translation contains the control character U+0001"},
      {"ev\tкъ\rща\n", "а\tya\n", "turkish.tsv:1:6: translation contains the control character U+000D"},
      {std::string("ev\tкъ\0ща\n", sizeof "ev\tкъ\0ща\n" - 1), "а\tya\n", "turkish.tsv:1:6: translation contains the control character U+0000"},
      {"e\x7Fv\tкъща\n", "а\tya\n", "turkish.tsv:1:2: headword contains the control character U+007F"},
      // Whole files in another encoding.
      {"\xEF\xBB\xBF" "ev\tкъща\n", "а\tya\n",
       "turkish.tsv:1:1: the file begins with a byte-order mark; save it without one"},
      {std::string("\xFF\xFE" "e\0v\0\t\0", 8), "а\tya\n", "turkish.tsv:1:1: the file is UTF-16; save it as UTF-8"},
      {std::string("e\0v\0\t\0", 6), "а\tya\n", "turkish.tsv:1:1: the file is UTF-16; save it as UTF-8"},
      // Nothing is dropped without a word.
      {"ev\tкъща\nbal\tмед\nev\tкъща\n", "а\tya\n", "turkish.tsv:3:1: the same headword and translation as line 1"},
      {"#hashtag\tхаштаг\n", "а\tya\n",
       "turkish.tsv:1:1: a line beginning with '#' is a comment, but this one has tab-separated fields; "
       "headwords cannot begin with '#'"},
      // Documents.
      {"ev\tкъща\topen.rtf\n", "а\tya\n", "turkish.tsv:1:9: document open.rtf: its braces do not balance"},
      {"ev\tкъща\ttwice.rtf\n", "а\tya\n",
       "turkish.tsv:1:9: document twice.rtf: has text after the group that the first brace opens"},
      {"ev\tкъща\teight-bit.rtf\n", "а\tya\n",
       "turkish.tsv:1:9: document eight-bit.rtf: contains a byte outside 7-bit ASCII (write it as \\'hh)"},
      {"ev\tкъща\tplain.rtf\n", "а\tya\n", "turkish.tsv:1:9: document plain.rtf: does not begin with {\\rtf1"},
      {"ev\tкъща\tempty.rtf\n", "а\tya\n", "turkish.tsv:1:9: document empty.rtf: shows no text"},
      {"ev\tкъща\tblank.rtf\n", "а\tya\n", "turkish.tsv:1:9: document blank.rtf: shows no text"},
      {"ev\tкъща\tmissing.rtf\n", "а\tya\n",
       "turkish.tsv:1:9: document missing.rtf: cannot read info/missing.rtf"},
      {"# only a comment\n", "а\tya\n", "turkish.tsv:1:1: no entries"},
  };
  // Every case must throw SourceError. A case that builds is reported with the message it should
  // have given, and any other exception type ends the test.
  for (const auto& c : cases) {
    try {
      Build(Make(c.turkish, c.bulgarian));
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const SourceError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(Builder, TakesPhrasesAsHeadwordsOnBothSides) {
  // The sort puts ev before teşekkür ederim. Single inner spaces are allowed in headwords on both
  // sides.
  const Resources r = Build(Make("teşekkür ederim\tблагодаря\nev\tкъща\n", "а пък\tama\n"));
  EXPECT_EQ(r.at("DAT2"), FromUtf8("ev\r\nteşekkür ederim", CodePage::Windows1254));
  EXPECT_EQ(r.at("DAT5"), FromUtf8("а пък", CodePage::Windows1251));
}

TEST(Builder, AcceptsWindowsLineEndsInTheSources) {
  // The CR of each CR LF is dropped, so no CR reaches a headword or a translation, as DAT7 being
  // "ya" shows.
  const Resources r = Build(Make("ev\tкъща\r\nbal\tмед\r\n", "а\tya\r\n"));
  EXPECT_EQ(r.at("DAT2"), "bal\r\nev");
  EXPECT_EQ(r.at("DAT7"), "ya");
}

}  // namespace
}  // namespace tarvelo::builder
