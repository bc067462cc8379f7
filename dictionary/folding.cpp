#include "dictionary/folding.h"

#include <array>
#include <utility>

namespace tarvelo {
namespace {

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable Identity() {
  ByteTable t{};
  for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
  return t;
}

constexpr ByteTable TurkishLower() {
  ByteTable t = Identity();
  for (int b = 'A'; b <= 'Z'; ++b) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
  t['I'] = 0xFD;  // ı
  // À … Þ (Ç Ğ Ö Ş Ü Â Î Û among them) are 0x20 below their small letters; × is no letter.
  for (int b = 0xC0; b <= 0xDE; ++b) {
    if (b != 0xD7) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
  }
  t[0xDD] = 'i';   // İ
  t[0x8A] = 0x9A;  // Š
  t[0x8C] = 0x9C;  // Œ
  t[0x9F] = 0xFF;  // Ÿ
  return t;
}

// The letters a search reads without their circumflex, in either case: â î û, Â Î Û.
constexpr ByteTable TurkishPlain() {
  ByteTable t = Identity();
  t[0xE2] = 'a';   // â
  t[0xEE] = 'i';   // î
  t[0xFB] = 'u';   // û
  t[0xC2] = 'A';   // Â
  t[0xCE] = 0xDD;  // Î → İ
  t[0xDB] = 'U';   // Û
  return t;
}

constexpr ByteTable TurkishFold() {
  constexpr ByteTable plain = TurkishPlain();
  ByteTable t = TurkishLower();
  for (auto& b : t) b = plain[b];
  return t;
}

constexpr ByteTable BulgarianLower() {
  ByteTable t = Identity();
  for (int b = 'A'; b <= 'Z'; ++b) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);
  for (int b = 0xC0; b <= 0xDF; ++b) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b + 0x20);  // А–Я
  // The other Cyrillic capitals of the code page (Ё and the Serbian, Macedonian, Ukrainian
  // and Belarusian letters: Bulgarian uses none of them, but a copied text may).
  constexpr std::pair<unsigned char, unsigned char> kOthers[] = {
      {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2},
      {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
  };
  for (const auto& [capital, small] : kOthers) t[capital] = small;
  return t;
}

constexpr ByteTable kTurkishLower = TurkishLower();
constexpr ByteTable kTurkishFold = TurkishFold();
constexpr ByteTable kTurkishPlain = TurkishPlain();
constexpr ByteTable kBulgarianLower = BulgarianLower();

const ByteTable& LowerTable(Direction d) {
  return d == Direction::TurkishToBulgarian ? kTurkishLower : kBulgarianLower;
}
// Bulgarian compares its small letters as they are.
const ByteTable& FoldTable(Direction d) { return d == Direction::TurkishToBulgarian ? kTurkishFold : kBulgarianLower; }

std::string Mapped(const ByteTable& table, std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace

unsigned char LowerLetter(Direction d, unsigned char byte) { return LowerTable(d)[byte]; }

std::string LowerCase(Direction d, std::string_view text) { return Mapped(LowerTable(d), text); }

unsigned char FoldedLetter(Direction d, unsigned char byte) { return FoldTable(d)[byte]; }

std::string FoldText(Direction d, std::string_view text) { return Mapped(FoldTable(d), text); }

int CompareText(Direction d, std::string_view a, std::string_view b) {
  const ByteTable& fold = FoldTable(d);
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    const int fx = fold[x], fy = fold[y];
    if (fx != fy) return fx - fy;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

std::string PlainLetters(Direction d, std::string_view text) {
  return d == Direction::TurkishToBulgarian ? Mapped(kTurkishPlain, text) : std::string(text);
}

bool IsBulgarianVowel(char byte) {
  switch (static_cast<unsigned char>(byte)) {
    case 0xE0:  // а
    case 0xE5:  // е
    case 0xE8:  // и
    case 0xEE:  // о
    case 0xF3:  // у
    case 0xFA:  // ъ
    case 0xFE:  // ю
    case 0xFF:  // я
      return true;
    default: return false;
  }
}

}  // namespace tarvelo
