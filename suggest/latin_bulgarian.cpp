#include "suggest/latin_bulgarian.h"

#include <bitset>
#include <initializer_list>

namespace tarvelo::suggest {
namespace {

// The Latin spellings of the small Cyrillic letters а … я (Windows-1251 0xE0 … 0xFF).
const std::array<std::initializer_list<std::string_view>, 32> kSpellings = {{
    {"a"},                         // а
    {"b"},                         // б
    {"v", "w"},                    // в
    {"g"},                         // г
    {"d"},                         // д
    {"e"},                         // е
    {"zh", "j", "z"},              // ж
    {"z"},                         // з
    {"i"},                         // и
    {"y", "i", "j"},               // й
    {"k", "q"},                    // к
    {"l"},                         // л
    {"m"},                         // м
    {"n"},                         // н
    {"o"},                         // о
    {"p"},                         // п
    {"r"},                         // р
    {"s"},                         // с
    {"t"},                         // т
    {"u"},                         // у
    {"f"},                         // ф
    {"h", "x"},                    // х
    {"ts", "c", "tz"},             // ц
    {"ch", "4"},                   // ч
    {"sh", "6", "w"},              // ш
    {"sht", "sh", "6t", "6"},      // щ
    {"a", "u", "y", "`"},          // ъ
    {"i"},                         // ы
    {"y", "j", ""},                // ь
    {"e"},                         // э
    {"yu", "iu", "ju", "u", "y"},  // ю
    {"ya", "ia", "ja", "q", "a"},  // я
}};

// The spellings of one byte of a folded headword: a Cyrillic letter's, else the byte itself.
template <typename F>
void ForEachSpelling(unsigned char letter, F f) {
  if (letter >= 0xE0) {
    for (const std::string_view s : kSpellings[letter - 0xE0]) f(s);
  } else if (letter == 0xB8) {  // ё
    f("yo");
    f("io");
  } else {
    const char c = static_cast<char>(letter);
    f(std::string_view(&c, 1));
  }
}

// The longest Latin text read; longer texts are no Bulgarian word.
constexpr std::size_t kLongest = 63;

// Whether `latin` is a spelling of `word`: the positions of the Latin text that the
// letters so far can end at, one letter after the other.
bool Spells(std::string_view word, std::string_view latin) {
  std::bitset<kLongest + 1> at;
  at[0] = true;
  for (const char letter : word) {
    std::bitset<kLongest + 1> next;
    for (std::size_t p = 0; p <= latin.size(); ++p) {
      if (!at[p]) continue;
      ForEachSpelling(static_cast<unsigned char>(letter), [&](std::string_view s) {
        if (latin.substr(p).starts_with(s)) next[p + s.size()] = true;
      });
    }
    if (next.none()) return false;
    at = next;
  }
  return at[latin.size()];
}

}  // namespace

LatinBulgarian::LatinBulgarian(const std::vector<std::string>& folded_headwords) : headwords_(folded_headwords) {
  for (std::uint32_t i = 0; i < headwords_.size(); ++i) {
    const std::string& word = headwords_[i];
    if (word.empty()) continue;
    std::bitset<128> firsts;
    ForEachSpelling(static_cast<unsigned char>(word[0]), [&](std::string_view s) {
      if (!s.empty() && static_cast<unsigned char>(s[0]) < 128) firsts[static_cast<unsigned char>(s[0])] = true;
    });
    // A first letter that may be spelt with nothing (ь) leaves the second to decide: such
    // a headword is tried for every text.
    bool silent = false;
    ForEachSpelling(static_cast<unsigned char>(word[0]), [&](std::string_view s) { silent |= s.empty(); });
    for (std::size_t c = 0; c < 128; ++c) {
      if (silent || firsts[c]) by_first_[c].push_back(i);
    }
  }
}

std::vector<std::uint32_t> LatinBulgarian::Read(std::string_view latin) const {
  std::vector<std::uint32_t> out;
  if (latin.empty() || latin.size() > kLongest || static_cast<unsigned char>(latin[0]) >= 128) return out;
  for (const std::uint32_t i : by_first_[static_cast<unsigned char>(latin[0])]) {
    if (Spells(headwords_[i], latin)) out.push_back(i);
  }
  return out;
}

}  // namespace tarvelo::suggest
