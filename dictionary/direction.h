#pragma once
// The two look-up directions and what each one decides: the code page of its headwords
// (the search box, the word list and the headword label) and of its translations, its
// tag in files and on the command line, and which letters belong to it. Every window,
// the command line and the learner files take these facts from here.

#include <optional>
#include <string_view>

#include "platform/codepage.h"

namespace tarvelo {

enum class Direction { TurkishToBulgarian, BulgarianToTurkish };

// Every start begins in this direction.
inline constexpr Direction kStartDirection = Direction::TurkishToBulgarian;

constexpr Direction OtherDirection(Direction d) {
  return d == Direction::TurkishToBulgarian ? Direction::BulgarianToTurkish : Direction::TurkishToBulgarian;
}

// Turkish headwords are Windows-1254, Bulgarian ones Windows-1251; a direction's
// translations are in the other direction's headword code page.
constexpr CodePage HeadwordCodePage(Direction d) {
  return d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
}
constexpr CodePage TranslationCodePage(Direction d) { return HeadwordCodePage(OtherDirection(d)); }

// "tr" for Turkish→Bulgarian, "bg" for Bulgarian→Turkish, and back (false for any other tag).
constexpr std::string_view DirectionTag(Direction d) { return d == Direction::TurkishToBulgarian ? "tr" : "bg"; }
constexpr bool DirectionFromTag(std::string_view tag, Direction& d) {
  if (tag == "tr")
    d = Direction::TurkishToBulgarian;
  else if (tag == "bg")
    d = Direction::BulgarianToTurkish;
  else
    return false;
  return true;
}

// The Cyrillic blocks (U+0400–U+052F): the letters of the Bulgarian headwords.
constexpr bool IsCyrillic(char16_t u) { return u >= 0x0400 && u <= 0x052F; }

// The direction whose headwords a letter can belong to and the other's cannot: a Cyrillic
// letter is Bulgarian, a Turkish letter outside ASCII (ç ğ ı İ ö ş ü and their capitals,
// â î û) is Turkish. ASCII letters, digits, space and punctuation belong to neither.
constexpr std::optional<Direction> LetterDirection(char16_t u) {
  if (IsCyrillic(u)) return Direction::BulgarianToTurkish;
  constexpr std::u16string_view kTurkishOnly = u"çÇğĞıİöÖşŞüÜâÂîÎûÛ";
  if (kTurkishOnly.find(u) != std::u16string_view::npos) return Direction::TurkishToBulgarian;
  return std::nullopt;
}

}  // namespace tarvelo
