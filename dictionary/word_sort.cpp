#include "dictionary/word_sort.h"

#include <vector>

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

int CompareLevel(const std::vector<Weights>& a, const std::vector<Weights>& b, int level) {
  std::vector<int> x, y;
  const auto pick = [level](const Weights& w) -> long {
    if (w.primary == 0) return -1;
    return level == 0 ? static_cast<long>(w.primary) : level == 1 ? w.secondary : w.tertiary;
  };
  for (const Weights& w : a) {
    if (long v = pick(w); v >= 0) x.push_back(static_cast<int>(v));
  }
  for (const Weights& w : b) {
    if (long v = pick(w); v >= 0) y.push_back(static_cast<int>(v));
  }
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  }
  return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

}  // namespace

int WordSortCompare(std::string_view a, std::string_view b, CodePage page) {
  std::vector<Weights> wa, wb;
  std::vector<char32_t> ca, cb;
  for (char c : a) ca.push_back(ByteToUnicode(static_cast<unsigned char>(c), page));
  for (char c : b) cb.push_back(ByteToUnicode(static_cast<unsigned char>(c), page));
  for (char32_t c : ca) wa.push_back(WeightsOf(c));
  for (char32_t c : cb) wb.push_back(WeightsOf(c));
  for (int level = 0; level < 3; ++level) {
    if (int r = CompareLevel(wa, wb, level)) return r;
  }
  // Last level: the ignored characters, standing after every letter where they occur.
  for (std::size_t i = 0; i < ca.size() && i < cb.size(); ++i) {
    if (ca[i] == cb[i]) continue;
    const char32_t x = wa[i].primary == 0 ? 0x7FFFFFFF : ca[i];
    const char32_t y = wb[i].primary == 0 ? 0x7FFFFFFF : cb[i];
    return x < y ? -1 : 1;
  }
  return ca.size() == cb.size() ? 0 : (ca.size() < cb.size() ? -1 : 1);
}

}  // namespace tarvelo::dict
