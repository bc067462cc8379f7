// All nine tenses of a verb in one document.

#include "conjugator/conjugation_book.h"

#include <gtest/gtest.h>

#include "conjugator/conjugate.h"
#include "tests/conjugator/conjugator_testing.h"

namespace tarvelo::conjugator {
namespace {

using testing::Tr;

// Lines splits the document's plain UTF-8 text at every '\n'. The piece after the last newline is
// always pushed, so "a\nb\n" gives {"a", "b", ""} and an empty document gives one empty line. On
// the last pass end is npos, and substr with a count of npos - start takes the rest of the text.
std::vector<std::string> Lines(const rtf::Document& doc) {
  std::vector<std::string> lines;
  std::string text = doc.PlainTextUtf8();
  for (std::size_t start = 0;;) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// rfind(start, 0) can only match at position 0, so this is a prefix test: the line
// "ben\tgelebilirim" matches the start "ben\t" but "sen\tgel" does not.
bool HasLineStarting(const std::vector<std::string>& lines, std::string_view start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(ConjugationBook, HoldsEveryTenseUnderItsHeadingInOrder) {
  std::string message;
  const auto book = ConjugationBook(Tr("gelmek"), ConjugationOptions{}, message);
  ASSERT_TRUE(book.has_value()) << message;
  const auto lines = Lines(*book);
  // The book opens with the infinitive on a line of its own, before the first heading.
  EXPECT_EQ(lines.front(), "gelmek");
  // Each heading comes before its own tense's first person and after the previous one.
  const struct {
    const char* heading;
    const char* first_person;
  } tenses[] = {
      {"Şimdiki zaman (-iyor) — Сегашно време", "ben\tgeliyorum"},
      {"Görülen geçmiş zaman (-di) — Минало свършено време", "ben\tgeldim"},
      {"Duyulan geçmiş zaman (-miş) — Минало несвидетелско време", "ben\tgelmişim"},
      {"Geniş zaman (-r) — Широко време", "ben\tgelirim"},
      {"Gelecek zaman (-ecek) — Бъдеще време", "ben\tgeleceğim"},
      {"Şart kipi (-se) — Условно наклонение", "ben\tgelsem"},
      {"İstek kipi (-e) — Желателно наклонение", "ben\tgeleyim"},
      {"Emir kipi (-) — Повелително наклонение", "sen \tgel"},
      {"Gereklilik kipi (-meli) — Необходимост („трябва“)", "ben\tgelmeliyim"},
  };
  // The search only moves forward. Each heading is looked for from the previous tense's
  // first-person line, and that line is looked for from its own heading. So a heading out of
  // order, or a tense without its first-person line, makes a find reach end() and stops the test
  // with that text.
  auto at = lines.begin();
  for (const auto& t : tenses) {
    at = std::find(at, lines.end(), t.heading);
    ASSERT_NE(at, lines.end()) << t.heading;
    const auto person = std::find_if(at, lines.end(), [&](const std::string& l) { return l.rfind(t.first_person, 0) == 0; });
    ASSERT_NE(person, lines.end()) << t.first_person;
    // The next heading must lie at or after this person line, not merely after the previous
    // heading.
    at = person;
  }
}

// The sheets keep their colours (the tense suffix red) and the Bulgarian text sits in a
// Cyrillic font, the Turkish in a Turkish one.
TEST(ConjugationBook, KeepsColoursAndGivesEachTextAFontOfItsCharset) {
  std::string message;
  const auto book = ConjugationBook(Tr("gelmek"), ConjugationOptions{}, message);
  ASSERT_TRUE(book.has_value());
  bool red_suffix = false;
  for (const rtf::Paragraph& p : book->Paragraphs()) {
    for (const rtf::Run& r : p.runs) {
      // The check passes if any run whose whole text is "iyor", the present-tense suffix, is red.
      if (r.text == U"iyor" && book->ColorOf(r.format) == kRed) red_suffix = true;
      // Every run must name a font the document defines, whatever its text.
      const rtf::Font* font = book->FontByNumber(r.format.font);
      ASSERT_NE(font, nullptr);
      for (const char32_t c : r.text) {
        // 0x400 to 0x4FF is the Unicode Cyrillic block; each such letter must sit in a font with
        // RTF charset 204, the Cyrillic one.
        if (c >= 0x400 && c < 0x500) {
          EXPECT_EQ(font->charset, 204);
        }
        // Only these three Turkish letters are checked; charset 162 is the RTF Turkish charset.
        if (c == U'ş' || c == U'ı' || c == U'ğ') {
          EXPECT_EQ(font->charset, 162);
        }
      }
    }
  }
  EXPECT_TRUE(red_suffix);
  // What the writer makes of it reads back to the same document.
  EXPECT_EQ(rtf::Document::Parse(book->ToRtf()), *book);
}

TEST(ConjugationBook, SaysSoWhereATenseLacksTheCombination) {
  ConjugationOptions options;
  // Only the imperative lacks the ability form, so the book is still made and the other tenses
  // carry their -ebil- forms.
  options.Ability = true;  // the imperative has no ability form
  std::string message;
  const auto book = ConjugationBook(Tr("gelmek"), options, message);
  ASSERT_TRUE(book.has_value());
  const auto lines = Lines(*book);
  const auto heading = std::find(lines.begin(), lines.end(), "Emir kipi (-) — Повелително наклонение");
  ASSERT_NE(heading, lines.end());
  // The message takes the place of the person lines on the line right after the imperative
  // heading.
  EXPECT_EQ(*(heading + 1), "Не съществува такава комбинация!");
  EXPECT_TRUE(HasLineStarting(lines, "ben\tgelebilirim"));
}

TEST(ConjugationBook, RefusesWhatIsNoInfinitive) {
  // Both the empty text and the bare stem "gel" yield no book, and each must leave a message
  // saying why.
  for (const char* input : {"", "gel"}) {
    std::string message;
    EXPECT_FALSE(ConjugationBook(Tr(input), ConjugationOptions{}, message).has_value()) << input;
    EXPECT_FALSE(message.empty());
  }
}

}  // namespace
}  // namespace tarvelo::conjugator
