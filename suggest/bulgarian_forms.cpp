#include "suggest/bulgarian_forms.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "conjugator/text_literals.h"
#include "dictionary/folding.h"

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
    Rule{"ът"_bg, ""_bg, "definite", Article},
    Rule{"ят"_bg, ""_bg, "definite", Article},
    Rule{"ят"_bg, "й"_bg, "definite", Article},
    Rule{"а"_bg, ""_bg, "definite", Article},
    Rule{"я"_bg, ""_bg, "definite", Article},
    Rule{"я"_bg, "й"_bg, "definite", Article},
    Rule{"та"_bg, ""_bg, "definite", Article},
    Rule{"то"_bg, ""_bg, "definite", Article},
    Rule{"те"_bg, ""_bg, "definite", Article},
    Rule{"ият"_bg, ""_bg, "definite", Article},
    Rule{"ия"_bg, ""_bg, "definite", Article},
    Rule{"ият"_bg, "и"_bg, "definite", Article},
    Rule{"ия"_bg, "и"_bg, "definite", Article},  // българския(т)
    // Plurals.
    Rule{"ове"_bg, ""_bg, "plural"},
    Rule{"еве"_bg, "й"_bg, "plural"},
    Rule{"ьове"_bg, ""_bg, "plural"},
    Rule{"ища"_bg, ""_bg, "plural"},
    Rule{"и"_bg, ""_bg, "plural"},
    Rule{"и"_bg, "а"_bg, "plural"},
    Rule{"и"_bg, "я"_bg, "plural"},
    Rule{"е"_bg, ""_bg, "plural"},
    Rule{"а"_bg, "о"_bg, "plural"},
    Rule{"ета"_bg, "е"_bg, "plural"},
    Rule{"ена"_bg, "е"_bg, "plural"},
    Rule{"я"_bg, ""_bg, "plural"},
    Rule{"ци"_bg, "к"_bg, "plural"},
    Rule{"зи"_bg, "г"_bg, "plural"},
    Rule{"си"_bg, "х"_bg, "plural"},
    Rule{"ия"_bg, "ие"_bg, "plural"},
    Rule{"ния"_bg, "не"_bg, "plural"},  // упражнения, писания
    Rule{"и"_bg, "й"_bg, "plural"},
    Rule{"овци"_bg, "о"_bg, "plural"},  // беи, батковци
    Rule{"ии"_bg, "ий"_bg, "plural"},
    Rule{"и"_bg, "ин"_bg, "plural"},  // алуминии, англичани
    Rule{"та"_bg, ""_bg, "plural"},   // авенюта, алибита
    // Adjectives.
    Rule{"а"_bg, ""_bg, "feminine"},
    Rule{"я"_bg, ""_bg, "feminine"},
    Rule{"о"_bg, ""_bg, "neuter"},
    Rule{"ска"_bg, "ски"_bg, "feminine"},
    Rule{"ско"_bg, "ски"_bg, "neuter"},  // българска
    Rule{"цка"_bg, "цки"_bg, "feminine"},
    Rule{"цко"_bg, "цки"_bg, "neuter"},  // гръцка
    // The present tense; the headword is the first person singular.
    Rule{"еш"_bg, "а"_bg, "present, ти"_bg, Verb},
    Rule{"е"_bg, "а"_bg, "present, той"_bg, Verb},
    Rule{"ем"_bg, "а"_bg, "present, ние"_bg, Verb},
    Rule{"ете"_bg, "а"_bg, "present, вие"_bg, Verb},
    Rule{"ат"_bg, "а"_bg, "present, те"_bg, Verb},
    Rule{"еш"_bg, "я"_bg, "present, ти"_bg, Verb},
    Rule{"е"_bg, "я"_bg, "present, той"_bg, Verb},
    Rule{"ем"_bg, "я"_bg, "present, ние"_bg, Verb},
    Rule{"ете"_bg, "я"_bg, "present, вие"_bg, Verb},
    Rule{"ят"_bg, "я"_bg, "present, те"_bg, Verb},
    Rule{"иш"_bg, "я"_bg, "present, ти"_bg, Verb},
    Rule{"и"_bg, "я"_bg, "present, той"_bg, Verb},
    Rule{"им"_bg, "я"_bg, "present, ние"_bg, Verb},
    Rule{"ите"_bg, "я"_bg, "present, вие"_bg, Verb},
    Rule{"иш"_bg, "а"_bg, "present, ти"_bg, Verb},
    Rule{"и"_bg, "а"_bg, "present, той"_bg, Verb},
    Rule{"им"_bg, "а"_bg, "present, ние"_bg, Verb},
    Rule{"ите"_bg, "а"_bg, "present, вие"_bg, Verb},
    Rule{"аш"_bg, "ам"_bg, "present, ти"_bg, Verb},
    Rule{"а"_bg, "ам"_bg, "present, той"_bg, Verb},
    Rule{"аме"_bg, "ам"_bg, "present, ние"_bg, Verb},
    Rule{"ате"_bg, "ам"_bg, "present, вие"_bg, Verb},
    Rule{"ат"_bg, "ам"_bg, "present, те"_bg, Verb},
    Rule{"яш"_bg, "ям"_bg, "present, ти"_bg, Verb},
    Rule{"я"_bg, "ям"_bg, "present, той"_bg, Verb},
    Rule{"яме"_bg, "ям"_bg, "present, ние"_bg, Verb},
    Rule{"яте"_bg, "ям"_bg, "present, вие"_bg, Verb},
    Rule{"ят"_bg, "ям"_bg, "present, те"_bg, Verb},
    // The aorist: обичах, четох, писах (пиша), купих, вървях; the 2nd and 3rd person
    // singular of the first kinds read like the present (чете, купи) or the stem (писа).
    Rule{"ах"_bg, "ам"_bg, "aorist, аз"_bg, Verb},
    Rule{"ахме"_bg, "ам"_bg, "aorist, ние"_bg, Verb},
    Rule{"ахте"_bg, "ам"_bg, "aorist, вие"_bg, Verb},
    Rule{"аха"_bg, "ам"_bg, "aorist, те"_bg, Verb},
    Rule{"ях"_bg, "ям"_bg, "aorist, аз"_bg, Verb},
    Rule{"яхме"_bg, "ям"_bg, "aorist, ние"_bg, Verb},
    Rule{"яхте"_bg, "ям"_bg, "aorist, вие"_bg, Verb},
    Rule{"яха"_bg, "ям"_bg, "aorist, те"_bg, Verb},
    Rule{"ох"_bg, "а"_bg, "aorist, аз"_bg, Verb},
    Rule{"охме"_bg, "а"_bg, "aorist, ние"_bg, Verb},
    Rule{"охте"_bg, "а"_bg, "aorist, вие"_bg, Verb},
    Rule{"оха"_bg, "а"_bg, "aorist, те"_bg, Verb},
    Rule{"ах"_bg, "а"_bg, "aorist, аз"_bg, Verb},
    Rule{"ахме"_bg, "а"_bg, "aorist, ние"_bg, Verb},
    Rule{"ахте"_bg, "а"_bg, "aorist, вие"_bg, Verb},
    Rule{"аха"_bg, "а"_bg, "aorist, те"_bg, Verb},
    Rule{"а"_bg, "а"_bg, "aorist, той"_bg, Verb},
    Rule{"их"_bg, "я"_bg, "aorist, аз"_bg, Verb},
    Rule{"ихме"_bg, "я"_bg, "aorist, ние"_bg, Verb},
    Rule{"ихте"_bg, "я"_bg, "aorist, вие"_bg, Verb},
    Rule{"иха"_bg, "я"_bg, "aorist, те"_bg, Verb},
    Rule{"ях"_bg, "я"_bg, "aorist, аз"_bg, Verb},
    Rule{"яхме"_bg, "я"_bg, "aorist, ние"_bg, Verb},
    Rule{"яхте"_bg, "я"_bg, "aorist, вие"_bg, Verb},
    Rule{"яха"_bg, "я"_bg, "aorist, те"_bg, Verb},
    // The imperfect: пишех, четях, купех.
    Rule{"ех"_bg, "а"_bg, "imperfect, аз"_bg, Verb},
    Rule{"еше"_bg, "а"_bg, "imperfect, той"_bg, Verb},
    Rule{"ехме"_bg, "а"_bg, "imperfect, ние"_bg, Verb},
    Rule{"ехте"_bg, "а"_bg, "imperfect, вие"_bg, Verb},
    Rule{"еха"_bg, "а"_bg, "imperfect, те"_bg, Verb},
    Rule{"ях"_bg, "а"_bg, "imperfect, аз"_bg, Verb},
    Rule{"яше"_bg, "а"_bg, "imperfect, той"_bg, Verb},
    Rule{"яхме"_bg, "а"_bg, "imperfect, ние"_bg, Verb},
    Rule{"яхте"_bg, "а"_bg, "imperfect, вие"_bg, Verb},
    Rule{"яха"_bg, "а"_bg, "imperfect, те"_bg, Verb},
    Rule{"ех"_bg, "я"_bg, "imperfect, аз"_bg, Verb},
    Rule{"еше"_bg, "я"_bg, "imperfect, той"_bg, Verb},
    Rule{"ехме"_bg, "я"_bg, "imperfect, ние"_bg, Verb},
    Rule{"ехте"_bg, "я"_bg, "imperfect, вие"_bg, Verb},
    Rule{"еха"_bg, "я"_bg, "imperfect, те"_bg, Verb},
    Rule{"аше"_bg, "ам"_bg, "imperfect, той"_bg, Verb},
    Rule{"яше"_bg, "ям"_bg, "imperfect, той"_bg, Verb},
    // The imperative and the gerund: абдикирай, абдикирайте, абдикирайки.
    Rule{"ай"_bg, "ам"_bg, "imperative, ти"_bg, Verb},
    Rule{"айте"_bg, "ам"_bg, "imperative, вие"_bg, Verb},
    Rule{"яй"_bg, "ям"_bg, "imperative, ти"_bg, Verb},
    Rule{"яйте"_bg, "ям"_bg, "imperative, вие"_bg, Verb},
    Rule{"й"_bg, "я"_bg, "imperative, ти"_bg, Verb},
    Rule{"йте"_bg, "я"_bg, "imperative, вие"_bg, Verb},
    Rule{"их"_bg, "а"_bg, "aorist, аз"_bg, Verb},
    Rule{"ихме"_bg, "а"_bg, "aorist, ние"_bg, Verb},
    Rule{"ихте"_bg, "а"_bg, "aorist, вие"_bg, Verb},
    Rule{"иха"_bg, "а"_bg, "aorist, те"_bg, Verb},
    Rule{"айки"_bg, "ам"_bg, "gerund"_bg, Verb},
    Rule{"яйки"_bg, "ям"_bg, "gerund"_bg, Verb},
    Rule{"ейки"_bg, "а"_bg, "gerund"_bg, Verb},
    Rule{"ейки"_bg, "я"_bg, "gerund"_bg, Verb},
};

// The participles, declined like adjectives: писал, писала, писалата, писан, пишещ.
struct Participle {
  std::string_view ending;
  std::string_view verb_ending;
  std::string_view label;
};
const std::array kParticiples = {
    Participle{"ал"_bg, "а"_bg, "past participle"},      Participle{"ал"_bg, "ам"_bg, "past participle"},
    Participle{"ял"_bg, "я"_bg, "past participle"},      Participle{"ял"_bg, "ям"_bg, "past participle"},
    Participle{"ял"_bg, "а"_bg, "past participle"},      Participle{"ил"_bg, "я"_bg, "past participle"},
    Participle{"ан"_bg, "а"_bg, "passive participle"},   Participle{"ан"_bg, "ам"_bg, "passive participle"},
    Participle{"ян"_bg, "я"_bg, "passive participle"},   Participle{"ян"_bg, "ям"_bg, "passive participle"},
    Participle{"ен"_bg, "а"_bg, "passive participle"},   Participle{"ен"_bg, "я"_bg, "passive participle"},
    Participle{"ащ"_bg, "а"_bg, "present participle"},   Participle{"ащ"_bg, "ам"_bg, "present participle"},
    Participle{"ящ"_bg, "я"_bg, "present participle"},   Participle{"ящ"_bg, "ям"_bg, "present participle"},
    Participle{"ещ"_bg, "а"_bg, "present participle"},   Participle{"ещ"_bg, "я"_bg, "present participle"},
    Participle{"ил"_bg, "а"_bg, "past participle"},      Participle{"ел"_bg, "а"_bg, "imperfect participle"},
    Participle{"ел"_bg, "я"_bg, "imperfect participle"},
};
struct AdjectiveEnding {
  std::string_view ending;
  std::string_view label;
};
const std::array kAdjectiveEndings = {
    AdjectiveEnding{""_bg, ""},
    AdjectiveEnding{"а"_bg, ", feminine"},
    AdjectiveEnding{"о"_bg, ", neuter"},
    AdjectiveEnding{"и"_bg, ", plural"},
    AdjectiveEnding{"ата"_bg, ", feminine, definite"},
    AdjectiveEnding{"ото"_bg, ", neuter, definite"},
    AdjectiveEnding{"ите"_bg, ", plural, definite"},
    AdjectiveEnding{"ия"_bg, ", definite"},
    AdjectiveEnding{"ият"_bg, ", definite"},
};

// The rules above and those of the participles.
const std::vector<Rule>& AllRules() {
  struct Owned {
    std::string ending, replacement, label;
  };
  static const std::vector<Owned> owned = [] {
    std::vector<Owned> out;
    for (const Participle& p : kParticiples) {
      for (const AdjectiveEnding& a : kAdjectiveEndings) {
        out.push_back({std::string(p.ending) + std::string(a.ending), std::string(p.verb_ending),
                       std::string(p.label) + std::string(a.label)});
      }
    }
    return out;
  }();
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> out(kRules.begin(), kRules.end());
    for (const Owned& o : owned) out.push_back(Rule{o.ending, o.replacement, o.label, Verb});
    return out;
  }();
  return rules;
}

// Verb forms that no ending rule gives back: съм, and the participle of чета.
struct IrregularVerb {
  std::string_view form;
  std::string_view verb;
  std::string_view label;
};
const std::array kIrregularVerbs = {
    IrregularVerb{"е"_bg, "съм"_bg, "present, той"_bg},
    IrregularVerb{"си"_bg, "съм"_bg, "present, ти"_bg},
    IrregularVerb{"сме"_bg, "съм"_bg, "present, ние"_bg},
    IrregularVerb{"сте"_bg, "съм"_bg, "present, вие"_bg},
    IrregularVerb{"са"_bg, "съм"_bg, "present, те"_bg},
    IrregularVerb{"бях"_bg, "съм"_bg, "past, аз"_bg},
    IrregularVerb{"беше"_bg, "съм"_bg, "past, той"_bg},
    IrregularVerb{"бе"_bg, "съм"_bg, "past, той"_bg},
    IrregularVerb{"бяхме"_bg, "съм"_bg, "past, ние"_bg},
    IrregularVerb{"бяхте"_bg, "съм"_bg, "past, вие"_bg},
    IrregularVerb{"бяха"_bg, "съм"_bg, "past, те"_bg},
    IrregularVerb{"бил"_bg, "съм"_bg, "past participle"_bg},
    IrregularVerb{"била"_bg, "съм"_bg, "past participle, feminine"_bg},
    IrregularVerb{"било"_bg, "съм"_bg, "past participle, neuter"_bg},
    IrregularVerb{"били"_bg, "съм"_bg, "past participle, plural"_bg},
    IrregularVerb{"бъда"_bg, "съм"_bg, "future, аз"_bg},
    IrregularVerb{"бъде"_bg, "съм"_bg, "future, той"_bg},
    IrregularVerb{"чел"_bg, "чета"_bg, "past participle"_bg},
    IrregularVerb{"чела"_bg, "чета"_bg, "past participle, feminine"_bg},
    IrregularVerb{"чели"_bg, "чета"_bg, "past participle, plural"_bg},
};

// Plurals that no ending rule gives back.
struct Irregular {
  std::string_view plural;
  std::string_view singular;
};
const std::array kIrregularPlurals = {
    Irregular{"деца"_bg, "дете"_bg}, Irregular{"хора"_bg, "човек"_bg}, Irregular{"очи"_bg, "око"_bg},
    Irregular{"уши"_bg, "ухо"_bg},   Irregular{"ръце"_bg, "ръка"_bg},  Irregular{"нозе"_bg, "нога"_bg},
};

constexpr char kHardSign = '\xFA';  // ъ
constexpr char kE = '\xE5';         // е
constexpr char kYa = '\xFF';        // я
constexpr char kShortI = '\xE9';    // й

// The stem as the headword may spell it: with the fleeting vowel back between its last two
// consonants (ветр → ветър, петл → петел, зл → зъл), е for a й before the last consonant
// (крайн → краен, бойц → боец) and я for е (бел → бял).
std::vector<std::string> Alternations(std::string_view stem) {
  std::vector<std::string> out{std::string(stem)};
  const std::size_t n = stem.size();
  if (n >= 2 && !IsBulgarianVowel(stem[n - 1]) && !IsBulgarianVowel(stem[n - 2])) {
    if (stem[n - 2] == kShortI && n >= 3) {
      out.push_back(std::string(stem.substr(0, n - 2)) + kE + stem[n - 1]);
    } else {
      for (char v : {kHardSign, kE}) out.push_back(std::string(stem.substr(0, n - 1)) + v + stem[n - 1]);
    }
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

// A verb's present stem where the aorist and the participle show another consonant before
// the final а: писа → пиша, каза → кажа, плака → плача, лъга → лъжа.
std::string PresentConsonant(std::string_view candidate) {
  static constexpr std::pair<char, char> kPairs[] = {
      {'\xF1', '\xF8'},  // с → ш
      {'\xE7', '\xE6'},  // з → ж
      {'\xEA', '\xF7'},  // к → ч
      {'\xE3', '\xE6'},  // г → ж
      {'\xF5', '\xF8'},  // х → ш
  };
  const std::size_t n = candidate.size();
  if (n < 3 || candidate[n - 1] != '\xE0') return {};
  for (const auto& [from, to] : kPairs) {
    if (candidate[n - 2] == from) {
      std::string out(candidate);
      out[n - 2] = to;
      return out;
    }
  }
  return {};
}

// Whether an ending put straight after a stem may follow its last letter `before`: one that
// begins with a vowel follows a consonant (град-ът, град-ове); the articles -та, -то, -те
// follow the vowel of a feminine, a neuter and a plural (книга-та, село-то, жени-те).
bool EndingFits(const Rule& rule, std::string_view stem) {
  const std::string_view ending = rule.ending;
  const char before = stem.back();
  if (ending == "та"_bg && rule.layer == Stem) {  // the plural of a neuter in -о, -ю, -и, -у, -е
    return before == '\xEE' || before == '\xFE' || before == '\xE8' || before == '\xF3' || before == kE;
  }
  if (ending == "та"_bg) {  // also a feminine noun in -ост, -ест, нощ
    return before == '\xE0' || before == kYa || stem.ends_with("ост"_bg) || stem.ends_with("ест"_bg) ||
           stem.ends_with("ощ"_bg);
  }
  if (ending == "е"_bg && rule.layer == Stem) {  // мъже, коне, крале
    return std::string_view("жчшщнлрй"_bg).find(before) != std::string_view::npos;
  }
  if (ending == "то"_bg)
    return before == '\xEE' || before == kE || before == '\xE8' || before == '\xF3' || before == '\xFE';
  if (ending == "те"_bg) return before == '\xE8' || before == kE;
  return IsBulgarianVowel(ending.front()) != IsBulgarianVowel(before);
}

// Which headwords an ending reads: the article -а/-я/-ът/-ят belongs to masculine nouns,
// the endings of gender and the article -ия(т) to adjectives.
enum class Reads { Any, Nouns, Adjectives };
Reads ReadsOf(const Rule& r) {
  if (r.layer == Article) {
    if (r.ending == "ия"_bg || r.ending == "ият"_bg) return Reads::Adjectives;
    if (r.ending == "а"_bg || r.ending == "я"_bg || r.ending == "ът"_bg || r.ending == "ят"_bg) return Reads::Nouns;
  }
  if (r.label == "feminine" || r.label == "neuter") return Reads::Adjectives;
  return Reads::Any;
}

}  // namespace

BulgarianForms::BulgarianForms(const std::vector<std::string>& folded_headwords, std::vector<bool> verbs,
                               std::vector<bool> adjectives)
    : verbs_(std::move(verbs)), adjectives_(std::move(adjectives)) {
  verbs_.resize(folded_headwords.size(), false);
  adjectives_.resize(folded_headwords.size(), false);
  for (std::uint32_t i = 0; i < folded_headwords.size(); ++i) headwords_[folded_headwords[i]].push_back(i);
}

void BulgarianForms::Check(std::string_view candidate, std::string_view word, const std::string& analysis, int weight,
                           bool verb, int reads, std::vector<FormReading>& out) const {
  std::vector<std::string> spellings = Alternations(candidate);
  if (verb) {
    if (std::string present = PresentConsonant(candidate); !present.empty()) spellings.push_back(std::move(present));
  }
  for (std::size_t k = 0; k < spellings.size(); ++k) {
    if (spellings[k] == word) continue;
    auto it = headwords_.find(spellings[k]);
    if (it == headwords_.end()) continue;
    for (std::uint32_t h : it->second) {
      if (verbs_[h] != verb) continue;
      // A headword known as an adjective takes no article of a masculine noun; the
      // adjectives' endings read any other word too, whose kind is not known.
      if (static_cast<Reads>(reads) == Reads::Nouns && adjectives_[h]) continue;
      // Of two equally long readings, the adjective's gender before a noun's plural
      // (бавна: бавен before the adverb бавно).
      const int w = static_cast<Reads>(reads) == Reads::Adjectives && adjectives_[h] ? weight - 1 : weight;
      out.push_back({h, analysis, w, true, k > 0});
    }
  }
}

std::vector<FormReading> BulgarianForms::Read(std::string_view word) const {
  std::vector<FormReading> readings;
  for (const IrregularVerb& irr : kIrregularVerbs) {
    if (word == irr.form) Check(irr.verb, word, std::string(irr.label), 0, true, 0, readings);
  }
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
      auto extend = [&](std::string stem, std::string_view label, Layer layer, std::size_t ending, Reads reads) {
        if (depth > 1 && layer == Verb) return;
        std::string analysis(label);
        if (!s.analysis.empty()) analysis += ", " + s.analysis;  // the inner ending first
        // Among readings of equal depth the longer ending is the likelier (момчета: the
        // plural -ета rather than the article -та).
        Check(stem, word, analysis, 2 * depth * 16 - static_cast<int>(std::min<std::size_t>(ending, 15)), layer == Verb,
              static_cast<int>(reads), readings);
        next.push_back({std::move(stem), std::move(analysis), layer});
      };
      for (const Irregular& irr : kIrregularPlurals) {
        if (s.stem == irr.plural) extend(std::string(irr.singular), "plural", Stem, 0, Reads::Any);
      }
      for (const Rule& r : AllRules()) {
        if (!s.stem.ends_with(r.ending) || s.stem.size() < r.ending.size() + 2) continue;
        if (r.layer >= s.layer) continue;
        if (r.layer != Verb && r.replacement.empty() &&
            !EndingFits(r, std::string_view(s.stem).substr(0, s.stem.size() - r.ending.size()))) {
          continue;
        }
        extend(s.stem.substr(0, s.stem.size() - r.ending.size()) + std::string(r.replacement), r.label, r.layer,
               r.ending.size(), ReadsOf(r));
      }
    }
    frontier = std::move(next);
  }
  std::stable_sort(readings.begin(), readings.end(), [](const FormReading& a, const FormReading& b) {
    return std::tie(a.weight, a.respelled) < std::tie(b.weight, b.respelled);
  });
  std::vector<FormReading> out;
  for (FormReading& r : readings) {
    const bool seen =
        std::any_of(out.begin(), out.end(), [&](const FormReading& o) { return o.headword == r.headword; });
    if (!seen) out.push_back(std::move(r));
  }
  return out;
}

}  // namespace tarvelo::suggest
