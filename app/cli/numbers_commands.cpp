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

// The dialog's Turkish line ends in the space that follows every Turkish word; a
// label does not show it, and neither does a terminal line.
std::string_view WithoutTrailingSpaces(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  return line.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

// spell NUMBER: the two lines of the number speller, Turkish then Bulgarian, for NUMBER
// typed into its box. NUMBER is digits only: anything else is not a number (status 2),
// where the box would drop it as it is typed.
int RunSpell(const Args& args) {
  if (args.size() != 1) return UsageError("usage: spell NUMBER");
  if (CountCharacters(args[0]) > 12) return UsageError("spell: NUMBER has more than 12 characters");
  try {
    if (args[0].empty()) throw NumberTextError("empty");
    const SpelledNumber words = SpellNumber(args[0]);
    std::cout << ToUtf8(WithoutTrailingSpaces(words.turkish), CodePage::Windows1254) << '\n'
              << ToUtf8(words.bulgarian, CodePage::Windows1251) << '\n';
    return 0;
  } catch (const NumberTextError&) {
    std::cerr << "tarvelo-cli: spell: '" << Shown(args[0]) << "' is not a number: it must be digits 0-9 only\n";
    return 2;
  }
}

}  // namespace tarvelo::cli
