// Reported past, -miş: gelmişim … gelmişler. The suffix begins with a consonant, so only
// the ability suffix softens the stem (edebilmişim, but etmişim). The negative and the
// ability forms change the heading (gelmemek, gelebilmek, gelememek).

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7 without a compound form: affirmative, negative, question, negative question.
constexpr ExampleRow kExamples = {"Аз съм учил."_bg, "Аз не съм учил."_bg, "Аз съм учил ли?"_bg,
                                          "Не съм учил ли?"_bg};
// With -di or -miş. Both sentences write учих with a Cyrillic х.
constexpr ExampleRow kCompoundExamples = {"Аз учих. / Аз съм учил."_bg, "Аз не учих. / Аз не съм учил."_bg,
                                          "Аз учих ли? / Аз съм учил ли?"_bg,
                                          "Аз не учих ли? / Аз не съм учил ли?"_bg};
// With -se: "if I have learnt".
constexpr ExampleRow kConditionalExamples = {"Ако съм учил..."_bg, "Ако не съм учил..."_bg, "Ако съм учил ли?"_bg,
                                             "Ако не съм учил ли?"_bg};

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellReportedPastWord(std::string_view infinitive, const ConjugationOptions& o) {
  const CompoundKind compound = CompoundOf(o);
  const std::string s = WorkingStem(StemOf(infinitive), o, /*soften=*/false);

  TenseSpelling spelling;
  spelling.stem = Same(s);
  spelling.tense = Same(ExpandPattern("m4ş"_tr, s));  // miş, mış, muş, müş
  spelling.endings = kCopulaEndings;
  spelling.question = QuestionShape::BufferedEndingAfterParticle;  // gelmiş mi-yim, gelmişler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  if (o.Negative || o.Ability) forms.heading = InfinitiveOf(s);
  forms.example = PickExample(compound == CompoundNone ? kExamples
                              : compound == CompoundSe ? kConditionalExamples
                                                       : kCompoundExamples,
                              o);
  return forms;
}

TenseForms SpellReportedPast(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellReportedPastWord, infinitive, options);
}

TenseOutcome ConjugateReportedPast(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellReportedPast(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
