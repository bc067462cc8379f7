#include <iostream>
#include <string>
#include <string_view>

#include "app/cli/cli.h"
#include "numbers/speller.h"
#include "platform/codepage.h"

namespace tarvelo::cli {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The number box drops a last character that is not a digit, one at a time.
std::string WithoutTrailingNonDigits(std::string text) {
  while (!text.empty() && (text.back() < '0' || text.back() > '9')) {
    while (text.size() > 1 && IsContinuation(text.back())) text.pop_back();
    text.pop_back();
  }
  return text;
}

// The dialog's Turkish line ends in the space that follows every Turkish word; a
// label does not show it, and neither does a terminal line.
std::string_view WithoutTrailingSpaces(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  return line.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

// spell NUMBER: the two lines of the number speller, Turkish then Bulgarian, as the
// dialog shows them after NUMBER is typed into its box.
int RunSpell(const Args& args) {
  if (args.size() != 1) return UsageError("usage: spell NUMBER");
  if (CountCharacters(args[0]) > 12) return UsageError("spell: NUMBER has more than 12 characters");
  const std::string text = WithoutTrailingNonDigits(args[0]);
  if (text.empty()) {
    std::cout << "\n\n";  // an empty box leaves both lines empty
    return 0;
  }
  try {
    const SpelledNumber words = SpellNumber(FromUtf8(text, CodePage::Windows1251));
    std::cout << ToUtf8(WithoutTrailingSpaces(words.turkish), CodePage::Windows1254) << '\n'
              << ToUtf8(words.bulgarian, CodePage::Windows1251) << '\n';
    return 0;
  } catch (const NumberTextError&) {
    std::cerr << "tarvelo-cli: '" << text << "' is not a valid integer value\n";
    return 2;
  }
}

}  // namespace tarvelo::cli
