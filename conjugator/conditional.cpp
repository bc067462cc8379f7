// Conditional, -se/-sa: gelsem … gelseler, with the endings of the past. The suffix
// begins with a consonant, so only the ability suffix softens the stem (edebilsem, but
// etsem). The compound -se does not exist in this tense.

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7: affirmative, negative, question, negative question; with -di the past, with
// -miş the reported past of the condition.
constexpr ExampleRow kExamples = {"Ако учех..."_bg, "Ако не учех..."_bg, "Ако учех ли?"_bg, "Ако не учех ли?"_bg};
constexpr ExampleRow kExamplesDi = {"Ако бях учил..."_bg, "Ако не бях учил..."_bg, "Ако бях учил ли?"_bg,
                                    "Ако не бях учил ли?"_bg};
constexpr ExampleRow kExamplesMis = {"Ако съм бил учил..."_bg, "Ако не съм бил учил..."_bg,
                                     "Ако съм бил учил ли?"_bg, "Ако не съм бил учил ли?"_bg};

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellConditionalWord(std::string_view infinitive, const ConjugationOptions& o) {
  const CompoundKind compound = CompoundOf(o);
  if (compound == CompoundSe) {
    TenseForms refused = Refused();
    refused.example = std::string();
    return refused;
  }
  const std::string s = WorkingStem(StemOf(infinitive), o, /*soften=*/false);

  TenseSpelling spelling;
  spelling.stem = Same(s);
  spelling.tense = Same(ExpandPattern("s2", s));
  spelling.endings = kPastEndings;
  spelling.question = QuestionShape::AfterEnding;  // gelsem mi, gelseler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  forms.example = PickExample(compound == CompoundDi ? kExamplesDi : compound == CompoundMis ? kExamplesMis : kExamples, o);
  return forms;
}

TenseForms SpellConditional(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellConditionalWord, infinitive, options);
}

TenseOutcome ConjugateConditional(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellConditional(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
