#include "tests/app/window_fixture.h"

#include <string>

namespace tarvelo::testing {
namespace {

// `count` four-letter fillers: a first letter from `firsts`, then three from `rest`.
std::string Fillers(const std::vector<std::string>& firsts, const std::vector<std::string>& rest, std::size_t count,
                    const std::string& translation) {
  std::string out;
  std::size_t made = 0;
  for (const auto& a : firsts) {
    for (const auto& b : rest) {
      for (const auto& c : rest) {
        for (const auto& d : rest) {
          if (made == count) return out;
          out += a + b + c + d + "\t" + translation + "\n";
          ++made;
        }
      }
    }
  }
  return out;
}

std::vector<std::string> Letters(const char* utf8_letters_separated_by_spaces) {
  std::vector<std::string> out;
  std::string cur;
  for (const char* p = utf8_letters_separated_by_spaces;; ++p) {
    if (*p == ' ' || *p == 0) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
      if (*p == 0) break;
    } else {
      cur += *p;
    }
  }
  return out;
}

}  // namespace

const FixtureSources& FullSizeDictionary() {
  static const FixtureSources sources = [] {
    FixtureSources f;
    // The words the rules are about: those of the small dictionary.
    const std::string& turkish_words = SmallDictionary().turkish;
    // 17 words sort before "yürürlük"; 6,883 fillers make it headword 6,900, and 98 more
    // after it ("za..") with "zürriyet" make 7,000.
    const auto latin = Letters("a b c d e f g h j k l m n o p r s t u v y z");
    f.turkish = turkish_words +
                Fillers(Letters("b d e f g h l n o p r t v"), latin, 6883, "дума") +
                Fillers(Letters("z"), Letters("a b c d e f"), 98, "дума");
    // 8 words sort before "шеф"; 7,178 fillers make it headword 7,186, and 98 after it
    // ("щааа" ...) with "яхта" make 7,286.
    const auto cyrillic = Letters("а б в г д е ж з и й к л м н о п р с т у ф х ц ч");
    f.bulgarian = SmallDictionary().bulgarian +
        Fillers(Letters("б в д е ж з и л м н о р с т у ф х ц ч"), cyrillic, 7178, "kelime") +
        Fillers(Letters("щ"), cyrillic, 98, "kelime");
    f.documents["aba.rtf"] =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}"
        "{\\f1\\fnil\\fcharset162 Arial;}}"
        "{\\colortbl ;\\red0\\green0\\blue128;}"
        "\\f0\\fs20\\b\\cf1 aba\\b0\\cf0  (\\'e0\\'f0\\'e0\\'e1.)\\par "
        "\\'f4\\'f0\\'e0\\'e7\\'e8: \\f1 aba g\\'fcre\\'fei\\f0\\par }";
    f.documents["kalem.rtf"] = "{\\rtf1\\ansi kalem\\par }\r\n";
    return f;
  }();
  return sources;
}

const MemoryResources& FullSizeResources() {
  static const MemoryResources resources = BuildFixture(FullSizeDictionary());
  return resources;
}

}  // namespace tarvelo::testing
