/*
 * Checks the letter helpers: the skeleton that takes the marks off Turkish letters, UTF-8
 * validity, which single-byte code page holds a whole text, and the trimming of a word copied out
 * of running text.
 */
#include "suggest/letters.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace tarvelo::suggest {
namespace {

// The cases are written in UTF-8 and turned into the Windows-1254 bytes that TurkishSkeleton and
// TrimWord take.
std::string Tr(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1254); }

TEST(Folding, SkeletonTakesTheMarksOff) {
  EXPECT_EQ(TurkishSkeleton(Tr("çğıöşüâîû")), "cgiosuaiu");
  EXPECT_EQ(TurkishSkeleton(Tr("güneş")), TurkishSkeleton(Tr("gunes")));
  // ı and a stay apart, so two words that differ in more than a mark keep different skeletons.
  EXPECT_NE(TurkishSkeleton(Tr("kız")), TurkishSkeleton(Tr("kaz")));
}

TEST(Utf8, Validity) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"kitap", true},
      {"книга", true},
      {"\xF0\x9F\x98\x80", true},      // outside the Basic Multilingual Plane
      {"\xFF", false},                 // never a UTF-8 byte
      {"\xC3", false},                 // cut short
      {"\xC0\xAF", false},             // overlong
      {"\xE0\x80\xAF", false},         // overlong
      {"\xED\xA0\x80", false},         // a surrogate
      {"\xF4\x90\x80\x80", false},     // past U+10FFFF
      {"ab\x80" "cd", false},          // a stray continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(Script, ByTheCodePageThatHoldsEveryCharacter) {
  struct Case {
    std::string utf8;
    Script script;
  };
  // Plain ASCII counts as Latin, but ASCII mixed with Cyrillic counts as Cyrillic because
  // Windows-1251 holds both, while Turkish marks beside Cyrillic fit neither page.
  const Case cases[] = {
      {"kitap", Script::Latin},     {"güneş", Script::Latin}, {"123", Script::Latin},
      {"книга", Script::Cyrillic},  {"книга 2", Script::Cyrillic},
      {"kitapкнига", Script::Cyrillic},  // Windows-1251 holds ASCII too
      {"日本", Script::Neither},     {"güneşкнига", Script::Neither}, {"αβ", Script::Neither},
  };
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_EQ(ScriptOf(c.utf8, bytes), c.script) << c.utf8;
  }
}

TEST(TrimWord, AsCopiedOutOfRunningText) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"kitap", "kitap"},       {"  kitabı,\r\n", "kitabı"}, {"\"evler\"", "evler"},
      {"İstanbul'da", "İstanbulda"}, {"...", ""},          {"", ""},
      {"(geldi!)", "geldi"},    {"iki kelime", "iki kelime"},
  };
  // The ends lose spaces, quotes and punctuation and the apostrophe inside is dropped, but a space
  // between two words stays.
  for (const Case& c : cases) EXPECT_EQ(TrimWord(Tr(c.in)), Tr(c.out)) << c.in;
}

}  // namespace
}  // namespace tarvelo::suggest
