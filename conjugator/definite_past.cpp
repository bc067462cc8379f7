// Definite past, -di: geldim … geldiler. The d/t of the suffix follows the last letter of
// the stem (gittim, konuştum), its vowel the last vowel. A consonant follows the stem, so
// only the ability suffix softens it (edebildim, but ettim). The compound -miş does not
// exist in this tense.

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7: affirmative, negative, question, negative question; -diydi is the past perfect,
// -diyse "if I have".
constexpr ExampleRow kExamples = {"Аз учих."_bg, "Аз не учих."_bg, "Аз учих ли?"_bg, "Аз не учих ли?"_bg};
constexpr ExampleRow kExamplesDi = {"Бях учил."_bg, "Не бях учил."_bg, "Бях ли учил?"_bg, "Не бях ли учил?"_bg};
constexpr ExampleRow kExamplesSe = {"Ако съм учил..."_bg, "Ако не съм учил..."_bg, "Ако съм учил ли?"_bg,
                                    "Ако не съм учил ли?"_bg};

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellDefinitePastWord(std::string_view infinitive, const ConjugationOptions& o) {
  const CompoundKind compound = CompoundOf(o);
  if (compound == CompoundMis) {
    TenseForms refused = Refused();
    refused.example = std::string();
    return refused;
  }
  const std::string s = WorkingStem(StemOf(infinitive), o, /*soften=*/false);
  std::string suffix(PastConsonant(s));
  suffix += FourWayVowel(s);

  TenseSpelling spelling;
  spelling.stem = Same(s);
  spelling.tense = Same(suffix);
  spelling.endings = kPastEndings;
  spelling.question = QuestionShape::AfterEnding;  // geldim mi, geldiler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  forms.example = PickExample(compound == CompoundDi ? kExamplesDi : compound == CompoundSe ? kExamplesSe : kExamples, o);
  return forms;
}

TenseForms SpellDefinitePast(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellDefinitePastWord, infinitive, options);
}

TenseOutcome ConjugateDefinitePast(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellDefinitePast(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
