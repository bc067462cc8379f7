// Necessitative, -meli/-malı: gelmeliyim … gelmeliler. The suffix begins with a consonant,
// so only the ability suffix softens the stem (edebilmeliyim, but etmeliyim); it ends in a
// vowel, so the vowel-initial endings and compound suffixes take a buffer "y"
// (gelmeli-y-im, gelmeli-y-di, gelmeli-y-se).

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7: affirmative, negative, question, negative question; emptied with a compound form.
constexpr ExampleRow kExamples = {"Трябва да уча."_bg, "Не трябва да уча."_bg, "Трябва ли да уча?"_bg,
                                          "Не трябва ли да уча?"_bg};

}  // namespace

TenseForms SpellNecessitative(std::string_view infinitive, const ConjugationOptions& o) {
  const bool compound = CompoundOf(o) != CompoundNone;
  const std::string s = WorkingStem(StemOf(infinitive), o, /*soften=*/false);

  TenseSpelling spelling;
  spelling.stem = Same(s);
  spelling.tense = Same(ExpandPattern("m2l8", s));  // meli, malı
  spelling.endings = kCopulaEndings;  // after the final vowel: -yim, -sin, —, -yiz, -siniz, -ler
  spelling.question = QuestionShape::BufferedEndingAfterParticle;  // gelmeli mi-yim, gelmeliler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  forms.example = compound ? std::string() : PickExample(kExamples, o);
  return forms;
}

TenseOutcome ConjugateNecessitative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellNecessitative(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
