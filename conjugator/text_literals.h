#pragma once
// Turkish and Bulgarian string literals written in UTF-8 in the source and stored as the
// 8-bit text the conjugator works in: "muş"_tr is the three bytes 6D FC FE... of
// Windows-1254, "уча"_bg the three bytes of Windows-1251. The conversion runs at compile
// time; a character that the code page cannot hold does not compile.

#include <cstddef>
#include <string_view>

namespace tarvelo::conjugator {
namespace literal_detail {

template <std::size_t N>
struct Utf8 {
  char chars[N];
  consteval Utf8(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
};

template <std::size_t N>
struct Bytes {
  char data[N]{};
  std::size_t size = 0;
};

consteval int TurkishByte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  switch (c) {
    case U'Ç': return 0xC7; case U'ç': return 0xE7;
    case U'Ğ': return 0xD0; case U'ğ': return 0xF0;
    case U'İ': return 0xDD; case U'ı': return 0xFD;
    case U'Ö': return 0xD6; case U'ö': return 0xF6;
    case U'Ş': return 0xDE; case U'ş': return 0xFE;
    case U'Ü': return 0xDC; case U'ü': return 0xFC;
    case U'Â': return 0xC2; case U'â': return 0xE2;
    case U'Î': return 0xCE; case U'î': return 0xEE;
    case U'Û': return 0xDB; case U'û': return 0xFB;
    default: return -1;
  }
}

consteval int CyrillicByte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  if (c >= 0x410 && c <= 0x44F) return static_cast<int>(c - 0x410 + 0xC0);
  if (c == U'Ё') return 0xA8;
  if (c == U'ё') return 0xB8;
  return -1;
}

template <std::size_t N>
consteval Bytes<N> Encode(const Utf8<N>& s, bool turkish) {
  Bytes<N> out;
  std::size_t i = 0;
  while (i + 1 < N) {  // the last char is the terminating zero
    const auto b0 = static_cast<unsigned char>(s.chars[i]);
    char32_t cp;
    int extra;
    if (b0 < 0x80) { cp = b0; extra = 0; }
    else if ((b0 & 0xE0) == 0xC0) { cp = b0 & 0x1F; extra = 1; }
    else if ((b0 & 0xF0) == 0xE0) { cp = b0 & 0x0F; extra = 2; }
    else throw "text_literals: only characters of the Basic Multilingual Plane";
    for (int k = 1; k <= extra; ++k) cp = cp << 6 | (static_cast<unsigned char>(s.chars[i + k]) & 0x3F);
    i += extra + 1;
    const int byte = turkish ? TurkishByte(cp) : CyrillicByte(cp);
    if (byte < 0) throw "text_literals: a character the code page cannot hold";
    out.data[out.size++] = static_cast<char>(byte);
  }
  return out;
}

template <Utf8 S>
inline constexpr Bytes<sizeof(S.chars)> kTurkish = Encode(S, true);
template <Utf8 S>
inline constexpr Bytes<sizeof(S.chars)> kBulgarian = Encode(S, false);

}  // namespace literal_detail

// Windows-1254 text of a UTF-8 literal.
template <literal_detail::Utf8 S>
constexpr std::string_view operator""_tr() {
  return {literal_detail::kTurkish<S>.data, literal_detail::kTurkish<S>.size};
}

// Windows-1251 text of a UTF-8 literal.
template <literal_detail::Utf8 S>
constexpr std::string_view operator""_bg() {
  return {literal_detail::kBulgarian<S>.data, literal_detail::kBulgarian<S>.size};
}

}  // namespace tarvelo::conjugator
