// Necessitative, -meli/-malı: gelmeliyim … gelmeliler. The suffix begins with a consonant,
// so only the ability suffix softens the stem (edebilmeliyim, but etmeliyim); it ends in a
// vowel, so the vowel-initial endings and compound suffixes take a buffer "y"
// (gelmeli-y-im, gelmeli-y-di, gelmeli-y-se).

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7: affirmative, negative, question, negative question, for each compound form.
constexpr ExampleRow kExamples = {"Трябва да уча."_bg, "Не трябва да уча."_bg, "Трябва ли да уча?"_bg,
                                  "Не трябва ли да уча?"_bg};
constexpr ExampleRow kExamplesDi = {"Трябваше да уча."_bg, "Не трябваше да уча."_bg, "Трябваше ли да уча?"_bg,
                                    "Не трябваше ли да уча?"_bg};
constexpr ExampleRow kExamplesMis = {"Трябвало е да уча."_bg, "Не е трябвало да уча."_bg, "Трябвало ли е да уча?"_bg,
                                     "Не е ли трябвало да уча?"_bg};
constexpr ExampleRow kExamplesSe = {"Ако трябва да уча..."_bg, "Ако не трябва да уча..."_bg,
                                    "Ако трябва ли да уча?"_bg, "Ако не трябва ли да уча?"_bg};

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellNecessitativeWord(std::string_view infinitive, const ConjugationOptions& o) {
  const CompoundKind compound = CompoundOf(o);
  const std::string s = WorkingStem(StemOf(infinitive), o, /*soften=*/false);

  TenseSpelling spelling;
  spelling.stem = Same(s);
  spelling.tense = Same(ExpandPattern("m2l8", s));  // meli, malı
  spelling.endings = kCopulaEndings;  // after the final vowel: -yim, -sin, —, -yiz, -siniz, -ler
  spelling.question = QuestionShape::BufferedEndingAfterParticle;  // gelmeli mi-yim, gelmeliler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  forms.example = PickExample(compound == CompoundDi    ? kExamplesDi
                              : compound == CompoundMis ? kExamplesMis
                              : compound == CompoundSe  ? kExamplesSe
                                                        : kExamples,
                              o);
  return forms;
}

TenseForms SpellNecessitative(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellNecessitativeWord, infinitive, options);
}

TenseOutcome ConjugateNecessitative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellNecessitative(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
