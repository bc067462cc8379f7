#include "suggest/bulgarian_forms.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "conjugator/text_literals.h"

namespace tarvelo::suggest {

using conjugator::operator""_bg;

namespace {

// An ending taken off and the one put back in its place. A word carries at most one ending
// of each layer, the article outside the plural or the gender: книгата, градовете,
// хубавата; a verb ending stands alone.
enum Layer { Verb, Stem, Article };
struct Rule {
  std::string_view ending;
  std::string_view replacement;
  std::string_view label;
  Layer layer = Stem;
};

const std::array kRules = {
    // The definite article.
    Rule{"ът"_bg, ""_bg, "definite", Article}, Rule{"ят"_bg, ""_bg, "definite", Article}, Rule{"ят"_bg, "й"_bg, "definite", Article},
    Rule{"а"_bg, ""_bg, "definite", Article}, Rule{"я"_bg, ""_bg, "definite", Article}, Rule{"я"_bg, "й"_bg, "definite", Article},
    Rule{"та"_bg, ""_bg, "definite", Article}, Rule{"то"_bg, ""_bg, "definite", Article}, Rule{"те"_bg, ""_bg, "definite", Article},
    Rule{"ият"_bg, ""_bg, "definite", Article}, Rule{"ия"_bg, ""_bg, "definite", Article},
    // Plurals.
    Rule{"ове"_bg, ""_bg, "plural"}, Rule{"еве"_bg, "й"_bg, "plural"}, Rule{"ьове"_bg, ""_bg, "plural"},
    Rule{"ища"_bg, ""_bg, "plural"}, Rule{"и"_bg, ""_bg, "plural"}, Rule{"и"_bg, "а"_bg, "plural"},
    Rule{"и"_bg, "я"_bg, "plural"}, Rule{"е"_bg, ""_bg, "plural"}, Rule{"а"_bg, "о"_bg, "plural"},
    Rule{"ета"_bg, "е"_bg, "plural"}, Rule{"ена"_bg, "е"_bg, "plural"}, Rule{"я"_bg, ""_bg, "plural"},
    Rule{"ци"_bg, "к"_bg, "plural"}, Rule{"зи"_bg, "г"_bg, "plural"}, Rule{"си"_bg, "х"_bg, "plural"},
    // Adjectives.
    Rule{"а"_bg, ""_bg, "feminine"}, Rule{"я"_bg, ""_bg, "feminine"}, Rule{"о"_bg, ""_bg, "neuter"},
    // The present tense; the headword is the first person singular.
    Rule{"еш"_bg, "а"_bg, "present, ти"_bg, Verb}, Rule{"е"_bg, "а"_bg, "present, той"_bg, Verb},
    Rule{"ем"_bg, "а"_bg, "present, ние"_bg, Verb}, Rule{"ете"_bg, "а"_bg, "present, вие"_bg, Verb},
    Rule{"ат"_bg, "а"_bg, "present, те"_bg, Verb},
    Rule{"еш"_bg, "я"_bg, "present, ти"_bg, Verb}, Rule{"е"_bg, "я"_bg, "present, той"_bg, Verb},
    Rule{"ем"_bg, "я"_bg, "present, ние"_bg, Verb}, Rule{"ете"_bg, "я"_bg, "present, вие"_bg, Verb},
    Rule{"ят"_bg, "я"_bg, "present, те"_bg, Verb},
    Rule{"иш"_bg, "я"_bg, "present, ти"_bg, Verb}, Rule{"и"_bg, "я"_bg, "present, той"_bg, Verb},
    Rule{"им"_bg, "я"_bg, "present, ние"_bg, Verb}, Rule{"ите"_bg, "я"_bg, "present, вие"_bg, Verb},
    Rule{"иш"_bg, "а"_bg, "present, ти"_bg, Verb}, Rule{"и"_bg, "а"_bg, "present, той"_bg, Verb},
    Rule{"им"_bg, "а"_bg, "present, ние"_bg, Verb}, Rule{"ите"_bg, "а"_bg, "present, вие"_bg, Verb},
    Rule{"аш"_bg, "ам"_bg, "present, ти"_bg, Verb}, Rule{"а"_bg, "ам"_bg, "present, той"_bg, Verb},
    Rule{"аме"_bg, "ам"_bg, "present, ние"_bg, Verb}, Rule{"ате"_bg, "ам"_bg, "present, вие"_bg, Verb},
    Rule{"ат"_bg, "ам"_bg, "present, те"_bg, Verb},
    Rule{"яш"_bg, "ям"_bg, "present, ти"_bg, Verb}, Rule{"я"_bg, "ям"_bg, "present, той"_bg, Verb},
    Rule{"яме"_bg, "ям"_bg, "present, ние"_bg, Verb}, Rule{"яте"_bg, "ям"_bg, "present, вие"_bg, Verb},
    Rule{"ят"_bg, "ям"_bg, "present, те"_bg, Verb},
    Rule{"ах"_bg, "ам"_bg, "past, аз"_bg, Verb}, Rule{"ахме"_bg, "ам"_bg, "past, ние"_bg, Verb},
    Rule{"аха"_bg, "ам"_bg, "past, те"_bg, Verb},
};

// Plurals that no ending rule gives back.
struct Irregular {
  std::string_view plural;
  std::string_view singular;
};
const std::array kIrregularPlurals = {
    Irregular{"деца"_bg, "дете"_bg}, Irregular{"хора"_bg, "човек"_bg}, Irregular{"очи"_bg, "око"_bg},
    Irregular{"уши"_bg, "ухо"_bg},   Irregular{"ръце"_bg, "ръка"_bg}, Irregular{"нозе"_bg, "нога"_bg},
};

bool IsVowel(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xE0: case 0xE5: case 0xE8: case 0xEE: case 0xF3: case 0xFA: case 0xFE: case 0xFF:
      return true;
    default:
      return false;
  }
}

constexpr char kHardSign = '\xFA';   // ъ
constexpr char kE = '\xE5';          // е
constexpr char kYa = '\xFF';         // я

// The stem as the headword may spell it: with the fleeting vowel back between its last two
// consonants (ветр → ветър, петл → петел) and with я for е (бел → бял).
std::vector<std::string> Alternations(std::string_view stem) {
  std::vector<std::string> out{std::string(stem)};
  const std::size_t n = stem.size();
  if (n >= 3 && !IsVowel(stem[n - 1]) && !IsVowel(stem[n - 2])) {
    for (char v : {kHardSign, kE}) out.push_back(std::string(stem.substr(0, n - 1)) + v + stem[n - 1]);
  }
  const std::size_t count = out.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t e = out[i].rfind(kE, out[i].size() >= 2 ? out[i].size() - 2 : 0);
    if (e != std::string::npos && e + 1 < out[i].size()) {
      std::string ya = out[i];
      ya[e] = kYa;
      out.push_back(std::move(ya));
    }
  }
  return out;
}

}  // namespace

BulgarianForms::BulgarianForms(const std::vector<std::string>& folded_headwords, std::vector<bool> verbs)
    : verbs_(std::move(verbs)) {
  verbs_.resize(folded_headwords.size(), false);
  for (std::uint32_t i = 0; i < folded_headwords.size(); ++i) headwords_[folded_headwords[i]].push_back(i);
}

void BulgarianForms::Check(std::string_view candidate, std::string_view word, const std::string& analysis,
                           int weight, bool verb, std::vector<FormReading>& out) const {
  const std::vector<std::string> spellings = Alternations(candidate);
  for (std::size_t k = 0; k < spellings.size(); ++k) {
    if (spellings[k] == word) continue;
    auto it = headwords_.find(spellings[k]);
    if (it == headwords_.end()) continue;
    for (std::uint32_t h : it->second) {
      if (verbs_[h] == verb) out.push_back({h, analysis, weight, true, k > 0});
    }
  }
}

std::vector<FormReading> BulgarianForms::Read(std::string_view word) const {
  std::vector<FormReading> readings;
  // One or two endings off (градовете → градове → град), or an irregular plural.
  struct Step {
    std::string stem;
    std::string analysis;
    Layer layer;  // of the ending taken off last
  };
  std::vector<Step> frontier{{std::string(word), "", static_cast<Layer>(Article + 1)}};
  for (int depth = 1; depth <= 2; ++depth) {
    std::vector<Step> next;
    for (const Step& s : frontier) {
      if (s.layer == Verb || s.layer == Stem) continue;  // nothing lies inside these
      auto extend = [&](std::string stem, std::string_view label, Layer layer, std::size_t ending) {
        if (depth > 1 && layer == Verb) return;
        std::string analysis(label);
        if (!s.analysis.empty()) analysis += ", " + s.analysis;  // the inner ending first
        // Among readings of equal depth the longer ending is the likelier (момчета: the
        // plural -ета rather than the article -та).
        Check(stem, word, analysis, 2 * depth * 16 - static_cast<int>(std::min<std::size_t>(ending, 15)),
              layer == Verb, readings);
        next.push_back({std::move(stem), std::move(analysis), layer});
      };
      for (const Irregular& irr : kIrregularPlurals) {
        if (s.stem == irr.plural) extend(std::string(irr.singular), "plural", Stem, 0);
      }
      for (const Rule& r : kRules) {
        if (!s.stem.ends_with(r.ending) || s.stem.size() < r.ending.size() + 2) continue;
        if (r.layer >= s.layer) continue;
        extend(s.stem.substr(0, s.stem.size() - r.ending.size()) + std::string(r.replacement), r.label, r.layer, r.ending.size());
      }
    }
    frontier = std::move(next);
  }
  std::stable_sort(readings.begin(), readings.end(), [](const FormReading& a, const FormReading& b) {
    return std::tie(a.weight, a.respelled) < std::tie(b.weight, b.respelled);
  });
  std::vector<FormReading> out;
  for (FormReading& r : readings) {
    const bool seen = std::any_of(out.begin(), out.end(), [&](const FormReading& o) { return o.headword == r.headword; });
    if (!seen) out.push_back(std::move(r));
  }
  return out;
}

}  // namespace tarvelo::suggest
