/*
 * Tests how start arguments become an optional word with a direction, a help flag or an error, and
 * how a show request line carries that word to a running copy. ParseStartArguments reads the
 * argument list. ShowRequest formats the line and ReadShowRequest reads it back, giving no value
 * for a malformed line.
 */
#include "app/start_request.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

constexpr auto kBg = Direction::BulgarianToTurkish;

TEST(StartArguments, ReadsTheWordAndTheDirection) {
  // Each row gives the arguments, the expected word (nullopt when none) and whether help or an
  // error is expected; both flags default to false.
  struct Case {
    std::vector<std::string> args;
    std::optional<StartWord> word;
    bool help = false;
    bool error = false;
  } cases[] = {
      {{}, std::nullopt},
      {{"kitap"}, StartWord{"kitap", std::nullopt}},
      {{"--bulgarian", "книга"}, StartWord{"книга", kBg}},
      {{"ne", "haber"}, StartWord{"ne haber", std::nullopt}},
      {{"--", "--bulgarian"}, StartWord{"--bulgarian", std::nullopt}},
      {{"kitap\n\tkalem\x01"}, StartWord{"kitap  kalem", std::nullopt}},  // a selection's line breaks
      {{"  "}, std::nullopt},
      {{""}, std::nullopt},
      {{"--help"}, std::nullopt, true},
      {{"--frobnicate", "kitap"}, std::nullopt, false, true},
      {{"\xff"}, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    const StartArguments a = ParseStartArguments(c.args);
    // The first argument labels a failing row, or "(none)" for an empty list.
    const std::string shown = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(a.word, c.word) << shown;
    EXPECT_EQ(a.help, c.help) << shown;
    // Only whether an error message exists is checked, not its wording.
    EXPECT_EQ(!a.error.empty(), c.error) << shown;
  }
  // A long selection is cut at a character boundary.
  const StartArguments long_one = ParseStartArguments({std::string(kMaxStartWordBytes - 1, 'a') + "ş"});
  // The input is kMaxStartWordBytes - 1 letters plus the two UTF-8 bytes of "ş", one byte over the
  // limit, so the whole "ş" is dropped rather than split.
  ASSERT_TRUE(long_one.word);
  EXPECT_EQ(long_one.word->word, std::string(kMaxStartWordBytes - 1, 'a'));
}

TEST(ShowRequest, TheWordArrivesAsItWasSentAndStrangeLinesAreNone) {
  for (const std::optional<StartWord>& sent :
       {std::optional<StartWord>{}, std::optional<StartWord>{StartWord{"kitap", std::nullopt}},
        std::optional<StartWord>{StartWord{"ne haber", Direction::TurkishToBulgarian}},
        std::optional<StartWord>{StartWord{"книга", kBg}}}) {
    // The result is an optional of an optional: the outer one is empty for a malformed line, the
    // inner one for a bare show request.
    const auto read = ReadShowRequest(ShowRequest(sent));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, sent);
  }
  EXPECT_EQ(ShowRequest(std::nullopt), "show\n");  // what earlier copies send
  for (const std::string& line :
       std::vector<std::string>{"show", "hello\n", "show\t\t\n", "show\tde\tkitap\n", "show\tkitap\n",
                                "show\t\tki\x07tap\n", "show\t\t\xff\n", "show\t\t" + std::string(600, 'a') + "\n"})
    EXPECT_FALSE(ReadShowRequest(line).has_value()) << line;
}

}  // namespace
}  // namespace tarvelo
