#pragma once
// Numbers of up to twelve digits in words: Turkish (Windows-1254) and Bulgarian
// (Windows-1251). A number is read as four groups of three digits: milliards,
// millions, thousands and units. Every routine takes and returns 8-bit text.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvelo {

// Text that is not a number the speller can read: a character that is not a digit
// "0"…"9", or more digits than the routine takes.
class NumberTextError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The text with "0" put in front until it is twelve characters long
// ("7" → "000000000007"). Throws NumberTextError for more than twelve characters.
std::string PaddedNumber(std::string_view text);

// --- Turkish -------------------------------------------------------------------
// The Turkish words keep the spaces of their pieces: a pair is tens + " " + unit + " "
// ("40" → "kırk  ", "00" → two spaces), a hundred is " yüz ".
std::string SpellTurkishPair(std::string_view two_digits);
std::string SpellTurkishGroup(std::string_view three_digits);
// The twelve digits in words, runs of spaces made single; the words start and end
// with one space (" bir ", zero " sıfır ").
std::string SpellTurkish(std::string_view padded_number);

// --- Bulgarian -----------------------------------------------------------------
// The form of "one" and "two" that a group takes from the word it counts:
// units are neuter ("едно", "две"), thousands feminine ("една", "две"),
// millions and milliards masculine ("един", "два").
enum class BulgarianGender { Neuter, Feminine, Masculine };

// Words are separated by single spaces, with none at either end.
std::string SpellBulgarianPair(std::string_view two_digits, BulgarianGender gender = BulgarianGender::Neuter);
// "и" joins the hundreds to a rest of one word ("сто и пет", "сто и двадесет"),
// while a rest of two words carries its own ("сто двадесет и пет").
std::string SpellBulgarianGroup(std::string_view three_digits, BulgarianGender gender = BulgarianGender::Neuter);
// The twelve digits in words; "и" stands before the last group when that group is a
// single word ("хиляда и едно", "един милион и сто хиляди"). Zero is "нула".
std::string SpellBulgarian(std::string_view padded_number);

// --- The speller's two lines ---------------------------------------------------
struct SpelledNumber {
  std::string turkish;    // Windows-1254, no leading space: "bir ", "bin bir "
  std::string bulgarian;  // Windows-1251: "едно", "хиляда и едно"
};

// What the speller shows for the digits typed so far: PaddedNumber, then both
// languages, the Turkish without its leading space. Throws NumberTextError for a
// non-digit anywhere in the text and for more than twelve characters.
SpelledNumber SpellNumber(std::string_view digits);

}  // namespace tarvelo
