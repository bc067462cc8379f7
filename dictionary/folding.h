#pragma once
// How the letters of a direction compare: the one case folding of the search box, the
// word lists, the clipboard look-up, tarvelo-cli and the suggestions.
//
// Turkish (Windows-1254): "I" is the capital of "ı" and "İ" the capital of "i"; the other
// capitals (A–Z, Ç Ğ Ö Ş Ü, Â Î Û and the rest of the code page) have their small letters.
// A search also reads â, î and û as a, i and u: most people type kağıt, not kâğıt.
// Bulgarian (Windows-1251): every capital of the code page, Cyrillic or Latin, has its small
// letter. Nothing else changes and the length never does.

#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"

namespace tarvelo {

// The small letter of `byte` by the direction's case rules (the byte itself when it is none).
unsigned char LowerLetter(Direction d, unsigned char byte);
std::string LowerCase(Direction d, std::string_view text);

// The letter as a search compares it: its small letter, and in Turkish without a circumflex.
unsigned char FoldedLetter(Direction d, unsigned char byte);
std::string FoldText(Direction d, std::string_view text);

// The spelling that a search reads as the same word, but for case: Turkish without a
// circumflex (kağıt for kâğıt, Âdem → Adem); Bulgarian text as it is.
std::string PlainLetters(Direction d, std::string_view text);

// The comparison behind every search rule: at the first position where the bytes differ
// also after folding, the folded byte of `a` minus that of `b` (as unsigned values, so
// within −255 … 255); else the length of `a` minus that of `b`. Its size matters: the
// restart rule of the search compares it with 1.
int CompareText(Direction d, std::string_view a, std::string_view b);

// Whether a Windows-1251 byte is a small Bulgarian vowel: а е и о у ъ ю я.
bool IsBulgarianVowel(char byte);

}  // namespace tarvelo
