#pragma once
// Letters of the two code pages as the suggestions compare them: case folding by the
// language's own rules, Turkish letters with their marks taken off, the script of a typed
// text and its trimming.

#include <string>
#include <string_view>

namespace tarvelo::suggest {

// A text folded as the search folds it (dictionary/folding.h). Turkish (Windows-1254): "I" →
// "ı", "İ" → "i", other capitals to their small letters, â î û → a i u. Bulgarian
// (Windows-1251): every capital of the code page to its small letter.
std::string FoldTurkish(std::string_view text);
std::string FoldCyrillic(std::string_view text);

// The Turkish letters without their marks (Windows-1254, folded text): ç → c, ğ → g,
// ı → i, ö → o, ş → s, ü → u (and â → a, î → i, û → u, which folding already took off). Two words that differ only in
// these marks have the same skeleton.
std::string TurkishSkeleton(std::string_view folded);

// A letter of a word (ASCII or a letter of the code page's upper half).
bool IsWordLetter(unsigned char byte);
// Turkish vowels with or without marks (folded).
bool IsTurkishVowel(char letter);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

enum class Script { Latin, Cyrillic, Neither };
// The script of a UTF-8 text and its bytes in the matching code page: Windows-1254 when
// every character fits it, else Windows-1251 when every character fits that; Neither
// (and no bytes) otherwise. Only valid UTF-8 is passed here.
Script ScriptOf(std::string_view utf8, std::string& bytes);

// A word as copied out of running text: spaces, quotes and punctuation around it taken off,
// apostrophes inside it dropped (İstanbul'da → İstanbulda).
std::string TrimWord(std::string_view bytes);

}  // namespace tarvelo::suggest
