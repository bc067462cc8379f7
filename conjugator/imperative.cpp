// Imperative: gel, gelsin, gelelim, gelin[iz], gelsinler for sen … onlar; the line of ben
// stays empty. The question exists only for the third persons (gelsin mi, gelsinler mi);
// ability and the compound forms do not exist in this mood.

#include "conjugator/sound_rules.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// ben has no form; the brackets of siz mark the optional polite ending.
constexpr PersonPatterns kImperativeEndings = {"", "", "s4n", "2l8m", "4n[4z]", "s4nl2r"};

// Label7: affirmative, negative, question, negative question.
constexpr ExampleRow kExamples = {"Учи!"_bg, "Не учи!"_bg, "Да учи ли?"_bg, "Да не учи ли?"_bg};

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellImperativeWord(std::string_view infinitive, const ConjugationOptions& o) {
  if (o.CompoundTenses || o.Ability) return Refused();  // the example line stays as it was

  const std::string_view bare = StemOf(infinitive);
  std::string s(bare);
  if (o.Negative) {  // gelme, okuma, etme
    s += 'm';
    s += TwoWayVowel(bare);
  }
  // biz and siz begin their ending with a vowel: the softening stems soften (edelim, gidin).
  const std::string before_vowel = !o.Negative && Softens(s) ? Soften(s) : s;

  TenseSpelling spelling;
  spelling.stem = {"", s, s, before_vowel, before_vowel, s};
  spelling.tense = Same("");
  spelling.mod = Same("");
  spelling.endings = kImperativeEndings;
  spelling.question = QuestionShape::AfterEnding;  // gelsin mi, gelsinler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  if (o.Question) {
    for (std::size_t n : {0u, 1u, 3u, 4u}) forms.lines[n] = PersonLine{};
  }
  forms.example = PickExample(kExamples, o);
  return forms;
}

TenseForms SpellImperative(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellImperativeWord, infinitive, options);
}

TenseOutcome ConjugateImperative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellImperative(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
