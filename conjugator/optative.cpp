// Optative, -e/-a: geleyim, gelesin, gele, gelelim, gelesiniz, geleler. The suffix is the
// bare two-way vowel: a buffer "y" after a vowel-final stem (okuya; ye and de become
// yiye, diye), and the softening stems soften (edeyim, gideyim). The compound -se does not
// exist in this mood.

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// -yim, -sin, —, -lim, -siniz, -ler.
constexpr PersonPatterns kOptativeEndings = {"y4m", "s4n", "", "l4m", "s4n4z", "l2r"};

// Label7: affirmative, negative, question, negative question; emptied with a compound form.
constexpr ExampleRow kExamples = {"Да уча."_bg, "Да не уча."_bg, "Да уча ли?"_bg, "Да не уча ли?"_bg};

}  // namespace

TenseForms SpellOptative(std::string_view infinitive, const ConjugationOptions& o) {
  const CompoundKind compound = CompoundOf(o);
  if (compound == CompoundSe) {
    TenseForms refused = Refused();
    refused.example = std::string();
    return refused;
  }
  std::string s = WorkingStem(StemOf(infinitive), o, /*soften=*/true);
  std::string suffix(TwoWayVowel(s));
  if (EndsWithVowel(s)) {
    s = std::string(StemBeforeBuffer(s));
    suffix.insert(0, 1, 'y');
  }

  TenseSpelling spelling;
  spelling.stem = Same(s);
  spelling.tense = Same(suffix);
  spelling.endings = kOptativeEndings;
  spelling.question = QuestionShape::AfterEnding;  // geleyim mi, geleler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  forms.example = compound != CompoundNone ? std::string() : PickExample(kExamples, o);
  return forms;
}

TenseOutcome ConjugateOptative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellOptative(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
