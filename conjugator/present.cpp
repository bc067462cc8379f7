// Present continuous, -iyor. Only the vowel in front of "yor" follows the stem; the stem's
// own final vowel merges into it (oku → okuyor, bekle → bekliyor).

#include "conjugator/sound_rules.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// Label7 by compound form.
constexpr ExampleRow kExampleNone = {"Аз уча."_bg, "Аз не уча."_bg, "Аз уча ли?"_bg, "Аз не уча ли?"_bg};
constexpr ExampleRow kExampleDi = {"Аз учех."_bg, "Аз не учех."_bg, "Аз учех ли?"_bg, "Аз не учех ли?"_bg};
constexpr ExampleRow kExampleMis = {"Учел съм бил. (изразява съмнение)"_bg, "Не бил съм учел. (изразява съмнение)."_bg,
                                    "Учел съм бил ли? (изразява съмнение)"_bg,
                                    "Не съм бил учел ли? (изразява съмнение)"_bg};
constexpr ExampleRow kExampleSe = {"Ако уча..."_bg, "Ако не уча..."_bg, "Ако уча ли?"_bg, "Ако не уча ли?"_bg};

std::string Example(const ConjugationOptions& o) {
  switch (CompoundOf(o)) {
    case CompoundMis: return PickExample(kExampleMis, o);
    case CompoundSe: return PickExample(kExampleSe, o);
    case CompoundDi: return PickExample(kExampleDi, o);
    case CompoundNone: break;
  }
  return PickExample(kExampleNone, o);
}

}  // namespace

// The forms of one verb, the last word of what was typed.
static TenseForms SpellPresentWord(std::string_view infinitive, const ConjugationOptions& o) {
  TenseForms forms;
  std::string s(StemOf(infinitive));
  if (o.Negative && !o.Ability) {  // gel → gelm(iyor); heading gelmemek
    const std::string a(TwoWayVowel(s));
    forms.heading = s + "m" + a + "m" + a + "k";
    s += "m";
  } else if (o.Ability) {  // gelebil(iyor), gelem(iyor); headings gelebilmek, gelememek
    const std::string base = AbilityBase(s);
    if (o.Negative) {
      const std::string a(TwoWayVowel(base));
      s = base + "m";
      forms.heading = s + a + "m" + a + "k";
    } else {
      s = base + "bil";
      forms.heading = s + "mek";
    }
  } else if (Softens(s)) {  // ed(iyor), gid(iyor); a plain negative keeps the "t"
    s = Soften(s);
  }

  std::string v;
  if (StemBeforeBuffer(s) != s) {  // ye → y-iyor, de → d-iyor
    s.pop_back();
    v = "i";
  } else {
    if (EndsWithVowel(s)) s.pop_back();  // oku → ok-uyor, bekle → bekl-iyor
    v = FourWayVowel(s);
  }

  TenseSpelling spelling;
  spelling.stem = Same(s);
  spelling.tense = Same(v + "yor");
  spelling.endings = kCopulaEndings;
  spelling.question = QuestionShape::BufferedEndingAfterParticle;
  forms.lines = SpellLines(spelling, o);
  forms.example = Example(o);
  return forms;
}

TenseForms SpellPresent(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellPresentWord, infinitive, options);
}

TenseOutcome ConjugatePresent(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellPresent(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
