#include "conjugator/sound_rules.h"

#include <array>

#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

constexpr char kDotlessI = '\xFD';
constexpr char kSmallUUmlaut = '\xFC';
constexpr char kSmallOUmlaut = '\xF6';

constexpr std::string_view kVowels = "ıüöaouei"_tr;
constexpr std::string_view kVoiceless = "fpşçkhst"_tr;

// A verb written as one word of an Arabic or Persian noun and "etmek" softens like et
// itself (kaybet → kaybediyor, bahşet → bahşeder); a causative or another verb that merely
// ends in "et" keeps its "t" (öğret → öğretiyor, beklet → bekletir, yet → yeter). Spelling
// alone cannot tell the two apart (naklet beside beklet), so the joined verbs are listed.
constexpr std::array<std::string_view, 58> kSofteningStems = {
    // The verb et and the three other stems that soften.
    "et"_tr, "git"_tr, "güt"_tr, "tat"_tr,
    // Verbs joined with -etmek.
    "addet"_tr, "affet"_tr, "ahdet"_tr, "akset"_tr, "arzet"_tr, "atfet"_tr, "azmet"_tr,
    "bahset"_tr, "bahşet"_tr, "cezbet"_tr, "defet"_tr, "defnet"_tr, "devret"_tr, "emret"_tr,
    "fethet"_tr, "feshet"_tr, "haczet"_tr, "hallet"_tr, "halket"_tr, "hapset"_tr, "hazmet"_tr,
    "hisset"_tr, "hükmet"_tr, "kahret"_tr, "kastet"_tr, "katet"_tr, "kaybet"_tr, "kaydet"_tr,
    "keşfet"_tr, "küfret"_tr, "lütfet"_tr, "mahvet"_tr, "menet"_tr, "methet"_tr, "naklet"_tr,
    "nakşet"_tr, "neşret"_tr, "nükset"_tr, "raptet"_tr, "reddet"_tr, "rehnet"_tr, "resmet"_tr,
    "sabret"_tr, "sarfet"_tr, "sevket"_tr, "seyret"_tr, "şükret"_tr, "terket"_tr, "vaadet"_tr,
    "vakfet"_tr, "zannet"_tr, "zaptet"_tr, "zikret"_tr, "zulmet"_tr,
};

// The last vowel of a word, or 0 when it has none.
char LastVowel(std::string_view word) {
  for (std::size_t i = word.size(); i-- > 0;) {
    if (IsVowel(word[i])) return word[i];
  }
  return 0;
}

std::string_view TwoWayOf(char vowel) {
  switch (vowel) {
    case 'e': case 'i': case kSmallOUmlaut: case kSmallUUmlaut: return "e";
    default: return "a";  // a ı o u, and no vowel at all
  }
}

std::string_view FourWayOf(char vowel) {
  switch (vowel) {
    case 'o': case 'u': return "u";
    case 'e': case 'i': return "i";
    case kSmallOUmlaut: case kSmallUUmlaut: return "ü"_tr;
    default: return "ı"_tr;  // a ı, and no vowel at all
  }
}

}  // namespace

bool IsVowel(char letter) { return kVowels.find(letter) != std::string_view::npos; }

bool EndsWithVowel(std::string_view word) { return !word.empty() && IsVowel(word.back()); }

bool StartsWithVowel(std::string_view word) { return !word.empty() && IsVowel(word.front()); }

std::string_view PastConsonant(std::string_view word) {
  return !word.empty() && kVoiceless.find(word.back()) != std::string_view::npos ? "t" : "d";
}

std::string_view TwoWayVowel(std::string_view word) { return TwoWayOf(LastVowel(word)); }

std::string_view FourWayVowel(std::string_view word) { return FourWayOf(LastVowel(word)); }

int CountVowels(std::string_view word) {
  int n = 0;
  for (char c : word) n += IsVowel(c) ? 1 : 0;
  return n;
}

std::span<const std::string_view> SofteningStems() { return kSofteningStems; }

bool Softens(std::string_view stem) {
  if (stem == "et" || stem.ends_with(" et")) return true;
  for (std::string_view s : kSofteningStems) {
    if (s == stem) return true;
  }
  return false;
}

std::string Soften(std::string_view stem) {
  if (stem.empty()) return {};
  std::string out(stem.substr(0, stem.size() - 1));
  out += 'd';
  return out;
}

std::string_view StemOf(std::string_view infinitive) {
  return infinitive.substr(0, infinitive.size() < 3 ? 0 : infinitive.size() - 3);
}

std::string_view StemBeforeBuffer(std::string_view stem) {
  if (stem == "ye") return "yi";
  if (stem == "de") return "di";
  return stem;
}

std::string AttachWithBuffer(std::string_view word, std::string_view suffix) {
  std::string out;
  out.reserve(word.size() + suffix.size() + 1);
  if (EndsWithVowel(word) && StartsWithVowel(suffix)) {
    out = StemBeforeBuffer(word);
    out += 'y';
  } else {
    out = word;
  }
  out += suffix;
  return out;
}

std::string AbilityBase(std::string_view stem) {
  const std::string soft = Softens(stem) ? Soften(stem) : std::string(stem);
  return AttachWithBuffer(soft, TwoWayVowel(soft));
}

std::string ExpandPattern(std::string_view pattern, std::string_view before) {
  std::string out;
  out.reserve(pattern.size());
  char last = LastVowel(before);
  for (char c : pattern) {
    std::string_view piece;
    switch (c) {
      case '4': piece = FourWayOf(last); break;
      case '2': piece = TwoWayOf(last); break;
      case '8': piece = FourWayOf(TwoWayOf(last)[0]); break;
      default: out += c; if (IsVowel(c)) last = c; continue;
    }
    out += piece;
    last = piece[0];
  }
  return out;
}

std::string TurkishLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 'I') c = kDotlessI;
    else if (b >= 'A' && b <= 'Z') c = static_cast<char>(b + 0x20);
    else if (b == 0xDD) c = 'i';  // İ
    else if (b >= 0xC0 && b <= 0xDE && b != 0xD7) c = static_cast<char>(b + 0x20);  // À…Þ, Ç Ğ Ö Ş Ü
    else if (b == 0x8A || b == 0x8C) c = static_cast<char>(b + 0x10);  // Š Œ
    else if (b == 0x9F) c = '\xFF';  // Ÿ
  }
  return out;
}

}  // namespace tarvelo::conjugator
