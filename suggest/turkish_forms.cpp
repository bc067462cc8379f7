#include "suggest/turkish_forms.h"

#include <algorithm>
#include <array>
#include <optional>

#include "conjugator/options.h"
#include "conjugator/sheet_filling.h"
#include "conjugator/sound_rules.h"
#include "conjugator/tenses.h"
#include "conjugator/text_literals.h"
#include "conjugator/verb_phrase.h"
#include "suggest/letters.h"

namespace tarvelo::suggest {

using conjugator::operator""_tr;

namespace {

constexpr std::array<std::string_view, 6> kPersons = {"ben", "sen", "o", "biz", "siz", "onlar"};

// An ending as it is written after a consonant and after a vowel, in the harmony patterns
// of the conjugator ("4" four-way vowel, "2" two-way vowel) and "D" for a "d" that
// becomes "t" after a voiceless consonant.
struct Ending {
  std::string_view after_consonant;
  std::string_view after_vowel;
  std::string_view label;
};

constexpr Ending kPlural = {"l2r", "l2r", "plural"};

constexpr std::array<Ending, 6> kPossessives = {{
    {"4m", "m", "possessive ben"},
    {"4n", "n", "possessive sen"},
    {"4", "s4", "possessive o"},
    {"4m4z", "m4z", "possessive biz"},
    {"4n4z", "n4z", "possessive siz"},
    {"l2r4", "l2r4", "possessive onlar"},
}};
constexpr std::size_t kThirdPersonPossessive = 2, kThirdPersonPluralPossessive = 5;

enum CaseName { Accusative, Dative, Locative, Ablative, Genitive, Instrumental };
constexpr std::array<Ending, 6> kCases = {{
    {"4", "y4", "accusative"},
    {"2", "y2", "dative"},
    {"D2", "D2", "locative"},
    {"D2n", "D2n", "ablative"},
    {"4n", "n4n", "genitive"},
    {"l2", "yl2", "instrumental"},
}};
// After a possessive of the third person an "n" comes before the case (kitabını, evinde).
constexpr std::array<Ending, 6> kCasesAfterThirdPerson = {{
    {"n4", "n4", "accusative"},
    {"n2", "n2", "dative"},
    {"nD2", "nD2", "locative"},
    {"nD2n", "nD2n", "ablative"},
    {"n4n", "n4n", "genitive"},
    {"l2", "yl2", "instrumental"},
}};

constexpr Ending kRelative = {"ki", "ki", "ki"};

// The copula "to be" after a noun: present, past, reported and conditional, six persons each.
struct CopulaTense {
  Ending base;
  std::array<std::string_view, 6> persons;
};
constexpr std::array<CopulaTense, 4> kCopulas = {{
    {{"", "", "copula"}, {"4m", "s4n", "D4r", "4z", "s4n4z", "D4rl2r"}},
    {{"D4", "yD4", "copula past"}, {"m", "n", "", "k", "n4z", "l2r"}},
    {{"m4\xFE", "ym4\xFE", "copula reported"}, {"4m", "s4n", "", "4z", "s4n4z", "l2r"}},
    {{"s2", "ys2", "copula conditional"}, {"m", "n", "", "k", "n4z", "l2r"}},
}};

bool EndsInVowel(std::string_view text) { return !text.empty() && IsTurkishVowel(text.back()); }

// The ending written after `text`; a buffer "y" between a final vowel and an ending that
// begins with a vowel (evde-y-im). Its vowels follow the harmony of `harmony`, which is
// `text` but for a loan that takes front endings (saat-ler).
std::string Spell(std::string_view text, std::string_view pattern, std::string_view harmony) {
  std::string p(pattern);
  if (!p.empty() && (p[0] == '4' || p[0] == '2') && EndsInVowel(text)) p.insert(0, "y");
  for (char& c : p) {
    if (c == 'D') c = conjugator::PastConsonant(text)[0];
  }
  return conjugator::ExpandPattern(p, harmony);
}
std::string Spell(std::string_view text, const Ending& e, std::string_view harmony) {
  return Spell(text, EndsInVowel(text) ? e.after_vowel : e.after_consonant, harmony);
}

// Loans whose endings take front vowels although their last vowel is a back one: saat →
// saatler, saati; kalp → kalpler, kalbi; hal → halde; gol → golü.
constexpr std::array kFrontLoans = {
    "alkol"_tr,    "amiral"_tr,    "ampul"_tr,      "anormal"_tr,  "atol"_tr,     "belagat"_tr, "cemaat"_tr,
    "dijital"_tr,  "dikkat"_tr,    "faul"_tr,       "federal"_tr,  "festival"_tr, "final"_tr,   "gayrimenkul"_tr,
    "general"_tr,  "global"_tr,    "gol"_tr,        "golf"_tr,     "gondol"_tr,   "hakikat"_tr, "hal"_tr,
    "harf"_tr,     "harp"_tr,      "hayal"_tr,      "hilal"_tr,    "ideal"_tr,    "idol"_tr,    "ihlal"_tr,
    "ihmal"_tr,    "ihtilal"_tr,   "ihtimal"_tr,    "integral"_tr, "intihal"_tr,  "iptal"_tr,   "ishal"_tr,
    "istiklal"_tr, "istirahat"_tr, "itaat"_tr,      "ithal"_tr,    "işgal"_tr,    "kabul"_tr,   "kalp"_tr,
    "kardinal"_tr, "katedral"_tr,  "kolesterol"_tr, "kontrol"_tr,  "kristal"_tr,  "lokal"_tr,   "makul"_tr,
    "mareşal"_tr,  "meşgul"_tr,    "mesul"_tr,      "metal"_tr,    "metropol"_tr, "mineral"_tr, "moral"_tr,
    "müzikal"_tr,  "nasihat"_tr,   "normal"_tr,     "opal"_tr,     "orijinal"_tr, "oval"_tr,    "parabol"_tr,
    "petrol"_tr,   "protokol"_tr,  "rol"_tr,        "saat"_tr,     "sadakat"_tr,  "santral"_tr, "sembol"_tr,
    "seyahat"_tr,  "sinyal"_tr,    "sosyal"_tr,     "spiral"_tr,   "sual"_tr,     "sürat"_tr,   "sıhhat"_tr,
    "trol"_tr,     "usul"_tr,      "vaat"_tr,       "vebal"_tr,    "şefkat"_tr,   "vals"_tr,
};

bool TakesFrontEndings(std::string_view word) {
  return std::find(kFrontLoans.begin(), kFrontLoans.end(), word) != kFrontLoans.end();
}

// The front vowel of the same rounding: a → e, ı → i, o → ö, u → ü.
char Fronted(char vowel) {
  switch (static_cast<unsigned char>(vowel)) {
    case 'a': return 'e';
    case 0xFD: return 'i';
    case 'o': return '\xF6';
    case 'u': return '\xFC';
    default: return vowel;
  }
}

bool IsHighVowel(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 'i' || b == 'u' || b == 0xFD || b == 0xFC;
}

// The stems of a noun before an ending that begins with a vowel, beside the plain one.
struct ShapedStem {
  int shape;  // StemShape
  std::string stem;
};
std::vector<ShapedStem> NounShapes(const std::string& word) {
  std::vector<ShapedStem> out;
  if (word.size() < 2 || word.find(' ') != std::string::npos) return out;
  const char last = word.back();
  const int vowels = static_cast<int>(std::count_if(word.begin(), word.end(), IsTurkishVowel));
  // Softening: kitap → kitab-ı, ağaç → ağac-ı, çocuk → çocuğ-u, renk → reng-i, dert → derd-i.
  std::string soft;
  switch (static_cast<unsigned char>(last)) {
    case 'p': soft = "b"; break;
    case 0xE7: soft = "c"; break;
    case 't': soft = "d"; break;
    case 'k': soft = word[word.size() - 2] == 'n' ? "g" : "\xF0"; break;
  }
  if (!soft.empty()) out.push_back({1, word.substr(0, word.size() - 1) + soft});
  // The dropped vowel: ağız → ağz-ı, oğul → oğl-u, burun → burn-u, akıl → akl-ı.
  if (vowels >= 2 && word.size() >= 4 && !IsTurkishVowel(last) && IsHighVowel(word[word.size() - 2]) &&
      !IsTurkishVowel(word[word.size() - 3])) {
    out.push_back({2, word.substr(0, word.size() - 2) + last});
  }
  // The doubled consonant of short loans: hak → hakk-ı, his → hiss-i, zan → zann-ı.
  if (vowels == 1 && !IsTurkishVowel(last) && word[word.size() - 2] != last) out.push_back({3, word + last});
  // su → suy-u.
  if (word == "su") out.push_back({4, "suy"});
  // A compound noun ends in the possessive of its last part and puts the plural before it:
  // havaalanı → havaalan-lar-ı, ipucu → ipuç-lar-ı, buzdolabı → buzdolap-lar-ı.
  const std::size_t n = word.size();
  if (n >= 4 && IsHighVowel(last)) {
    std::size_t cut = n - 1;
    if (word[n - 2] == 's' && IsTurkishVowel(word[n - 3])) cut = n - 2;
    std::string stem = word.substr(0, cut);
    if (!IsTurkishVowel(stem.back()) || cut == n - 2) {
      if (std::count_if(stem.begin(), stem.end(), IsTurkishVowel) >= 2) {
        switch (static_cast<unsigned char>(stem.back())) {
          case 'b': stem.back() = 'p'; break;
          case 'c': stem.back() = '\xE7'; break;
          case 'd': stem.back() = 't'; break;
          case 0xF0: stem.back() = 'k'; break;
        }
        out.push_back({5, stem});
      }
    }
  }
  return out;
}

// The stems a verb's forms begin with: the stem itself (gel-), softened (gid-iyor), "ye" and
// "de" before a buffer (yi-yor), and a stem without its final vowel (bekl-iyor, anl-ıyor).
std::vector<std::string> VerbStems(std::string_view infinitive) {
  const std::string_view stem = conjugator::StemOf(infinitive);
  std::vector<std::string> out{std::string(stem)};
  if (conjugator::Softens(stem)) out.push_back(conjugator::Soften(stem));
  if (conjugator::StemBeforeBuffer(stem) != stem) out.emplace_back(conjugator::StemBeforeBuffer(stem));
  if (stem.size() >= 3 && IsTurkishVowel(stem.back())) out.emplace_back(stem.substr(0, stem.size() - 1));
  return out;
}

// The words a sheet line stands for: a bracketed part may be left out or written
// ("gelin[iz]" is "gelin" and "geliniz").
std::vector<std::string> Spellings(const std::string& form) {
  const std::size_t open = form.find('[');
  const std::size_t close = open == std::string::npos ? open : form.find(']', open);
  if (close == std::string::npos) return {form};
  const std::string before = form.substr(0, open), after = form.substr(close + 1);
  return {before + after, before + form.substr(open + 1, close - open - 1) + after};
}

bool IsInfinitive(std::string_view word) {
  return word.size() > 3 && word.find(' ') == std::string_view::npos &&
         (word.ends_with("mak") || word.ends_with("mek"));
}

std::string Join(const std::vector<std::string_view>& labels) {
  std::string out;
  for (std::string_view l : labels) {
    if (!out.empty()) out += ", ";
    out += l;
  }
  return out;
}

std::string VerbAnalysis(conjugator::Tense tense, const conjugator::ConjugationOptions& o, std::size_t person) {
  std::string out(conjugator::TenseName(tense));
  if (o.Negative) out += ", negative";
  if (o.Ability) out += ", ability";
  if (o.Question) out += ", question";
  switch (conjugator::CompoundOf(o)) {
    case conjugator::CompoundDi: out += ", compound -di"; break;
    case conjugator::CompoundMis: out += ", compound -mi\xFE"; break;
    case conjugator::CompoundSe: out += ", compound -se"; break;
    case conjugator::CompoundNone: break;
  }
  out += ", ";
  out += kPersons[person];
  return out;
}

// Walks the endings of a noun in their order (plural, possessive, case, ki, copula),
// following only the paths whose letters still agree with the word.
class NounWalk {
 public:
  NounWalk(std::string_view folded, std::string_view skeleton, std::size_t stem_size, bool vowel_next, bool front)
      : folded_(folded), skeleton_(skeleton), stem_size_(stem_size), vowel_next_(vowel_next), front_(front) {}

  void From(const std::string& stem) { Plural(stem); }

  // A compound noun: the plural, then the possessive of the third person it ended in
  // (havaalanları), then what follows that possessive.
  void FromCompound(const std::string& stem) {
    std::string t = stem + Spell(stem, kPlural.after_consonant);
    labels_.push_back(kPlural.label);
    t += Spell(t, "4");
    if (Follow(t)) Case(t, true);
    labels_.pop_back();
  }

  bool found = false;
  bool same_letters = false;
  int weight = 0;
  std::string analysis;

 private:
  // Whether `text` can still grow into the word; records a reading when it is the word.
  bool Follow(const std::string& text, int extra_weight = 0) {
    if (text.size() > skeleton_.size()) return false;
    if (vowel_next_ && text.size() > stem_size_ && !IsTurkishVowel(text[stem_size_])) return false;
    if (TurkishSkeleton(text) != skeleton_.substr(0, text.size())) return false;
    if (text.size() == skeleton_.size() && text.size() > stem_size_) {
      const bool same = text == folded_;
      const int w = 2 * static_cast<int>(labels_.size()) + extra_weight + copula_weight_;
      if (!found || (same && !same_letters) || (same == same_letters && w < weight)) {
        found = true;
        same_letters = same;
        weight = w;
        analysis = Join(labels_);
      }
    }
    return true;
  }

  void Plural(const std::string& stem) {
    Possessive(stem, false);
    const std::string t = stem + Spell(stem, kPlural);
    labels_.push_back(kPlural.label);
    if (Follow(t)) Possessive(t, true);
    labels_.pop_back();
  }

  void Possessive(const std::string& text, bool plural) {
    Case(text, false);
    for (std::size_t i = 0; i < kPossessives.size(); ++i) {
      if (plural && i == kThirdPersonPluralPossessive) continue;  // evleri: the plural and "o"
      const std::string t = text + Spell(text, kPossessives[i]);
      labels_.push_back(kPossessives[i].label);
      if (Follow(t)) Case(t, i == kThirdPersonPossessive || i == kThirdPersonPluralPossessive);
      labels_.pop_back();
    }
  }

  void Case(const std::string& text, bool after_third_person) {
    Copula(text);
    const auto& cases = after_third_person ? kCasesAfterThirdPerson : kCases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const std::string t = text + Spell(text, cases[i]);
      labels_.push_back(cases[i].label);
      if (Follow(t)) {
        if (i == Locative || i == Genitive) Relative(t);
        if (i == Locative || i == Ablative || i == Genitive) Copula(t);
      }
      labels_.pop_back();
    }
  }

  // "ki" makes a noun of its own (evdeki, evdekiler, evdekini).
  void Relative(const std::string& text) {
    const std::string t = text + Spell(text, kRelative);
    labels_.push_back(kRelative.label);
    if (Follow(t)) {
      Case(t, true);
      const std::string plural = t + Spell(t, kPlural);
      labels_.push_back(kPlural.label);
      if (Follow(plural)) Case(plural, false);
      labels_.pop_back();
    }
    labels_.pop_back();
  }

  // The copula makes a sentence of the noun ("evdeyim"); a reading through it weighs more.
  void Copula(const std::string& text) {
    copula_weight_ = 4;
    for (const CopulaTense& tense : kCopulas) {
      const std::string base = text + Spell(text, tense.base);
      for (std::size_t p = 0; p < tense.persons.size(); ++p) {
        const std::string t = base + Spell(base, tense.persons[p]);
        labels_.push_back(tense.base.label);
        labels_.push_back(kPersons[p]);
        Follow(t, -2);  // the person is part of the copula, not an ending of its own
        labels_.pop_back();
        labels_.pop_back();
      }
    }
    copula_weight_ = 0;
  }

  // The ending after `text`, with the front vowels of a loan right after its stem.
  std::string Spell(const std::string& text, const Ending& e) const { return suggest::Spell(text, e, Harmony(text)); }
  std::string Spell(const std::string& text, std::string_view pattern) const {
    return suggest::Spell(text, pattern, Harmony(text));
  }
  std::string Harmony(const std::string& text) const {
    if (!front_ || text.size() != stem_size_) return text;
    std::string h = text;
    for (std::size_t i = text.size(); i-- > 0;) {
      if (IsTurkishVowel(text[i])) {
        h += Fronted(text[i]);
        break;
      }
    }
    return h;
  }

  std::string_view folded_, skeleton_;
  std::size_t stem_size_;
  bool vowel_next_;
  bool front_;
  int copula_weight_ = 0;
  std::vector<std::string_view> labels_;
};

}  // namespace

TurkishForms::TurkishForms(std::vector<std::string> folded_headwords) : headwords_(std::move(folded_headwords)) {
  for (std::uint32_t i = 0; i < headwords_.size(); ++i) {
    const std::string& word = headwords_[i];
    if (word.empty() || word.find(' ') != std::string::npos) continue;
    noun_stems_[TurkishSkeleton(word)].push_back({i, StemShape::Plain, word});
    for (const ShapedStem& s : NounShapes(word))
      noun_stems_[TurkishSkeleton(s.stem)].push_back({i, static_cast<StemShape>(s.shape), s.stem});
    if (IsInfinitive(word) && !conjugator::IsNotAVerb(word)) {
      for (const std::string& stem : VerbStems(word)) {
        auto& verbs = verb_stems_[TurkishSkeleton(stem)];
        if (std::find(verbs.begin(), verbs.end(), i) == verbs.end()) verbs.push_back(i);
      }
    }
  }
}

// A stem of another shape than the headword's weighs more; a compound's plural most, so
// that hayatları is the plural of hayat with a possessive before the compound hayati.
int TurkishForms::ShapeWeight(StemShape shape) {
  if (shape == StemShape::Plain) return 0;
  return shape == StemShape::CompoundPlural ? 3 : 1;
}

void TurkishForms::ReadNoun(const NounStem& stem, std::string_view folded, std::string_view skeleton,
                            std::vector<FormReading>& out) const {
  const bool compound = stem.shape == StemShape::CompoundPlural;
  NounWalk walk(folded, skeleton, stem.stem.size(), stem.shape != StemShape::Plain && !compound,
                TakesFrontEndings(headwords_[stem.headword]));
  if (compound)
    walk.FromCompound(stem.stem);
  else
    walk.From(stem.stem);
  if (!walk.found) return;
  out.push_back({stem.headword, walk.analysis, walk.weight + ShapeWeight(stem.shape), walk.same_letters, false});
}

std::shared_ptr<const TurkishForms::VerbForms> TurkishForms::FormsOf(std::uint32_t verb) const {
  {
    const std::lock_guard lock(kept_mutex_);
    if (auto it = kept_.find(verb); it != kept_.end()) return it->second;
  }
  static const auto kOptions = conjugator::AllOptionCombinations();
  auto forms = std::make_shared<VerbForms>();
  for (std::size_t t = 0; t < conjugator::kAllTenses.size(); ++t) {
    const conjugator::TenseSpeller spell = conjugator::SpellerOf(conjugator::kAllTenses[t]);
    for (std::size_t o = 0; o < kOptions.size(); ++o) {
      const conjugator::TenseForms lines = spell(headwords_[verb], kOptions[o]);
      if (lines.refused) continue;
      for (std::size_t p = 0; p < lines.lines.size(); ++p) {
        for (std::string& form : Spellings(conjugator::FormOf(lines.lines[p]))) {
          forms->push_back({std::move(form), static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(o),
                            static_cast<std::uint8_t>(p)});
        }
      }
    }
  }
  const std::lock_guard lock(kept_mutex_);
  if (kept_.size() >= kKeptVerbs) kept_.clear();
  kept_.emplace(verb, forms);
  return forms;
}

void TurkishForms::ReadVerb(std::uint32_t verb, std::string_view folded, std::string_view skeleton,
                            std::vector<FormReading>& out) const {
  static const auto kOptions = conjugator::AllOptionCombinations();
  const auto analysis = [](const VerbForm& f) {
    return VerbAnalysis(conjugator::kAllTenses[f.tense], kOptions[f.options], f.person);
  };
  const VerbForm* loose = nullptr;
  for (const VerbForm& f : *FormsOf(verb)) {
    if (f.form.size() != skeleton.size() || TurkishSkeleton(f.form) != skeleton) continue;
    if (f.form == folded) {
      out.push_back({verb, analysis(f), 2, true, false});
      return;
    }
    if (!loose) loose = &f;
  }
  if (loose) out.push_back({verb, analysis(*loose), 2, false, false});
}

std::vector<FormReading> TurkishForms::Read(std::string_view folded) const {
  std::vector<FormReading> readings;
  const std::string skeleton = TurkishSkeleton(folded);
  std::vector<std::uint32_t> verbs_seen;
  for (std::size_t n = 1; n <= skeleton.size(); ++n) {
    const std::string key = skeleton.substr(0, n);
    if (auto it = noun_stems_.find(key); it != noun_stems_.end()) {
      for (const NounStem& stem : it->second) {
        if (n == skeleton.size() && stem.shape == StemShape::Plain) continue;  // the headword itself
        ReadNoun(stem, folded, skeleton, readings);
      }
    }
    if (auto it = verb_stems_.find(key); it != verb_stems_.end()) {
      for (std::uint32_t verb : it->second) {
        if (std::find(verbs_seen.begin(), verbs_seen.end(), verb) != verbs_seen.end()) continue;
        verbs_seen.push_back(verb);
        if (TurkishSkeleton(headwords_[verb]) == skeleton) continue;
        ReadVerb(verb, folded, skeleton, readings);
      }
    }
  }
  // One reading per headword: the likeliest.
  std::stable_sort(readings.begin(), readings.end(), [](const FormReading& a, const FormReading& b) {
    if (a.same_letters != b.same_letters) return a.same_letters;
    return a.weight < b.weight;
  });
  std::vector<FormReading> out;
  for (FormReading& r : readings) {
    const bool seen =
        std::any_of(out.begin(), out.end(), [&](const FormReading& o) { return o.headword == r.headword; });
    if (!seen) out.push_back(std::move(r));
  }
  return out;
}

}  // namespace tarvelo::suggest
