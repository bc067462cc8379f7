// Future, -ecek/-acak: geleceğim … gelecekler. The suffix begins with a vowel: a buffer
// "y" after a vowel-final stem (okuyacak; ye and de become yiyecek, diyecek), the
// softening stems soften (edecek, gidecek), and the final "k" becomes "ğ" before the
// vowel-initial endings of ben and biz (geleceğim, geleceğiz). The compound -di is -ti
// after the "k" (gelecektim).

#include "conjugator/sound_rules.h"
#include "conjugator/tense_stem.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7 without a compound form and with one.
constexpr ExampleRow kExamples = {"Аз ще уча."_bg, "Аз няма да уча."_bg, "Аз ще уча ли?"_bg, "Аз няма ли да уча?"_bg};
constexpr ExampleRow kCompoundExamples = {"Щях да уча."_bg, "Нямаше да уча."_bg, "Щях ли да уча?"_bg,
                                          "Нямаше ли да уча?"_bg};

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellFutureWord(std::string_view infinitive, const ConjugationOptions& o) {
  const bool compound = CompoundOf(o) != CompoundNone;
  std::string s = WorkingStem(StemOf(infinitive), o, /*soften=*/true);
  std::string suffix = ExpandPattern("2c2", s);  // ece, aca
  if (EndsWithVowel(s)) {
    s = std::string(StemBeforeBuffer(s));
    suffix.insert(0, 1, 'y');
  }
  const std::string k = suffix + "k";
  const std::string soft_k = suffix + std::string("ğ"_tr);

  TenseSpelling spelling;
  spelling.stem = Same(s);
  // ben and biz of the statement: geleceğ-im, geleceğ-iz.
  spelling.tense = compound || o.Question ? Same(k) : Lines{soft_k, k, k, soft_k, k, k};
  spelling.endings = kCopulaEndings;
  spelling.question = QuestionShape::EndingAfterParticle;  // gelecek mi-y-im, gelecekler mi

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  forms.example = PickExample(compound ? kCompoundExamples : kExamples, o);
  return forms;
}

TenseForms SpellFuture(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellFutureWord, infinitive, options);
}

TenseOutcome ConjugateFuture(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellFuture(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
