// Aorist, -r. Its vowel is irregular: a stem's own final vowel (okur, bekler), the four-way
// vowel for a fixed list of one-syllable verbs (gelir, alır), the two-way vowel for other
// one-syllable stems and the softening compounds of et (yapar, eder, kaybeder), the
// four-way vowel otherwise (çalışır, gelebilir). The negative has its own endings
// (gelmem, gelmezsin, gelmez, gelmeyiz, gelmezsiniz, gelmezler).

#include <array>

#include "conjugator/sound_rules.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "conjugator/text_literals.h"

namespace tarvelo::conjugator {
namespace {

// "yenmek" is not listed: to defeat is yenerim, yener.
constexpr std::array<std::string_view, 14> kAoristExceptionVerbs = {
    "almak"_tr, "bilmek"_tr, "bulmak"_tr, "denmek"_tr, "durmak"_tr, "gelmek"_tr, "görmek"_tr,
    "kalmak"_tr, "olmak"_tr, "ölmek"_tr, "sanmak"_tr, "varmak"_tr, "vurmak"_tr, "vermek"_tr,
};

// Label7 without and with a compound form: affirmative, negative, question, negative question.
constexpr ExampleRow kExamples = {"Аз уча."_bg, "Аз не уча."_bg, "Аз уча ли?"_bg, "Аз не уча ли?"_bg};
constexpr ExampleRow kCompoundExamples = {"Аз учих. / Аз съм учил."_bg, "Аз не учих. / Аз не съм учил."_bg,
                                          "Аз учих ли? / Аз съм учил ли?"_bg,
                                          "Аз не учих ли? / Аз не съм учил ли?"_bg};

// The negative statement: gelme-m, gelme-z-sin, gelme-z, gelme-yiz, gelme-z-siniz, gelme-z-ler.
constexpr PersonPatterns kNegativeEndings = {"m", "s4n", "", "y4z", "s4n4z", "l2r"};

bool IsException(std::string_view infinitive) {
  for (std::string_view verb : kAoristExceptionVerbs) {
    if (verb == infinitive) return true;
  }
  return false;
}

}  // namespace

std::span<const std::string_view> AoristExceptionVerbs() { return kAoristExceptionVerbs; }

// The forms of one verb, the last word of what was typed.
static TenseForms SpellAoristWord(std::string_view infinitive, const ConjugationOptions& o) {
  const std::string_view bare = StemOf(infinitive);
  const bool soft = Softens(bare);
  const std::string_view base = AoristBase(bare);  // vazgeç → geç: the vowel of geçer
  std::string s(bare);
  if (o.Ability) {  // gele(mem), okuya(mam), ede(mem); gelebil(ir), edebil(ir)
    s = AbilityBase(bare);
    if (!o.Negative) s += "bil";
  } else if (soft && !o.Negative) {  // ed(er), gid(er); a plain negative keeps the "t"
    s = Soften(s);
  }

  std::string v;
  bool vowel_final = false;
  if (EndsWithVowel(s)) {
    v = s.substr(s.size() - 1);
    vowel_final = true;
  } else if (IsException(infinitive) || IsException(std::string(base) + std::string(infinitive.substr(bare.size())))) {
    v = FourWayVowel(s);
  } else if (CountVowels(s == bare ? base : std::string_view(s)) == 1) {  // yapar, vazgeçer
    v = TwoWayVowel(s);
  } else if (!o.Ability && soft) {
    v = TwoWayVowel(s);
  } else {
    v = FourWayVowel(s);
  }
  const std::string a(TwoWayVowel(v));
  const bool compound = CompoundOf(o) != CompoundNone;

  TenseSpelling spelling;
  spelling.question = QuestionShape::EndingAfterParticle;
  if (!o.Negative) {
    if (vowel_final) s.pop_back();  // the vowel opens the red suffix: ok-ur, bekl-er
    spelling.tense = Same(v + "r");
    spelling.endings = kCopulaEndings;
  } else if (compound) {  // gelmez-di, gelmez-miş, gelmez-se
    spelling.tense = Same("m" + a + "z");
  } else {
    spelling.tense = Same("m" + a);
    spelling.mod = o.Question ? Same("z") : Lines{"", "z", "z", "", "z", "z"};
    spelling.endings = kNegativeEndings;
  }
  spelling.stem = Same(s);

  TenseForms forms;
  forms.lines = SpellLines(spelling, o);
  forms.example = PickExample(compound ? kCompoundExamples : kExamples, o);
  return forms;
}

TenseForms SpellAorist(std::string_view infinitive, const ConjugationOptions& options) {
  return SpellPhrase(SpellAoristWord, infinitive, options);
}

TenseOutcome ConjugateAorist(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet) {
  return WriteTense(SpellAorist(infinitive, options), options, sheet);
}

}  // namespace tarvelo::conjugator
