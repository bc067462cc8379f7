#include "dictionary/key_maps.h"

#include <array>

namespace tarvelo {
namespace {

struct KeyEntry {
  char typed;
  unsigned char result;
};

// The BDS typewriter layout: letter keys and punctuation keys (byte values, Windows-1251).
constexpr KeyEntry kBulgarianBds[] = {
    {'a', 0xFC}, {'b', 0xF4}, {'c', 0xFA}, {'d', 0xE0}, {'e', 0xE5}, {'f', 0xEE}, {'g', 0xE6}, {'h', 0xE3},
    {'i', 0xF1}, {'j', 0xF2}, {'k', 0xED}, {'l', 0xE2}, {'m', 0xEF}, {'n', 0xF5}, {'o', 0xE4}, {'p', 0xE7},
    {'r', 0xE8}, {'s', 0xFF}, {'t', 0xF8}, {'u', 0xEA}, {'v', 0xFD}, {'w', 0xF3}, {'x', 0xE9}, {'y', 0xF9},
    {'z', 0xFE}, {'A', 0xDC}, {'B', 0xD4}, {'C', 0xDA}, {'D', 0xC0}, {'E', 0xC5}, {'F', 0xCE}, {'G', 0xC6},
    {'H', 0xC3}, {'I', 0xD1}, {'J', 0xD2}, {'K', 0xCD}, {'L', 0xC2}, {'M', 0xCF}, {'N', 0xD5}, {'O', 0xC4},
    {'P', 0xC7}, {'R', 0xC8}, {'S', 0xDF}, {'T', 0xD8}, {'U', 0xCA}, {'V', 0xDD}, {'W', 0xD3}, {'X', 0xC9},
    {'Y', 0xD9}, {'Z', 0xDE}, {'[', 0xF6}, {'{', 0xD6}, {']', ';'},  {'}', ';'},  {';', 0xEC}, {':', 0xCC},
    {'\'', 0xF7}, {'"', 0xD7}, {',', 0xF0}, {'<', 0xD0}, {'.', 0xEB}, {'>', 0xCB}, {'/', 0xE1}, {'?', 0xC1},
};

// The traditional Bulgarian phonetic layout: a → а, b → б, w → в, v → ж, q → я, y → ъ,
// x → ь, c → ц, ` → ч, [ → ш, ] → щ, \ → ю, the capitals on the shifted keys (Shift+X is
// the ѝ that the code page reads as и). The punctuation keys type themselves, but for
// Shift+comma and Shift+full stop, which are the Bulgarian quotation marks „ and “.
constexpr KeyEntry kBulgarianPhonetic[] = {
    {'a', 0xE0}, {'b', 0xE1}, {'c', 0xF6},  {'d', 0xE4}, {'e', 0xE5}, {'f', 0xF4}, {'g', 0xE3},  {'h', 0xF5},
    {'i', 0xE8}, {'j', 0xE9}, {'k', 0xEA},  {'l', 0xEB}, {'m', 0xEC}, {'n', 0xED}, {'o', 0xEE},  {'p', 0xEF},
    {'q', 0xFF}, {'r', 0xF0}, {'s', 0xF1},  {'t', 0xF2}, {'u', 0xF3}, {'v', 0xE6}, {'w', 0xE2},  {'x', 0xFC},
    {'y', 0xFA}, {'z', 0xE7}, {'A', 0xC0},  {'B', 0xC1}, {'C', 0xD6}, {'D', 0xC4}, {'E', 0xC5},  {'F', 0xD4},
    {'G', 0xC3}, {'H', 0xD5}, {'I', 0xC8},  {'J', 0xC9}, {'K', 0xCA}, {'L', 0xCB}, {'M', 0xCC},  {'N', 0xCD},
    {'O', 0xCE}, {'P', 0xCF}, {'Q', 0xDF},  {'R', 0xD0}, {'S', 0xD1}, {'T', 0xD2}, {'U', 0xD3},  {'V', 0xC6},
    {'W', 0xC2}, {'X', 0xE8}, {'Y', 0xDA},  {'Z', 0xC7}, {'`', 0xF7}, {'~', 0xD7}, {'[', 0xF8},  {'{', 0xD8},
    {']', 0xF9}, {'}', 0xD9}, {'\\', 0xFE}, {'|', 0xDE}, {';', ';'},  {':', ':'},  {'\'', '\''}, {'"', '"'},
    {',', ','},  {'<', 0x84}, {'.', '.'},   {'>', 0x93}, {'/', '/'},  {'?', '?'},
};

// The Turkish Q layout: the punctuation keys carry the Turkish letters and "i" is "ı"
// (byte values, Windows-1254); the other keys stay as they are.
constexpr KeyEntry kTurkishPunctuation[] = {
    {'i', 0xFD}, {'[', 0xF0}, {'{', 0xD0}, {']', 0xFC}, {'}', 0xDC}, {';', 0xFE}, {':', 0xDE},
    {'\'', 'i'}, {'"', 0xDD}, {',', 0xF6}, {'<', 0xD6}, {'.', 0xE7}, {'>', 0xC7}, {'/', '.'}, {'?', ':'},
};

// 0: no entry, the key passes unchanged.
using Table = std::array<unsigned char, 128>;

template <std::size_t N>
constexpr Table MakeTable(const KeyEntry (&entries)[N]) {
  Table t{};
  for (const KeyEntry& e : entries) t[static_cast<unsigned char>(e.typed)] = e.result;
  return t;
}

constexpr Table MakeTurkish() {
  Table t{};
  for (const KeyEntry& e : kTurkishPunctuation) t[static_cast<unsigned char>(e.typed)] = e.result;
  return t;
}

constexpr Table kBulgarianTable = MakeTable(kBulgarianBds);
constexpr Table kPhoneticTable = MakeTable(kBulgarianPhonetic);
constexpr Table kTurkishTable = MakeTurkish();

const Table& TableOf(KeyMap map) {
  switch (map) {
    case KeyMap::Turkish: return kTurkishTable;
    case KeyMap::BulgarianBds: return kBulgarianTable;
    case KeyMap::BulgarianPhonetic: return kPhoneticTable;
  }
  return kBulgarianTable;
}

}  // namespace

char MapKey(KeyMap map, char typed) {
  const auto c = static_cast<unsigned char>(typed);
  if (c >= 128) return typed;
  const Table& table = TableOf(map);
  return table[c] != 0 ? static_cast<char>(table[c]) : typed;
}

std::string MapKeys(KeyMap map, std::string_view typed) {
  std::string out;
  out.reserve(typed.size());
  for (char c : typed) out += MapKey(map, c);
  return out;
}

}  // namespace tarvelo
