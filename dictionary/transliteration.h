#pragma once
// A Bulgarian (Windows-1251) text written in Latin letters of the Turkish alphabet
// (Windows-1254), so that a reader of Turkish can pronounce it: "ч" → "ç", "ш" → "ş",
// "ъ" → "ı", "щ" → "şt". Bytes that are no Bulgarian letter are copied unchanged.

#include <string>
#include <string_view>

namespace tarvelo {

std::string TransliterateCyrillic(std::string_view text);

}  // namespace tarvelo
