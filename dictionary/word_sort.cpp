#include "dictionary/word_sort.h"

#include <array>
#include <iterator>

namespace tarvelo::dict {
namespace {

struct Weights {
  char32_t primary;    // 0 = ignored at the first level
  int secondary;       // 0 plain letter, 1.. a diacritic
  int tertiary;        // 0 small, 1 capital
};

struct Folded {
  char32_t from;
  char32_t base;
  int diacritic;
  int capital;
};

// Latin letters with diacritics and the capitals that lower-casing alone does not reach.
constexpr Folded kLatin[] = {
    {U'ç', U'c', 1, 0}, {U'Ç', U'c', 1, 1}, {U'ğ', U'g', 1, 0}, {U'Ğ', U'g', 1, 1}, {U'ı', U'i', 1, 0},
    {U'İ', U'i', 2, 1}, {U'ö', U'o', 1, 0}, {U'Ö', U'o', 1, 1}, {U'ş', U's', 1, 0}, {U'Ş', U's', 1, 1},
    {U'ü', U'u', 1, 0}, {U'Ü', U'u', 1, 1}, {U'â', U'a', 2, 0}, {U'Â', U'a', 2, 1}, {U'î', U'i', 3, 0},
    {U'Î', U'i', 3, 1}, {U'û', U'u', 2, 0}, {U'Û', U'u', 2, 1},
};

constexpr char32_t kLetterBase = 0x10000;  // letters sort after digits, spaces and symbols

Weights WeightsOf(char32_t c) {
  if (c == U'-' || c == U'\'' || c == 0x2019) return {0, 0, 0};
  if (c >= U'a' && c <= U'z') return {kLetterBase + c, 0, 0};
  if (c >= U'A' && c <= U'Z') return {kLetterBase + c + 0x20, 0, 1};
  for (const Folded& f : kLatin) {
    if (f.from == c) return {kLetterBase + f.base, f.diacritic, f.capital};
  }
  if (c >= 0x430 && c <= 0x44F) return {kLetterBase + c, 0, 0};       // а–я
  if (c >= 0x410 && c <= 0x42F) return {kLetterBase + c + 0x20, 0, 1};  // А–Я
  if (c == 0x451) return {kLetterBase + 0x435, 1, 0};                   // ё with е
  if (c == 0x401) return {kLetterBase + 0x435, 1, 1};
  if (c == 0x45D) return {kLetterBase + 0x438, 1, 0};                   // ѝ with и
  return {c, 0, 0};
}

// The weights of every byte of a code page, worked out once: the sort compares millions
// of pairs while the resources are built.
struct ByteWeights {
  char32_t unicode[256];
  Weights weights[256];
};

const ByteWeights& TableOf(CodePage page) {
  static const auto tables = [] {
    constexpr CodePage kPages[] = {CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252,
                                   CodePage::Windows1253, CodePage::Windows1254, CodePage::Windows1255,
                                   CodePage::Windows1256};
    std::array<ByteWeights, std::size(kPages)> t{};
    for (std::size_t p = 0; p < std::size(kPages); ++p) {
      for (int b = 0; b < 256; ++b) {
        t[p].unicode[b] = ByteToUnicode(static_cast<unsigned char>(b), kPages[p]);
        t[p].weights[b] = WeightsOf(t[p].unicode[b]);
      }
    }
    return t;
  }();
  return tables[static_cast<std::size_t>(page) - static_cast<std::size_t>(CodePage::Windows1250)];
}

// One level of weights of the characters that count at the first level, compared in order,
// then by their number.
int CompareLevel(std::string_view a, std::string_view b, const ByteWeights& t, int level) {
  const auto pick = [&](char c) -> int {
    const Weights& w = t.weights[static_cast<unsigned char>(c)];
    return level == 0 ? static_cast<int>(w.primary) : level == 1 ? w.secondary : w.tertiary;
  };
  const auto counts = [&](char c) { return t.weights[static_cast<unsigned char>(c)].primary != 0; };
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && !counts(a[i])) ++i;
    while (j < b.size() && !counts(b[j])) ++j;
    if (i == a.size() || j == b.size()) return (i == a.size()) == (j == b.size()) ? 0 : (i == a.size() ? -1 : 1);
    const int x = pick(a[i++]), y = pick(b[j++]);
    if (x != y) return x < y ? -1 : 1;
  }
}

}  // namespace

int WordSortCompare(std::string_view a, std::string_view b, CodePage page) {
  const ByteWeights& t = TableOf(page);
  for (int level = 0; level < 3; ++level) {
    if (int r = CompareLevel(a, b, t, level)) return r;
  }
  // Last level: the ignored characters, standing after every letter where they occur.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto x8 = static_cast<unsigned char>(a[i]), y8 = static_cast<unsigned char>(b[i]);
    const char32_t ca = t.unicode[x8], cb = t.unicode[y8];
    if (ca == cb) continue;
    const char32_t x = t.weights[x8].primary == 0 ? 0x7FFFFFFF : ca;
    const char32_t y = t.weights[y8].primary == 0 ? 0x7FFFFFFF : cb;
    return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace tarvelo::dict
