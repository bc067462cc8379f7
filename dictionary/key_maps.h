#pragma once
// Typing Turkish or Bulgarian letters on a US keyboard: the character a US-layout key
// delivers is rewritten into the letter at that key of the Turkish Q layout
// (Windows-1254), of the Bulgarian BDS typewriter layout or of the traditional Bulgarian
// phonetic layout, where each Latin key carries the Cyrillic letter that sounds alike
// (Windows-1251).

#include <string>
#include <string_view>

#include "dictionary/direction.h"

namespace tarvelo {

enum class KeyMap { Turkish, BulgarianBds, BulgarianPhonetic };

// The direction whose letters a map types: its result is text in that direction's headword
// code page.
constexpr Direction KeyMapDirection(KeyMap map) {
  return map == KeyMap::Turkish ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish;
}

inline constexpr char kBackspace = 8;

// The rewritten character. A character the map has no entry for passes unchanged: space,
// digits, Enter, Backspace, the control characters of the clipboard shortcuts, anything
// above 127, and the keys the layout leaves where they are ("q" on both, "I" on the
// Turkish one), so that "hoşça kal" and "1 май" can be typed.
char MapKey(KeyMap map, char typed);

// What the map makes of a whole typed text.
std::string MapKeys(KeyMap map, std::string_view typed);

}  // namespace tarvelo
