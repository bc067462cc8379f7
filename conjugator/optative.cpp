// Optative, -e/-a: geleyim, gelesin, gele, gelelim, gelesiniz, geleler. The suffix is the
// bare two-way vowel: a buffer "y" after a vowel-final stem (okuya; ye and de become
// yiye, diye), and the softening stems soften (edeyim, gideyim). The compound -se does not
// exist in this mood.

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// -yim, -sin, —, -lim, -siniz, -ler.
constexpr PersonPatterns kOptativeEndings = {"y4m", "s4n", "", "l4m", "s4n4z", "l2r"};

// Label7: affirmative, negative, question, negative question; with -di the wish about the
// past, with -miş its reported form.
constexpr ExampleRow kExamples = {"Да уча."_bg, "Да не уча."_bg, "Да уча ли?"_bg, "Да не уча ли?"_bg};
constexpr ExampleRow kExamplesDi = {"Да бях учил."_bg, "Да не бях учил."_bg, "Да бях учил ли?"_bg,
                                    "Да не бях учил ли?"_bg};
constexpr ExampleRow kExamplesMis = {"Да съм бил учил."_bg, "Да не съм бил учил."_bg, "Да съм бил учил ли?"_bg,
                                     "Да не съм бил учил ли?"_bg};

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellOptativeWord(std::string_view infinitive, const ConjugationOptions& o) {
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
  forms.example = PickExample(compound == CompoundDi ? kExamplesDi : compound == CompoundMis ? kExamplesMis : kExamples, o);
  return forms;
}

TenseForms SpellOptative(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellOptativeWord, infinitive, options);
}

TenseOutcome ConjugateOptative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellOptative(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
