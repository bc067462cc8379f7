#pragma once
// Typing Turkish or Bulgarian letters on a US keyboard: the character a US-layout key
// delivers is rewritten into the letter at that key of the Turkish Q layout
// (Windows-1254), of the Bulgarian BDS typewriter layout or of the traditional Bulgarian
// phonetic layout, where each Latin key carries the Cyrillic letter that sounds alike
// (Windows-1251).

#include <string>
#include <string_view>

namespace tarvelo {

enum class KeyMap { Turkish, BulgarianBds, BulgarianPhonetic };

inline constexpr char kBackspace = 8;

// The rewritten character, or 0 when the key produces nothing. Backspace passes
// unchanged; every character without an entry (space, digits, Enter, control
// characters, anything above 127) is swallowed.
char MapKey(KeyMap map, char typed);

// What the map makes of a whole typed text; swallowed characters disappear.
std::string MapKeys(KeyMap map, std::string_view typed);

}  // namespace tarvelo
