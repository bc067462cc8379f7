#pragma once
// The Turkish sound rules every tense builds its forms with: vowel tests at either end of
// a word, the two-way (a/e) and four-way (ı/i/u/ü) harmony vowels, the d/t of the past
// suffix, the vowel count, the softening of a final "t" to "d", the buffer "y", and the
// harmony patterns of the person endings.
//
// All text is 8-bit Windows-1254 and compared byte for byte: only the lower-case letters
// "ıüöaouei" are vowels (capitals and â î û are not). The routines keep no state and
// never fail; one-letter results are views of static text.

#include <span>
#include <string>
#include <string_view>

namespace tarvelo::conjugator {

bool IsVowel(char letter);
bool EndsWithVowel(std::string_view word);    // false for the empty word
bool StartsWithVowel(std::string_view word);  // false for the empty word
std::string_view PastConsonant(std::string_view word);  // "t" after f p ş ç k h s t, else "d"

// From the last vowel of the word ("ı" when it has none): "a" after a ı o u, "e" after e i ö ü.
std::string_view TwoWayVowel(std::string_view word);
// From the last vowel of the word ("ı" when it has none): "ı" after a ı, "u" after o u,
// "i" after e i, "ü" after ö ü.
std::string_view FourWayVowel(std::string_view word);
int CountVowels(std::string_view word);  // each vowel letter counts: the syllables of a stem

// The joined stems whose final "t" becomes "d" before a vowel: "git", "güt", "tat", "et" and
// the verbs joined with -etmek ("affet", "kaybet", "sabret", ...).
std::span<const std::string_view> SofteningStems();

// The softening test: the stem is "et", ends in " et" (a compound written apart, "yardım et"),
// or is one of SofteningStems(). Other stems in -et keep their "t" (öğret, beklet, yet).
bool Softens(std::string_view stem);
// All letters but the last, then "d" (et → ed, git → gid); the empty stem stays empty.
std::string Soften(std::string_view stem);

// The stem of an infinitive: all but its last three letters ("mak"/"mek").
std::string_view StemOf(std::string_view infinitive);

// The stems "ye" and "de" become "yi" and "di" before a buffer "y" and a vowel (yiyor,
// diyecek, yiyelim, yiyebil); every other stem stays as it is.
std::string_view StemBeforeBuffer(std::string_view stem);

// `word` + a buffer "y" when the word ends in a vowel and `suffix` starts with one, + suffix.
// StemBeforeBuffer applies to `word` when the buffer is put in.
std::string AttachWithBuffer(std::string_view word, std::string_view suffix);

// The ability base of a stem, to which "bil" (ability) or "m…" (negative ability) is added:
// the stem softened when it passes the softening test, a buffer "y" after a vowel, and its
// two-way vowel: gel → gele, oku → okuya, et → ede, ye → yiye.
std::string AbilityBase(std::string_view stem);

// A person-ending pattern spelled out after `before`: "4" becomes the four-way vowel and "2"
// the two-way vowel of everything written so far (before + the expanded part), "8" the
// four-way vowel of that two-way vowel ("ı" or "i"). ExpandPattern("s4n4z", "okur") is
// "sunuz", ExpandPattern("l2r", "geldi") is "ler".
std::string ExpandPattern(std::string_view pattern, std::string_view before);

// Lower-casing as Turkish writes it: "I" → "ı", "İ" → "i", the other capitals (A–Z, Ç Ğ Ö
// Ş Ü Â Î Û and the rest of Windows-1254) to their small letters; other bytes unchanged.
std::string TurkishLower(std::string_view text);

}  // namespace tarvelo::conjugator
