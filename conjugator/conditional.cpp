// Conditional, -se/-sa: gelsem … gelseler, with the endings of the past. The suffix
// begins with a consonant, so only the ability suffix softens the stem (edebilsem, but
// etsem). The compound -se does not exist in this tense.

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7: affirmative, negative, question, negative question; emptied with a compound form.
constexpr std::string_view kExamples[] = {"Ако учех..."_bg, "Ако не учех..."_bg, "Ако учех ли?"_bg,
                                          "Ако не учех ли?"_bg};

}  // namespace

TenseForms SpellConditional(std::string_view infinitive, const ConjugationOptions& o) {
  const bool compound = o.CompoundTenses && o.Compound != CompoundNone;
  if (compound && o.Compound == CompoundSe) {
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
  forms.example = compound ? std::string() : std::string(kExamples[(o.Question ? 2 : 0) + (o.Negative ? 1 : 0)]);
  return forms;
}

TenseOutcome ConjugateConditional(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellConditional(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
