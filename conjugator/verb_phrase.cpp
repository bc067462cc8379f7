#include "conjugator/verb_phrase.h"

#include <array>

#include "conjugator/sound_rules.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Headwords of the dictionary that end in -mak/-mek and are nouns or adjectives only.
constexpr std::array<std::string_view, 12> kNotVerbs = {
    "ahmak"_tr, "basamak"_tr, "başparmak"_tr, "çomak"_tr,    "damak"_tr,  "emek"_tr,
    "hamak"_tr, "ırmak"_tr,   "kaçamak"_tr,   "mercimek"_tr, "parmak"_tr, "tokmak"_tr,
};

// Verbs written as one word on a one-syllable verb that takes the two-way aorist vowel,
// and that verb (the others, on gel-, gör-, ol-, ver-, vur-, take the four-way vowel as a
// longer stem does anyway: öngörür, kaybolur, boşverir, başvurur).
struct Compound {
  std::string_view stem;
  std::string_view base;
};
constexpr std::array<Compound, 3> kCompounds = {{
    {"vazgeç"_tr, "geç"_tr},
    {"alıkoy"_tr, "koy"_tr},
    {"varsay"_tr, "say"_tr},
}};

}  // namespace

VerbPhrase SplitVerbPhrase(std::string_view infinitive) {
  const std::size_t space = infinitive.rfind(' ');
  if (space == std::string_view::npos) return {{}, infinitive};
  return {infinitive.substr(0, space + 1), infinitive.substr(space + 1)};
}

bool IsNegativeInfinitive(std::string_view verb) {
  if (!verb.ends_with("mamak") && !verb.ends_with("memek")) return false;
  const std::string_view stem = verb.substr(0, verb.size() - 5);
  return CountVowels(stem) > 0 && TwoWayVowel(stem)[0] == verb[verb.size() - 4];
}

std::string PositiveOf(std::string_view negative_infinitive) {
  std::string out(negative_infinitive.substr(0, negative_infinitive.size() - 5));
  out += negative_infinitive.substr(negative_infinitive.size() - 3);
  return out;
}

bool IsNotAVerb(std::string_view verb) {
  for (std::string_view word : kNotVerbs) {
    if (word == verb) return true;
  }
  return false;
}

std::string_view AoristBase(std::string_view stem) {
  for (const Compound& c : kCompounds) {
    if (c.stem == stem) return c.base;
  }
  return stem;
}

bool AsksNegativeOfNegative(std::string_view infinitive, const ConjugationOptions& options) {
  return options.Negative && IsNegativeInfinitive(SplitVerbPhrase(infinitive).verb);
}

TenseForms SpellPhrase(TenseForms (*word)(std::string_view, const ConjugationOptions&), std::string_view infinitive,
                       const ConjugationOptions& options) {
  const VerbPhrase phrase = SplitVerbPhrase(infinitive);
  TenseForms forms;
  if (IsNegativeInfinitive(phrase.verb)) {
    if (options.Negative) return Refused();
    ConjugationOptions negative = options;
    negative.Negative = true;
    forms = word(PositiveOf(phrase.verb), negative);
  } else {
    forms = word(phrase.verb, options);
  }
  if (phrase.before.empty()) return forms;
  for (PersonLine& line : forms.lines) {
    if (!FormOf(line).empty()) line.stem.insert(0, phrase.before);
  }
  if (forms.heading) forms.heading->insert(0, phrase.before);
  return forms;
}

}  // namespace tarvelo::conjugator
