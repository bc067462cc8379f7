#include "dictionary/transliteration.h"

#include <array>

namespace tarvelo {
namespace {

// Windows-1251 byte 0xC0 + i ("А" … "я") → its Latin spelling in Windows-1254; an empty
// entry keeps the byte (Ы, Э).
constexpr std::array<const char*, 64> kLatin = {
    "A", "B", "V", "G", "D", "E", "J", "Z", "\xDD", "Y", "K", "L", "M", "N", "O", "P",            // А–П
    "R", "S", "T", "U", "F", "H", "Ts", "\xC7", "\xDE", "\xDEt", "I", "", "Y", "", "\xDC", "Ya",  // Р–Я
    "a", "b", "v", "g", "d", "e", "j", "z", "i", "y", "k", "l", "m", "n", "o", "p",               // а–п
    "r", "s", "t", "u", "f", "h", "ts", "\xE7", "\xFE", "\xFEt", "\xFD", "", "y", "", "\xFC", "ya",  // р–я
};

}  // namespace

std::string TransliterateCyrillic(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    const char* latin = b >= 0xC0 ? kLatin[b - 0xC0] : "";
    if (*latin) out += latin;
    else out += c;
  }
  return out;
}

}  // namespace tarvelo
