#pragma once
// The word-sort order of the headword lists: letter case is ignored, letters with
// diacritics sort with their base letter (ç with c, ı and İ with i, ş with s, ğ with g,
// ö with o, ü with u, â with a), and hyphens and apostrophes are ignored at the first
// level ("alışveriş" before "alış-veriş"; "aç" before "acaba"). Ties are broken by
// diacritics, then by case (small first), then by hyphens.

#include <string_view>

#include "platform/codepage.h"

namespace tarvelo::dict {

// Negative, zero or positive as a sorts before, with or after b; both in `page`.
int WordSortCompare(std::string_view a, std::string_view b, CodePage page);

}  // namespace tarvelo::dict
