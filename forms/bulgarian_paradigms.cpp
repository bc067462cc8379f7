/*
 * Builds the inflected forms of a Bulgarian headword, all text in Windows-1251 through the `_bg`
 * literals, each form paired with an English label such as "present 1sg" or "plural definite".
 * BulgarianParadigm asks BulgarianKindOf whether the headword is a noun, an adjective, a verb or
 * none of these, then hands it to the matching builder. BulgarianKindOf uses word lists, endings
 * and the Turkish translation. Verbs are first looked up as an irregular root with an allowed
 * prefix; otherwise RegularVerb derives a set of stems, RegularVerbForms spells them out, and a
 * reflexive clitic is added last. The lookups passed in may be empty callables, and each use
 * checks for that first.
 */
#include "forms/bulgarian_paradigms.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "conjugator/text_literals.h"
#include "dictionary/folding.h"

namespace tarvelo::forms {

using conjugator::operator""_bg;
using conjugator::operator""_tr;

namespace {

// Every six-entry table of persons (present, aorist, imperfect and the irregular rows) is indexed
// in this order, so index i of a table always gets label i.
constexpr std::array<std::string_view, 6> kPersons = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};

// Counts vowel bytes as syllables, e.g. "дете" has 2. Several rules only apply from two or three
// syllables up.
int Syllables(std::string_view w) { return static_cast<int>(std::count_if(w.begin(), w.end(), IsBulgarianVowel)); }
// Drops `n` bytes from the end, clamped so that cutting more than the word leaves "" rather than
// underflowing: Cut("ab", 5) is "".
std::string Cut(std::string_view w, std::size_t n) {
  return std::string(w.substr(0, w.size() - std::min(n, w.size())));
}
// The byte `from_end` places before the end, or 0 when the word is too short. Is() treats 0 as no
// letter, so the rules built on it fail quietly on short words.
char Last(std::string_view w, std::size_t from_end = 0) { return w.size() > from_end ? w[w.size() - 1 - from_end] : 0; }
// The word must be strictly longer than the ending, so the ending on its own does not count:
// EndsIn("ен", "ен") is false, while EndsIn("силен", "ен") is true.
bool EndsIn(std::string_view w, std::string_view e) { return w.size() > e.size() && w.ends_with(e); }
// Membership of one byte in a set of letters. The c != 0 test keeps the missing-letter value of
// Last() from ever matching.
bool Is(char c, std::string_view letters) { return c != 0 && letters.find(c) != std::string_view::npos; }

constexpr char kHard = '\xFA';   // ъ
constexpr char kE = '\xE5';      // е
constexpr char kYa = '\xFF';     // я
constexpr char kI = '\xE8';      // и
constexpr char kShort = '\xE9';  // й

const std::string_view kHushing = "жчшщ"_bg;  // after them а, not я

// Shorthand used for every entry of a WordForms; both strings are moved into the WordForm.
WordForm Form(std::string label, std::string text) { return {std::move(label), std::move(text)}; }

// Whole-word linear search over one of the constant lists. The lists are short, and each call does
// at most a few such searches.
template <typename List>
bool Listed(const List& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The first row of a table whose `word` field equals the word, or nullptr. Any table with a `word`
// member works with it, e.g. kNounPlurals, kVocatives or kAdjectiveStems.
template <typename Table>
auto Find(const Table& table, std::string_view word) -> const typename Table::value_type* {
  for (const auto& row : table) {
    if (row.word == word) return &row;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------
// Nouns.

struct NounPlural {
  // The headword exactly as listed; the comparison is whole-word, so prefixed or compound nouns
  // are not matched.
  std::string_view word;
  // The indefinite plural. BulgarianNounForms derives the definite plural from it with
  // DefinitePlural, so only this one form is stored.
  std::string_view plural;
};
// Plurals no ending rule gives: the irregular ones, the -ове of words of more syllables and
// the -и/-е/-а/-я of words of one, я that turns into е, the fleeting vowel where it is not
// the rule, and neuters in -ета, -еса, -ена.
constexpr std::array kNounPlurals = {
    NounPlural{"дете"_bg, "деца"_bg},        NounPlural{"човек"_bg, "хора"_bg},
    NounPlural{"око"_bg, "очи"_bg},          NounPlural{"ухо"_bg, "уши"_bg},
    NounPlural{"ръка"_bg, "ръце"_bg},        NounPlural{"брат"_bg, "братя"_bg},
    NounPlural{"крак"_bg, "крака"_bg},       NounPlural{"рог"_bg, "рога"_bg},
    NounPlural{"мъж"_bg, "мъже"_bg},         NounPlural{"кон"_bg, "коне"_bg},
    NounPlural{"ден"_bg, "дни"_bg},          NounPlural{"път"_bg, "пътища"_bg},
    NounPlural{"гост"_bg, "гости"_bg},       NounPlural{"зъб"_bg, "зъби"_bg},
    NounPlural{"сън"_bg, "сънища"_bg},       NounPlural{"край"_bg, "краища"_bg},
    NounPlural{"цвят"_bg, "цветове"_bg},     NounPlural{"лист"_bg, "листа"_bg},
    NounPlural{"цар"_bg, "царе"_bg},         NounPlural{"господин"_bg, "господа"_bg},
    NounPlural{"българин"_bg, "българи"_bg}, NounPlural{"турчин"_bg, "турци"_bg},
    NounPlural{"бряг"_bg, "брегове"_bg},     NounPlural{"свят"_bg, "светове"_bg},
    NounPlural{"вятър"_bg, "ветрове"_bg},    NounPlural{"звяр"_bg, "зверове"_bg},
    NounPlural{"сняг"_bg, "снегове"_bg},     NounPlural{"небе"_bg, "небеса"_bg},
    NounPlural{"чудо"_bg, "чудеса"_bg},      NounPlural{"дърво"_bg, "дървета"_bg},
    NounPlural{"цвете"_bg, "цветя"_bg},      NounPlural{"място"_bg, "места"_bg},
    NounPlural{"тяло"_bg, "тела"_bg},        NounPlural{"рамо"_bg, "рамене"_bg},
    NounPlural{"коляно"_bg, "колене"_bg},    NounPlural{"орел"_bg, "орли"_bg},
    NounPlural{"петел"_bg, "петли"_bg},      NounPlural{"котел"_bg, "котли"_bg},
    NounPlural{"център"_bg, "центрове"_bg},  NounPlural{"крал"_bg, "крале"_bg},
    NounPlural{"чичо"_bg, "чичовци"_bg},     NounPlural{"дядо"_bg, "дядовци"_bg},
    NounPlural{"баща"_bg, "бащи"_bg},        NounPlural{"юнак"_bg, "юнаци"_bg},
    NounPlural{"вълк"_bg, "вълци"_bg},       NounPlural{"бог"_bg, "богове"_bg},
    NounPlural{"внук"_bg, "внуци"_bg},       NounPlural{"пръст"_bg, "пръсти"_bg},
    NounPlural{"нокът"_bg, "нокти"_bg},      NounPlural{"лакът"_bg, "лакти"_bg},
    NounPlural{"огън"_bg, "огньове"_bg},     NounPlural{"камък"_bg, "камъни"_bg},
    NounPlural{"момък"_bg, "момци"_bg},      NounPlural{"кът"_bg, "кътове"_bg},
    NounPlural{"съсед"_bg, "съседи"_bg},     NounPlural{"клас"_bg, "класове"_bg},
    NounPlural{"час"_bg, "часове"_bg},
};

// Masculine nouns whose article is -ят/-я although they end in a hard consonant.
constexpr std::array kSoftMasculines = {
    "ден"_bg,      "кон"_bg,   "път"_bg,   "цар"_bg,    "зет"_bg,      "крал"_bg,  "огън"_bg,
    "лакът"_bg,    "нокът"_bg, "сън"_bg,   "лекар"_bg,  "аптекар"_bg,  "пекар"_bg, "рибар"_bg,
    "секретар"_bg, "писар"_bg, "овчар"_bg, "другар"_bg, "господар"_bg,
};

// Feminine nouns that end in a consonant (нощ, вечер), beside those in -ост and -ест.
constexpr std::array kFeminineConsonant = {
    "нощ"_bg,   "вечер"_bg,   "пролет"_bg,   "есен"_bg,     "кръв"_bg,    "любов"_bg,    "сол"_bg,     "смърт"_bg,
    "песен"_bg, "мисъл"_bg,   "вещ"_bg,      "част"_bg,     "власт"_bg,   "страст"_bg,   "пещ"_bg,     "помощ"_bg,
    "мощ"_bg,   "ръж"_bg,     "скръб"_bg,    "благодат"_bg, "памет"_bg,   "чест"_bg,     "прелест"_bg, "степ"_bg,
    "ос"_bg,    "вест"_bg,    "кост"_bg,     "повест"_bg,   "болест"_bg,  "напаст"_bg,   "шир"_bg,     "боязън"_bg,
    "вар"_bg,   "длан"_bg,    "жар"_bg,      "кал"_bg,      "лой"_bg,     "пепел"_bg,    "гордост"_bg, "възраст"_bg,
    "ерес"_bg,  "живопис"_bg, "завист"_bg,   "заповед"_bg,  "изповед"_bg, "ненавист"_bg, "област"_bg,  "площ"_bg,
    "плът"_bg,  "полунощ"_bg, "проповед"_bg, "пустош"_bg,   "реч"_bg,     "свещ"_bg,     "слуз"_bg,    "смес"_bg,
    "сплав"_bg, "стръв"_bg,   "сутрин"_bg,   "цел"_bg,      "челюст"_bg,  "мъст"_bg,     "захар"_bg,   "пот"_bg,
    "обич"_bg,
};

// A headword that has a vocative in use. BulgarianNounForms appends it as the last form after a
// whole-word match.
struct Vocative {
  // Matched by whole word against the headword.
  std::string_view word;
  // Shown as written; no rule derives it.
  std::string_view vocative;
};
// The vocative where it is in use: people addressed.
constexpr std::array kVocatives = {
    Vocative{"приятел"_bg, "приятелю"_bg},   Vocative{"учител"_bg, "учителю"_bg},
    Vocative{"другар"_bg, "другарю"_bg},     Vocative{"господин"_bg, "господине"_bg},
    Vocative{"човек"_bg, "човече"_bg},       Vocative{"брат"_bg, "брате"_bg},
    Vocative{"бог"_bg, "боже"_bg},           Vocative{"син"_bg, "сине"_bg},
    Vocative{"майка"_bg, "майко"_bg},        Vocative{"сестра"_bg, "сестро"_bg},
    Vocative{"баба"_bg, "бабо"_bg},          Vocative{"жена"_bg, "жено"_bg},
    Vocative{"лекар"_bg, "лекарю"_bg},       Vocative{"доктор"_bg, "докторе"_bg},
    Vocative{"цар"_bg, "царю"_bg},           Vocative{"госпожа"_bg, "госпожо"_bg},
    Vocative{"професор"_bg, "професоре"_bg}, Vocative{"съсед"_bg, "съседе"_bg},
    Vocative{"колега"_bg, "колего"_bg},      Vocative{"мама"_bg, "мамо"_bg},
    Vocative{"внук"_bg, "внуче"_bg},         Vocative{"старец"_bg, "старче"_bg},
    Vocative{"момък"_bg, "момко"_bg},        Vocative{"юнак"_bg, "юначе"_bg},
    Vocative{"леля"_bg, "лельо"_bg},         Vocative{"кум"_bg, "куме"_bg},
    Vocative{"господ"_bg, "господи"_bg},
};

// Neuter loans in -и of three syllables or more (the others in -и are plurals only).
constexpr std::array kNeuterInI = {"бикини"_bg, "колибри"_bg, "салами"_bg, "мартини"_bg, "такси"_bg,  "хоби"_bg,
                                   "жури"_bg,   "уиски"_bg,   "мини"_bg,   "алиби"_bg,   "сафари"_bg, "графити"_bg,
                                   "суши"_bg,   "киви"_bg,    "пони"_bg,   "конфети"_bg, "спагети"_bg};

// Neuters in -но of three syllables or more, which the adverbs' ending would hide.
constexpr std::array kNeuterInO = {"пиано"_bg, "казино"_bg, "кимоно"_bg, "домино"_bg, "вретено"_bg, "платно"_bg};

// Chooses which plural and article rules BulgarianNounForms applies.
enum class Gender { Masculine, Feminine, Neuter };

// The gender follows from the final letter, with word lists for the exceptions that letter cannot
// tell.
Gender GenderOf(std::string_view n) {
  const char last = Last(n);
  // чичо, дядо and баща end in a vowel but count as masculine. Because BulgarianNounForms only
  // uses the masculine rules for consonant-final nouns, these still take the vowel-final branch
  // there: plural from the table, article то or та by the final letter (чичото, бащата).
  if (Is(last, "ао"_bg) && Find(kNounPlurals, n) && (n == "чичо"_bg || n == "дядо"_bg || n == "баща"_bg))
    return Gender::Masculine;  // declined like a feminine, but counted as men
  // Final а or я: книга, земя.
  if (Is(last, "ая"_bg)) return Gender::Feminine;
  // Final о, е, и, у or ю: село, море, такси. The plural-only nouns in -и are handled before this
  // is ever asked.
  if (Is(last, "оеиую"_bg)) return Gender::Neuter;
  // Consonant-final feminines: -ост or -ест from two syllables up (радост, which is strictly
  // longer than the ending), or any word of the list (нощ, вечер).
  if (((EndsIn(n, "ост"_bg) || EndsIn(n, "ест"_bg)) && Syllables(n) >= 2) ||
      std::find(kFeminineConsonant.begin(), kFeminineConsonant.end(), n) != kFeminineConsonant.end())
    return Gender::Feminine;
  // Every remaining consonant-final word is masculine: град, учител.
  return Gender::Masculine;
}

// The plural of a masculine noun that ends in a consonant.
std::string MasculinePlural(std::string_view n) {
  // One-syllable nouns take -ове (град → градове); a final й becomes -еве instead. Irregular
  // one-syllable plurals are found in kNounPlurals before this is reached.
  if (Syllables(n) == 1) {
    if (Last(n) == kShort) return Cut(n, 1) + std::string("еве"_bg);  // бой → боеве
    return std::string(n) + std::string("ове"_bg);
  }
  // Three cases for -ец, decided by the letters before the е.
  if (EndsIn(n, "ец"_bg)) {
    // The letter just before the е of -ец.
    const char before = Last(n, 2);
    // A vowel there turns the е into й.
    if (IsBulgarianVowel(before)) return Cut(n, 2) + std::string("йци"_bg);  // австралиец → австралийци
    // A consonant two places before ц (a cluster, as in мъдрец) keeps the е and adds ци after
    // dropping ц.
    if (!IsBulgarianVowel(Last(n, 3))) return Cut(n, 1) + std::string("ци"_bg);  // мъдрец → мъдреци
    // Otherwise the е is fleeting and -ец becomes -ци.
    return Cut(n, 2) + std::string("ци"_bg);                            // американец → американци
  }
  // -анин and -янин lose the -ин: Cut 2 leaves гражданин → граждан, then + и.
  if (EndsIn(n, "анин"_bg) || EndsIn(n, "янин"_bg)) return Cut(n, 2) + std::string("и"_bg);  // гражданин → граждани
  // A final й is replaced by и.
  if (Last(n) == kShort) return Cut(n, 1) + std::string("и"_bg);  // герой → герои
  const char last = Last(n);
  // Starts as the word itself; only the fleeting-ъ endings change it.
  std::string stem(n);
  // The fleeting ъ: театър → театри, организъм → организми, ъгъл → ъгли.
  if (EndsIn(n, "тър"_bg) || EndsIn(n, "дър"_bg) || EndsIn(n, "зъм"_bg) || EndsIn(n, "гъл"_bg)) stem = Cut(n, 2) + last;
  // The к, г, х changes apply only when a vowel stands just before the final consonant, as in
  // ученик or диалог. The test looks at the word as written, so подарък (ъ before к) qualifies.
  // The change is then made on the stem.
  if (IsBulgarianVowel(Last(n, 1))) {
    if (last == "к"_bg[0]) return Cut(stem, 1) + std::string("ци"_bg);  // ученик → ученици, подарък → подаръци
    if (last == "г"_bg[0]) return Cut(stem, 1) + std::string("зи"_bg);  // диалог → диалози
    if (last == "х"_bg[0]) return Cut(stem, 1) + std::string("си"_bg);  // монах → монаси
  }
  // The plain plural: stem + и, e.g. театр + и → театри, стол → столи.
  return stem + std::string("и"_bg);
}

// The stem the article follows: организъм → организмът; the others as written.
std::string ArticleStem(std::string_view n) {
  // Only -зъм loses its ъ before the article (организъм → организмът). Everything else, театър
  // included, keeps the written form as the article stem.
  if (EndsIn(n, "зъм"_bg)) return Cut(n, 2) + "м"_bg.front();
  return std::string(n);
}

// Nouns in -ар of more syllables that are not people and keep the hard article.
constexpr std::array kHardAr = {"календар"_bg, "пазар"_bg,   "буквар"_bg,  "нектар"_bg,  "хектар"_bg,  "катар"_bg,
                                "кошмар"_bg,   "хангар"_bg,  "товар"_bg,   "басейн"_bg,  "самовар"_bg, "кантар"_bg,
                                "брезент"_bg,  "плакат"_bg,  "абажур"_bg,  "комар"_bg,   "пожар"_bg,   "удар"_bg,
                                "загар"_bg,    "радар"_bg,   "долар"_bg,   "бульвар"_bg, "семинар"_bg, "тротоар"_bg,
                                "будоар"_bg,   "санитар"_bg, "кулинар"_bg, "мемоар"_bg};

// Soft nouns take -ят/-я as their article. Any noun of two or more syllables in -ар counts, unless
// kHardAr lists it (библиотекар → библиотекарят, but пазар → пазарът). So do every noun in -й and
// in -тел (учител → учителят), and every word of kSoftMasculines (ден → денят). One-syllable nouns
// in -ар such as цар rely on that list.
bool SoftMasculine(std::string_view n) {
  if (EndsIn(n, "ар"_bg) && Syllables(n) >= 2 && !Listed(kHardAr, n)) return true;  // библиотекар, рицар
  return Last(n) == kShort || EndsIn(n, "тел"_bg) ||
         std::find(kSoftMasculines.begin(), kSoftMasculines.end(), n) != kSoftMasculines.end();
}

// The definite form of a plural: градове → градовете, книги → книгите, села → селата.
std::string DefinitePlural(std::string_view plural) {
  // Decides by the last letter of the plural, not by the gender of the noun.
  const char last = Last(plural);
  // Plurals in и or е add те: книги → книгите, мъже → мъжете.
  if (last == "и"_bg[0] || last == "е"_bg[0]) return std::string(plural) + std::string("те"_bg);
  // The definite article for plurals in а or я.
  return std::string(plural) + std::string("та"_bg);  // -а, -я
}

// The order of the tests matters. The special endings -ие, -ще, -це and -ме must be caught before
// the general rule for е, which would otherwise turn име into имета.
std::string NeuterPlural(std::string_view n) {
  // -ие keeps its и and the е becomes я.
  if (EndsIn(n, "ие"_bg)) return Cut(n, 1) + std::string("я"_bg);          // събрание → събрания
  if (EndsIn(n, "ще"_bg)) return Cut(n, 1) + std::string("а"_bg);          // училище → училища
  if (EndsIn(n, "це"_bg)) return Cut(n, 1) + std::string("а"_bg);          // сърце → сърца
  // -ме adds на to the whole word.
  if (EndsIn(n, "ме"_bg)) return std::string(n) + std::string("на"_bg);    // име → имена
  // Any other final е adds та.
  if (Last(n) == "е"_bg[0]) return std::string(n) + std::string("та"_bg);  // момче → момчета
  // Final о is replaced by а.
  if (Last(n) == "о"_bg[0]) return Cut(n, 1) + std::string("а"_bg);        // село → села
  // What is left are the neuters in и, у or ю, which add та.
  return std::string(n) + std::string("та"_bg);                            // такси → таксита
}

// ---------------------------------------------------------------------------------------
// Adjectives.

// Adjectives in -ен that keep their е (зелен → зелена) against the fleeting е of the
// suffix (силен → силна); participles in -ен keep it too (отворен → отворена).
constexpr std::array kKeepE = {
    "зелен"_bg,     "червен"_bg,      "студен"_bg,      "учен"_bg,        "свещен"_bg,  "солен"_bg,
    "печен"_bg,     "съвършен"_bg,    "блажен"_bg,      "мъжествен"_bg,   "уморен"_bg,  "отворен"_bg,
    "затворен"_bg,  "ранен"_bg,       "изгубен"_bg,     "влюбен"_bg,      "облечен"_bg, "сроден"_bg,
    "роден"_bg,     "смутен"_bg,      "спасен"_bg,      "смесен"_bg,      "заразен"_bg, "отделен"_bg,
    "определен"_bg, "разделен"_bg,    "вроден"_bg,      "изтощен"_bg,     "оживен"_bg,  "огромен"_bg,
    "възбуден"_bg,  "въоръжен"_bg,    "загрижен"_bg,    "извратен"_bg,    "изложен"_bg, "изморен"_bg,
    "обединен"_bg,  "неопределен"_bg, "обикновен"_bg,   "необикновен"_bg, "особен"_bg,  "безсмислен"_bg,
    "безветрен"_bg, "безболезнен"_bg, "инфрачервен"_bg,
};

// Stems that no ending rule gives. BulgarianAdjectiveForms takes both stems from here whenever the
// adjective is listed.
struct AdjectiveStems {
  // The masculine form, matched as a whole word.
  std::string_view word;
  // Also gives the neuter: бял → бяла, бяло.
  std::string_view feminine_stem;  // before -а, -о
  // Also gives the masculine definite forms: бел → бели, белият, белия.
  std::string_view plural_stem;    // before -и and the masculine -ият
};
// Stems no rule gives: я that becomes е before -и (бял → бели), the soft син.
constexpr std::array kAdjectiveStems = {
    AdjectiveStems{"бял"_bg, "бял"_bg, "бел"_bg},        AdjectiveStems{"цял"_bg, "цял"_bg, "цел"_bg},
    AdjectiveStems{"голям"_bg, "голям"_bg, "голем"_bg},  AdjectiveStems{"летен"_bg, "лятн"_bg, "летн"_bg},
    AdjectiveStems{"пресен"_bg, "прясн"_bg, "пресн"_bg}, AdjectiveStems{"смел"_bg, "смел"_bg, "смел"_bg},
    AdjectiveStems{"мъртъв"_bg, "мъртв"_bg, "мъртв"_bg}, AdjectiveStems{"болен"_bg, "болн"_bg, "болн"_bg},
};

// ---------------------------------------------------------------------------------------
// Verbs.

enum class Conjugation { First, Second, Third };
// O: the aorist is the stem + -ох (четох), and its 2sg and 3sg are the mutated stem + е (пече).
// Plain: the aorist base + х, with the bare base as 2sg and 3sg (писах, писа).
enum class Aorist { O, Plain };

// Filled in by RegularVerb and consumed only by RegularVerbForms. Each field holds a stem or base
// that one group of forms needs.
struct Verb {
  // Picks the present endings in RegularVerbForms.
  Conjugation conjugation;
  std::string stem;     // of the present: чет-, пиш-, пи-, живе-, говор-, чака-
  // Equal to `stem` for the second and third conjugations and for vowel stems. Only
  // first-conjugation consonant stems go through Mutated.
  std::string mutated;  // before е, и: печ- for пек-
  // How RegularVerbForms builds the six aorist forms from `aorist_base`.
  Aorist aorist;
  std::string aorist_base;                  // Plain: писа, пи, живя, говори, чака; O: the stem
  std::string imperfect_base;               // четя, пише, говоре, чака
  // Left empty for the verbs of kIntransitive; RegularVerbForms then adds no passive forms.
  std::optional<std::string> passive_base;  // четен, писан, пит, чакан (the masculine)
  std::string participle_base;              // чел, писал, могъл (the masculine)
  std::string participle_stem;              // before -а, -о: че-, писа-, мог-
  std::string participle_plural_stem;       // before -и: че-, писа-, живе-
  // Vowel stems and the third conjugation take -й/-йте; all other verbs take the mutated stem +
  // -и/-ете.
  std::string imperative_2sg, imperative_2pl;
};

// Verbs of the second conjugation whose aorist and imperfect end in -ях/-ах (вървях, стоях),
// and verbs of the first conjugation in ж/ч/ш of the second (държа, лежа).
constexpr std::array kStressedSecond = {
    "вървя"_bg,  "видя"_bg,  "седя"_bg,   "летя"_bg,  "търпя"_bg, "горя"_bg,  "кипя"_bg,  "трептя"_bg,
    "блестя"_bg, "шумя"_bg,  "стоя"_bg,   "боя"_bg,   "държа"_bg, "лежа"_bg,  "мълча"_bg, "тежа"_bg,
    "вися"_bg,   "звъня"_bg, "скърбя"_bg, "въртя"_bg, "пищя"_bg,  "крещя"_bg, "дължа"_bg,
};
// Verbs of the second conjugation stressed on the ending, whose imperfect has -ях where
// the others have -ех (обяснях beside говорех); spelling does not tell them apart.
constexpr std::array kImperfectYa = {
    "безпокоя"_bg, "благословя"_bg, "боготворя"_bg,  "броя"_bg,     "валя"_bg,       "веселя"_bg,   "взривя"_bg,
    "виня"_bg,     "впечатля"_bg,   "възстановя"_bg, "гася"_bg,     "даря"_bg,       "деля"_bg,     "доверя"_bg,
    "доя"_bg,      "задоволя"_bg,   "заловя"_bg,     "зачервя"_bg,  "защитя"_bg,     "извиня"_bg,   "изгася"_bg,
    "изясня"_bg,   "кървя"_bg,      "мърся"_bg,      "навестя"_bg,  "намаля"_bg,     "нараня"_bg,   "наредя"_bg,
    "обвиня"_bg,   "обявя"_bg,      "обясня"_bg,     "определя"_bg, "освободя"_bg,   "осигуря"_bg,  "отделя"_bg,
    "отменя"_bg,   "отмъстя"_bg,    "отстраня"_bg,   "платя"_bg,    "победя"_bg,     "подаря"_bg,   "подкрепя"_bg,
    "позволя"_bg,  "поздравя"_bg,   "полудя"_bg,     "построя"_bg,  "потвърдя"_bg,   "потя"_bg,     "появя"_bg,
    "преброя"_bg,  "предупредя"_bg, "прекратя"_bg,   "приземя"_bg,  "присъединя"_bg, "притесня"_bg, "причиня"_bg,
    "проваля"_bg,  "проверя"_bg,    "променя"_bg,    "проследя"_bg, "простя"_bg,     "разваля"_bg,  "разделя"_bg,
    "родя"_bg,     "роя"_bg,        "сваля"_bg,      "следя"_bg,    "сменя"_bg,      "спася"_bg,    "спестя"_bg,
    "споделя"_bg,  "сравня"_bg,     "строя"_bg,      "съглася"_bg,  "съобщя"_bg,     "твърдя"_bg,   "топя"_bg,
    "убедя"_bg,    "уведомя"_bg,    "уверя"_bg,      "уволня"_bg,   "уредя"_bg,      "успокоя"_bg,  "установя"_bg};

// Verbs in ж, ч, ш + а of the first conjugation (пиша, пишеш), with their prefixed verbs
// (напиша, покажа); the others are of the second (уча, учиш; включа, включиш).
constexpr std::array kFirstInHushing = {"пиша"_bg, "кажа"_bg,  "плача"_bg, "режа"_bg,  "лъжа"_bg,
                                        "мажа"_bg, "вържа"_bg, "чеша"_bg,  "тъпча"_bg, "мириша"_bg,
                                        "пъша"_bg, "дъвча"_bg, "лижа"_bg,  "смуча"_bg};
// Verbs of the first conjugation in -я after a consonant (къпя, къпеш), with prefixes.
constexpr std::array kFirstInYa = {"къпя"_bg, "хапя"_bg, "сипя"_bg, "кълня"_bg, "трепя"_bg};

// Whether the verb is one of `roots` or a prefixed one of them.
template <typename List>
bool EndsInOneOf(const List& roots, std::string_view v) {
  // A suffix test, so a prefixed verb counts as its root: "напиша" ends with "пиша". Any other
  // verb that happens to end the same way counts as well.
  return std::any_of(roots.begin(), roots.end(), [&](std::string_view r) { return v.ends_with(r); });
}

// Verbs without a past passive participle: those that take no object.
constexpr std::array kIntransitive = {
    "ходя"_bg, "вървя"_bg, "спя"_bg, "седя"_bg, "лежа"_bg, "стоя"_bg, "живея"_bg, "бягам"_bg, "тичам"_bg, "летя"_bg,
    "плувам"_bg, "умра"_bg, "умирам"_bg, "падна"_bg, "падам"_bg, "остана"_bg, "оставам"_bg, "стана"_bg, "ставам"_bg,
    "горя"_bg, "кипя"_bg, "мълча"_bg, "плача"_bg, "пътувам"_bg, "танцувам"_bg, "работя"_bg, "блестя"_bg, "шумя"_bg,
    "трептя"_bg, "тежа"_bg, "вися"_bg, "растa"_bg, "раста"_bg, "спортувам"_bg, "почивам"_bg, "спирам"_bg, "сядам"_bg,
    "идвам"_bg, "отивам"_bg, "влизам"_bg, "излизам"_bg, "пристигам"_bg, "заминавам"_bg, "тръгвам"_bg, "тръгна"_bg,
    "скачам"_bg, "треперя"_bg, "звъня"_bg, "скърбя"_bg, "мириша"_bg, "съществувам"_bg, "присъствам"_bg, "отсъствам"_bg,
    "страдам"_bg, "плавам"_bg, "пълзя"_bg, "бързам"_bg, "закъснявам"_bg, "закъснея"_bg, "кихам"_bg, "кашлям"_bg,
    "хъркам"_bg, "зевам"_bg, "въздишам"_bg, "викам"_bg, "крещя"_bg, "лая"_bg, "мяукам"_bg, "цъфтя"_bg, "старея"_bg,
    "зрея"_bg, "вали"_bg, "валя"_bg, "гърмя"_bg, "духам"_bg, "сияя"_bg, "тлея"_bg,
    // Found by the spelling check: verbs whose passive participle is not in use.
    "благославям"_bg, "вечерям"_bg, "внасям"_bg, "договарям"_bg, "дължа"_bg, "залавям"_bg, "заплача"_bg, "запозная"_bg,
    "застрелям"_bg, "затварям"_bg, "изгарям"_bg, "лея"_bg, "обикалям"_bg, "отварям"_bg, "отговарям"_bg, "отнасям"_bg,
    "отравям"_bg, "пея"_bg, "плюя"_bg, "повтарям"_bg, "позвъня"_bg, "позная"_bg, "понасям"_bg, "потапям"_bg,
    "пренасям"_bg, "принадлежа"_bg, "продължа"_bg, "произнасям"_bg, "прострелям"_bg, "разговарям"_bg, "скланям"_bg,
    "смуча"_bg, "стрелям"_bg, "трая"_bg, "търкалям"_bg, "удрям"_bg, "успея"_bg};

// Back from the palatalised consonant of the present to the one of the aorist: пиш → пис,
// каж → каз, плач → плак.
std::string Depalatalised(std::string_view stem) {
  // Only the final byte changes. ш → с, ж → з and ч → к give the Plain aorist its consonant back
  // (пиш → писа). Every other letter and an empty stem pass unchanged.
  std::string out(stem);
  if (out.empty()) return out;
  char& c = out.back();
  if (c == "ш"_bg[0])
    c = "с"_bg[0];
  else if (c == "ж"_bg[0])
    c = "з"_bg[0];
  else if (c == "ч"_bg[0])
    c = "к"_bg[0];
  return out;
}

// к, г, х before е and и: пек → печ, мог → мож, вършех.
std::string Mutated(std::string_view stem) {
  // Changes only the final к, г or х, into ч, ж or ш (пек → печ). The mutated stem is used before
  // the endings in е and и.
  std::string out(stem);
  if (out.empty()) return out;
  char& c = out.back();
  if (c == "к"_bg[0])
    c = "ч"_bg[0];
  else if (c == "г"_bg[0])
    c = "ж"_bg[0];
  else if (c == "х"_bg[0])
    c = "ш"_bg[0];
  return out;
}

// Derives the stems of a regular verb from its first person singular. The result is empty when the
// word is shorter than 3 bytes, or when it ends in neither -ам/-ям nor -а/-я. RegularVerbForms
// then shows no forms for it.
std::optional<Verb> RegularVerb(std::string_view v) {
  // Fewer than 3 bytes leaves too little stem for any of the rules below.
  if (v.size() < 3) return std::nullopt;
  Verb out;
  const char last = Last(v);
  // The third conjugation: -ам, -ям (чакам, стрелям).
  if (last == "м"_bg[0]) {
    // The м must follow а or я. Any other -м verb is not regular; съм and ям are handled as
    // irregular roots before this is called.
    if (!Is(Last(v, 1), "ая"_bg)) return std::nullopt;
    // The present stem, which is the verb without its м: чакам → чака. Every form of this
    // conjugation is built from it.
    const std::string x = Cut(v, 1);
    out.conjugation = Conjugation::Third;
    out.stem = out.mutated = x;
    out.aorist = Aorist::Plain;
    out.aorist_base = out.imperfect_base = x;
    // Third-conjugation passives add н: чакан. The whole verb list may still reset this at the end
    // of the function.
    out.passive_base = x + std::string("н"_bg);
    out.participle_stem = out.participle_plural_stem = x + std::string("л"_bg);
    out.participle_base = out.participle_stem;
    // The 2sg imperative чакай and, below, the 2pl чакайте.
    out.imperative_2sg = x + std::string("й"_bg);
    out.imperative_2pl = x + std::string("йте"_bg);
    // A third-conjugation verb returns here, before any of the first- and second-conjugation rules
    // below.
    return out;
  }
  // Apart from the -м verbs, only verbs ending in а or я are handled.
  if (!Is(last, "ая"_bg)) return std::nullopt;
  // The present stem without the final vowel: чета → чет, живея → живе.
  const std::string stem = Cut(v, 1);
  const char before = Last(stem);
  // A stem ending in a vowel (пи, живе, сто) takes different aorist, passive and imperative rules.
  const bool vowel_stem = IsBulgarianVowel(before);
  // Which conjugation the verb belongs to, decided by three rules.
  bool second;
  if (vowel_stem)
    second = before == "о"_bg[0];  // стоя, броя; пия, живея, чуя
  else if (last == kYa)
    second = !EndsInOneOf(kFirstInYa, v);  // говоря, вървя, правя
  else
    second = Is(before, kHushing) && !EndsInOneOf(kFirstInHushing, v);  // уча, държа; пиша, чета
  // A suffix test, so prefixed forms of the listed verbs count too. It only matters for
  // second-conjugation verbs.
  const bool stressed = EndsInOneOf(kStressedSecond, v);
  // From here on only the first and second conjugations occur.
  out.conjugation = second ? Conjugation::Second : Conjugation::First;
  out.stem = stem;
  // Only first-conjugation consonant stems change, e.g. пека → печ and мога-like stems;
  // second-conjugation and vowel stems keep their present stem.
  out.mutated = second || vowel_stem ? stem : Mutated(stem);
  // The stem ends in ж, ч, ш or щ and the verb in а. This chooses а over я in the stressed
  // second-conjugation aorist: държа → държах, but съобщя (in я) keeps я.
  const bool hushing = Is(Last(out.mutated), kHushing) && last != kYa;  // държа, but съобщя
  // The branches below are tried in order, and the first that fits sets the aorist, imperfect and
  // passive bases. EndsIn is strict, so the verb must be longer than "на".
  if (!second && !vowel_stem && EndsIn(v, "на"_bg)) {
    // Perfective -на: бутна → бутнах, бутнал, бутнат.
    out.aorist = Aorist::Plain;
    // The whole verb is the aorist base: бутна → бутнах, бутна.
    out.aorist_base = std::string(v);
    // Imperfect base бутне → бутнех, бутнеше.
    out.imperfect_base = stem + std::string("е"_bg);
    // Passive бутнат.
    out.passive_base = std::string(v) + std::string("т"_bg);
  } else if (!second && !vowel_stem &&
             (Is(before, "тдкг"_bg) || EndsInOneOf(std::array{"неса"_bg, "треса"_bg, "паса"_bg}, v)) &&
             v != "тъка"_bg) {
    // чета → четох, чете; пека → пекох, пече; донеса → донесох.
    out.aorist = Aorist::O;
    // The O aorist is built on the unchanged stem: чет → четох, пек → пекох.
    out.aorist_base = stem;
    // Imperfect base: mutated stem + я, or + а after a hushing consonant. So чета → четя (четях)
    // and пека → печа (печах).
    out.imperfect_base = out.mutated + std::string(Is(Last(out.mutated), kHushing) ? "а"_bg : "я"_bg);
    // Passive from the mutated stem: четен, печен.
    out.passive_base = out.mutated + std::string("ен"_bg);
  } else if (!second && !vowel_stem && before == "р"_bg[0] && !IsBulgarianVowel(Last(stem, 1))) {
    // спра → спрях, спрял, спрели; умра → умрях.
    out.aorist = Aorist::Plain;
    // спр + я → спрях, спря.
    out.aorist_base = stem + std::string("я"_bg);
    // Imperfect base спре → спрех.
    out.imperfect_base = stem + std::string("е"_bg);
    // Passive спрян.
    out.passive_base = out.aorist_base + std::string("н"_bg);
  } else if (!second && !vowel_stem) {
    // пиша → писах, кажа → казах, плача → плаках; зова → зовах, гриза → гризах.
    out.aorist = Aorist::Plain;
    // The aorist restores the original consonant: пиш → пис + а → писах.
    out.aorist_base = Depalatalised(stem) + std::string("а"_bg);
    // Imperfect base from the present stem: пише → пишех.
    out.imperfect_base = stem + std::string("е"_bg);
    // Passive писан, казан.
    out.passive_base = out.aorist_base + std::string("н"_bg);
  } else if (!second) {
    // пия → пих, пит; живея → живях; чуя → чух, чут.
    out.aorist = Aorist::Plain;
    // живея → живях; трая → траях.
    out.aorist_base = before == kE                      ? Cut(stem, 1) + std::string("я"_bg)
                      : v == "трая"_bg || v == "лая"_bg ? stem + std::string("я"_bg)
                                                        : stem;
    // Imperfect base: пие → пиех, живее → живеех.
    out.imperfect_base = stem + std::string("е"_bg);
    // Stems in и or у add т (пит, чут). Other vowel stems add н to the aorist base, e.g. живян.
    if (Is(before, "иу"_bg))
      out.passive_base = stem + std::string("т"_bg);
    else
      out.passive_base = out.aorist_base + std::string("н"_bg);
  } else if (stressed) {
    // вървя → вървях, вървях; държа → държах; стоя → стоях.
    out.aorist = Aorist::Plain;
    // The stem + я, or + а after a hushing consonant: вървя, стоя, държа.
    out.aorist_base = stem + std::string(hushing ? "а"_bg : "я"_bg);
    // In this group the imperfect equals the aorist: вървях for both.
    out.imperfect_base = out.aorist_base;
    // Passive вървян, държан; intransitive verbs lose it at the end of the function.
    out.passive_base = out.aorist_base + std::string("н"_bg);
  } else {
    // говоря → говорих, говорех, говорен; обясня → обясних, обяснях.
    out.aorist = Aorist::Plain;
    // говор + и → говорих, говори.
    out.aorist_base = stem + std::string("и"_bg);
    // Only the verbs of kImperfectYa, matched as whole words, take я: обясня → обяснях. Every
    // other verb takes е: говоря → говорех.
    out.imperfect_base = stem + std::string(Listed(kImperfectYa, v) ? "я"_bg : "е"_bg);
    // Passive говорен, обяснен.
    out.passive_base = stem + std::string("ен"_bg);
  }
  // The past active participle: from the aorist (чел, пекъл, писал, живял/живели).
  if (out.aorist == Aorist::O) {
    // A stem in т or д loses that consonant: чет → чел, чела. Other stems keep it: пек → пекл, so
    // that the feminine is пекла.
    if (Is(before, "тд"_bg))
      out.participle_stem = Cut(stem, 1) + std::string("л"_bg);
    else
      out.participle_stem = stem + std::string("л"_bg);
    // The masculine inserts ъ when the stem keeps its consonant (пекъл); after т/д it is the same
    // as the stem (чел).
    out.participle_base = Is(before, "тд"_bg) ? out.participle_stem : stem + std::string("ъл"_bg);
    // No я → е change is needed for these plurals: чели, пекли.
    out.participle_plural_stem = out.participle_stem;
  } else {
    // Plain aorists add л to the base: писал, говорил, вървял.
    out.participle_base = out.participle_stem = out.aorist_base + std::string("л"_bg);
    out.participle_plural_stem = out.participle_stem;
    // The я that is an е of the stem turns back before -и: живял → живели, вървял → вървели.
    const std::string& b = out.aorist_base;
    // A base ending in я after a consonant turns я into е before the plural: живя → живел + и →
    // живели. A base ending in я after a vowel keeps it: стоя → стояли.
    if (Last(b) == kYa && b.size() >= 2 && !IsBulgarianVowel(b[b.size() - 2]))
      out.participle_plural_stem = Cut(b, 1) + std::string("ел"_bg);
  }
  // Vowel stems: пий, пийте, стой, стойте.
  if (vowel_stem) {
    out.imperative_2sg = stem + std::string("й"_bg);
    out.imperative_2pl = stem + std::string("йте"_bg);
  } else {
    // Consonant stems use the mutated stem: чети, пиши, печи; the 2pl adds ете.
    out.imperative_2sg = out.mutated + std::string("и"_bg);
    out.imperative_2pl = out.mutated + std::string("ете"_bg);
  }
  // Only whole-word matches count. A prefixed verb that is not listed keeps its passive.
  if (Listed(kIntransitive, v)) out.passive_base.reset();
  return out;
}

// The forms of an irregular verb, spelled out: the root's forms, to which a prefix may come.
struct IrregularVerb {
  // The root as the dictionary spells it. IrregularVerbForms finds it as the end of the headword
  // and treats what comes before as a prefix.
  std::string_view word;
  // Each array holds six forms in kPersons order. An empty aorist array means the verb has no
  // aorist, and IrregularVerbForms checks only its first entry for that.
  std::array<std::string_view, 6> present, aorist, imperfect;
  std::string_view imperative_2sg, imperative_2pl;  // empty: none
  // Four forms in the order masculine, feminine, neuter, plural, which IrregularVerbForms pairs
  // with its gender labels.
  std::array<std::string_view, 4> participle;
  std::array<std::string_view, 4> passive;  // empty: none
};
// Every form is spelled in full because no rule below derives them. A prefix found in the headword
// is put in front of each one, e.g. продам → продадох.
const std::array kIrregularVerbs = {
    IrregularVerb{"съм"_bg,
                  {"съм"_bg, "си"_bg, "е"_bg, "сме"_bg, "сте"_bg, "са"_bg},
                  {"бях"_bg, "беше"_bg, "беше"_bg, "бяхме"_bg, "бяхте"_bg, "бяха"_bg},
                  {"бях"_bg, "беше"_bg, "беше"_bg, "бяхме"_bg, "бяхте"_bg, "бяха"_bg},
                  "бъди"_bg,
                  "бъдете"_bg,
                  {"бил"_bg, "била"_bg, "било"_bg, "били"_bg},
                  {}},
    IrregularVerb{"ям"_bg,
                  {"ям"_bg, "ядеш"_bg, "яде"_bg, "ядем"_bg, "ядете"_bg, "ядат"_bg},
                  {"ядох"_bg, "яде"_bg, "яде"_bg, "ядохме"_bg, "ядохте"_bg, "ядоха"_bg},
                  {"ядях"_bg, "ядеше"_bg, "ядеше"_bg, "ядяхме"_bg, "ядяхте"_bg, "ядяха"_bg},
                  "яж"_bg,
                  "яжте"_bg,
                  {"ял"_bg, "яла"_bg, "яло"_bg, "яли"_bg},
                  {"яден"_bg, "ядена"_bg, "ядено"_bg, "ядени"_bg}},
    IrregularVerb{"дам"_bg,
                  {"дам"_bg, "дадеш"_bg, "даде"_bg, "дадем"_bg, "дадете"_bg, "дадат"_bg},
                  {"дадох"_bg, "даде"_bg, "даде"_bg, "дадохме"_bg, "дадохте"_bg, "дадоха"_bg},
                  {"дадях"_bg, "дадеше"_bg, "дадеше"_bg, "дадяхме"_bg, "дадяхте"_bg, "дадяха"_bg},
                  "дай"_bg,
                  "дайте"_bg,
                  {"дал"_bg, "дала"_bg, "дало"_bg, "дали"_bg},
                  {"даден"_bg, "дадена"_bg, "дадено"_bg, "дадени"_bg}},
    IrregularVerb{"мога"_bg,
                  {"мога"_bg, "можеш"_bg, "може"_bg, "можем"_bg, "можете"_bg, "могат"_bg},
                  {"можах"_bg, "можа"_bg, "можа"_bg, "можахме"_bg, "можахте"_bg, "можаха"_bg},
                  {"можех"_bg, "можеше"_bg, "можеше"_bg, "можехме"_bg, "можехте"_bg, "можеха"_bg},
                  ""_bg,
                  ""_bg,
                  {"могъл"_bg, "могла"_bg, "могло"_bg, "могли"_bg},
                  {}},
    IrregularVerb{"ида"_bg,
                  {"ида"_bg, "идеш"_bg, "иде"_bg, "идем"_bg, "идете"_bg, "идат"_bg},
                  {},
                  {"идех"_bg, "идеше"_bg, "идеше"_bg, "идехме"_bg, "идехте"_bg, "идеха"_bg},
                  "иди"_bg,
                  "идете"_bg,
                  {"ишъл"_bg, "ишла"_bg, "ишло"_bg, "ишли"_bg},
                  {}},
    IrregularVerb{"отида"_bg,
                  {"отида"_bg, "отидеш"_bg, "отиде"_bg, "отидем"_bg, "отидете"_bg, "отидат"_bg},
                  {"отидох"_bg, "отиде"_bg, "отиде"_bg, "отидохме"_bg, "отидохте"_bg, "отидоха"_bg},
                  {"отидех"_bg, "отидеше"_bg, "отидеше"_bg, "отидехме"_bg, "отидехте"_bg, "отидеха"_bg},
                  "отиди"_bg,
                  "отидете"_bg,
                  {"отишъл"_bg, "отишла"_bg, "отишло"_bg, "отишли"_bg},
                  {}},
    IrregularVerb{"дойда"_bg,
                  {"дойда"_bg, "дойдеш"_bg, "дойде"_bg, "дойдем"_bg, "дойдете"_bg, "дойдат"_bg},
                  {"дойдох"_bg, "дойде"_bg, "дойде"_bg, "дойдохме"_bg, "дойдохте"_bg, "дойдоха"_bg},
                  {"дойдех"_bg, "дойдеше"_bg, "дойдеше"_bg, "дойдехме"_bg, "дойдехте"_bg, "дойдеха"_bg},
                  "ела"_bg,
                  "елате"_bg,
                  {"дошъл"_bg, "дошла"_bg, "дошло"_bg, "дошли"_bg},
                  {}},
    IrregularVerb{"ляза"_bg,
                  {"ляза"_bg, "лезеш"_bg, "лезе"_bg, "лезем"_bg, "лезете"_bg, "лязат"_bg},
                  {"лязох"_bg, "лезе"_bg, "лезе"_bg, "лязохме"_bg, "лязохте"_bg, "лязоха"_bg},
                  {"лезех"_bg, "лезеше"_bg, "лезеше"_bg, "лезехме"_bg, "лезехте"_bg, "лезеха"_bg},
                  "лез"_bg,
                  "лезте"_bg,
                  {"лязъл"_bg, "лязла"_bg, "лязло"_bg, "лезли"_bg},
                  {}},
    IrregularVerb{
        "забележа"_bg,
        {"забележа"_bg, "забележиш"_bg, "забележи"_bg, "забележим"_bg, "забележите"_bg, "забележат"_bg},
        {"забелязах"_bg, "забеляза"_bg, "забеляза"_bg, "забелязахме"_bg, "забелязахте"_bg, "забелязаха"_bg},
        {"забележех"_bg, "забележеше"_bg, "забележеше"_bg, "забележехме"_bg, "забележехте"_bg, "забележеха"_bg},
        "забележи"_bg,
        "забележете"_bg,
        {"забелязал"_bg, "забелязала"_bg, "забелязало"_bg, "забелязали"_bg},
        {"забелязан"_bg, "забелязана"_bg, "забелязано"_bg, "забелязани"_bg}},
    IrregularVerb{"взема"_bg,
                  {"взема"_bg, "вземеш"_bg, "вземе"_bg, "вземем"_bg, "вземете"_bg, "вземат"_bg},
                  {"взех"_bg, "взе"_bg, "взе"_bg, "взехме"_bg, "взехте"_bg, "взеха"_bg},
                  {"вземах"_bg, "вземаше"_bg, "вземаше"_bg, "вземахме"_bg, "вземахте"_bg, "вземаха"_bg},
                  "вземи"_bg,
                  "вземете"_bg,
                  {"взел"_bg, "взела"_bg, "взело"_bg, "взели"_bg},
                  {"взет"_bg, "взета"_bg, "взето"_bg, "взети"_bg}},
    IrregularVerb{"бера"_bg,
                  {"бера"_bg, "береш"_bg, "бере"_bg, "берем"_bg, "берете"_bg, "берат"_bg},
                  {"брах"_bg, "бра"_bg, "бра"_bg, "брахме"_bg, "брахте"_bg, "браха"_bg},
                  {"берях"_bg, "береше"_bg, "береше"_bg, "беряхме"_bg, "беряхте"_bg, "беряха"_bg},
                  "бери"_bg,
                  "берете"_bg,
                  {"брал"_bg, "брала"_bg, "брало"_bg, "брали"_bg},
                  {"бран"_bg, "брана"_bg, "брано"_bg, "брани"_bg}},
    IrregularVerb{"видя"_bg,
                  {"видя"_bg, "видиш"_bg, "види"_bg, "видим"_bg, "видите"_bg, "видят"_bg},
                  {"видях"_bg, "видя"_bg, "видя"_bg, "видяхме"_bg, "видяхте"_bg, "видяха"_bg},
                  {"виждах"_bg, "виждаше"_bg, "виждаше"_bg, "виждахме"_bg, "виждахте"_bg, "виждаха"_bg},
                  "виж"_bg,
                  "вижте"_bg,
                  {"видял"_bg, "видяла"_bg, "видяло"_bg, "видели"_bg},
                  {"видян"_bg, "видяна"_bg, "видяно"_bg, "видени"_bg}},
    IrregularVerb{"режа"_bg,
                  {"режа"_bg, "режеш"_bg, "реже"_bg, "режем"_bg, "режете"_bg, "режат"_bg},
                  {"рязах"_bg, "ряза"_bg, "ряза"_bg, "рязахме"_bg, "рязахте"_bg, "рязаха"_bg},
                  {"режех"_bg, "режеше"_bg, "режеше"_bg, "режехме"_bg, "режехте"_bg, "режеха"_bg},
                  "режи"_bg,
                  "режете"_bg,
                  {"рязал"_bg, "рязала"_bg, "рязало"_bg, "рязали"_bg},
                  {"рязан"_bg, "рязана"_bg, "рязано"_bg, "рязани"_bg}},
    IrregularVerb{"лъжа"_bg,
                  {"лъжа"_bg, "лъжеш"_bg, "лъже"_bg, "лъжем"_bg, "лъжете"_bg, "лъжат"_bg},
                  {"лъгах"_bg, "лъга"_bg, "лъга"_bg, "лъгахме"_bg, "лъгахте"_bg, "лъгаха"_bg},
                  {"лъжех"_bg, "лъжеше"_bg, "лъжеше"_bg, "лъжехме"_bg, "лъжехте"_bg, "лъжеха"_bg},
                  "лъжи"_bg,
                  "лъжете"_bg,
                  {"лъгал"_bg, "лъгала"_bg, "лъгало"_bg, "лъгали"_bg},
                  {"лъган"_bg, "лъгана"_bg, "лъгано"_bg, "лъгани"_bg}},
    IrregularVerb{"спя"_bg,
                  {"спя"_bg, "спиш"_bg, "спи"_bg, "спим"_bg, "спите"_bg, "спят"_bg},
                  {"спах"_bg, "спа"_bg, "спа"_bg, "спахме"_bg, "спахте"_bg, "спаха"_bg},
                  {"спях"_bg, "спеше"_bg, "спеше"_bg, "спяхме"_bg, "спяхте"_bg, "спяха"_bg},
                  "спи"_bg,
                  "спете"_bg,
                  {"спал"_bg, "спала"_bg, "спало"_bg, "спали"_bg},
                  {}},
    IrregularVerb{"пера"_bg,
                  {"пера"_bg, "переш"_bg, "пере"_bg, "перем"_bg, "перете"_bg, "перат"_bg},
                  {"прах"_bg, "пра"_bg, "пра"_bg, "прахме"_bg, "прахте"_bg, "праха"_bg},
                  {"перях"_bg, "переше"_bg, "переше"_bg, "перяхме"_bg, "перяхте"_bg, "перяха"_bg},
                  "пери"_bg,
                  "перете"_bg,
                  {"прал"_bg, "прала"_bg, "прало"_bg, "прали"_bg},
                  {"пран"_bg, "прана"_bg, "прано"_bg, "прани"_bg}},
    IrregularVerb{"лека"_bg,
                  {"лека"_bg, "лечеш"_bg, "лече"_bg, "лечем"_bg, "лечете"_bg, "лекат"_bg},
                  {"лякох"_bg, "лече"_bg, "лече"_bg, "лякохме"_bg, "лякохте"_bg, "лякоха"_bg},
                  {"лечех"_bg, "лечеше"_bg, "лечеше"_bg, "лечехме"_bg, "лечехте"_bg, "лечеха"_bg},
                  "лечи"_bg,
                  "лечете"_bg,
                  {"лякъл"_bg, "лякла"_bg, "лякло"_bg, "лекли"_bg},
                  {"лечен"_bg, "лечена"_bg, "лечено"_bg, "лечени"_bg}},
    IrregularVerb{"знам"_bg,
                  {"знам"_bg, "знаеш"_bg, "знае"_bg, "знаем"_bg, "знаете"_bg, "знаят"_bg},
                  {},
                  {"знаех"_bg, "знаеше"_bg, "знаеше"_bg, "знаехме"_bg, "знаехте"_bg, "знаеха"_bg},
                  "знай"_bg,
                  "знайте"_bg,
                  {"знаел"_bg, "знаела"_bg, "знаело"_bg, "знаели"_bg},
                  {}},
    IrregularVerb{"зная"_bg,
                  {"зная"_bg, "знаеш"_bg, "знае"_bg, "знаем"_bg, "знаете"_bg, "знаят"_bg},
                  {},
                  {"знаех"_bg, "знаеше"_bg, "знаеше"_bg, "знаехме"_bg, "знаехте"_bg, "знаеха"_bg},
                  "знай"_bg,
                  "знайте"_bg,
                  {"знаел"_bg, "знаела"_bg, "знаело"_bg, "знаели"_bg},
                  {}},
    IrregularVerb{"бъда"_bg,
                  {"бъда"_bg, "бъдеш"_bg, "бъде"_bg, "бъдем"_bg, "бъдете"_bg, "бъдат"_bg},
                  {},
                  {"бъдех"_bg, "бъдеше"_bg, "бъдеше"_bg, "бъдехме"_bg, "бъдехте"_bg, "бъдеха"_bg},
                  "бъди"_bg,
                  "бъдете"_bg,
                  {"бил"_bg, "била"_bg, "било"_bg, "били"_bg},
                  {}},
};

// The prefixes an irregular root takes in the dictionary's verbs: изям, продам, предам.
constexpr std::array kPrefixes = {""_bg,    "из"_bg, "про"_bg, "пре"_bg, "пред"_bg, "раз"_bg, "по"_bg,
                                  "под"_bg, "за"_bg, "от"_bg,  "при"_bg, "до"_bg,   "на"_bg,  "въз"_bg,
                                  "с"_bg,   "у"_bg,  "съз"_bg, "съ"_bg,  "в"_bg,    "об"_bg,  "съб"_bg};

// The forms of a verb built on one of the irregular roots, or nothing. BulgarianVerbForms then
// falls back to RegularVerb.
std::optional<WordForms> IrregularVerbForms(std::string_view v) {
  // The longest root that fits: отида before ида.
  std::vector<const IrregularVerb*> fitting;
  for (const IrregularVerb& irr : kIrregularVerbs) {
    // Only the end of the word is compared here; whether the rest is an allowed prefix is checked
    // below.
    if (v.ends_with(irr.word)) fitting.push_back(&irr);
  }
  // Sorts longest root first. "отида" is then taken as the root отида with no prefix, rather than
  // as "от" + ида, which would lose its aorist. The sort is stable, so roots of equal length keep
  // table order.
  std::stable_sort(fitting.begin(), fitting.end(),
                   [](const IrregularVerb* a, const IrregularVerb* b) { return a->word.size() > b->word.size(); });
  for (const IrregularVerb* found : fitting) {
    const IrregularVerb& irr = *found;
    // What comes before the root; it is empty when the headword is the root itself.
    const std::string_view prefix = v.substr(0, v.size() - irr.word.size());
    // The prefix must be one of kPrefixes, which includes the empty one. Otherwise the next,
    // shorter root is tried.
    if (!Listed(kPrefixes, prefix)) continue;
    // These roots count only on their own. With a prefix they are skipped, so a word such as
    // позная goes on to a shorter root or, failing that, to the regular rules.
    if (!prefix.empty() && (irr.word == "съм"_bg || irr.word == "мога"_bg || irr.word == "отида"_bg ||
                            irr.word == "видя"_bg || irr.word == "знам"_bg || irr.word == "зная"_bg))
      continue;
    // лека and ляза are used only with a prefix. The bare roots are skipped, so each irregular row
    // then serves only its prefixed verbs.
    if (prefix.empty() && (irr.word == "лека"_bg || irr.word == "ляза"_bg)) continue;  // влека, вляза
    // Put in front of every form below.
    const std::string p(prefix);
    WordForms out;
    // The present comes first, and the order of the blocks that follow is the order in which the
    // forms are shown.
    for (std::size_t i = 0; i < 6; ++i)
      out.push_back(Form("present " + std::string(kPersons[i]), p + std::string(irr.present[i])));
    // An empty first aorist marks a verb without an aorist, and none of its six aorist forms are
    // added.
    if (!irr.aorist[0].empty()) {  // ида, зная and бъда have none in use
      for (std::size_t i = 0; i < 6; ++i)
        out.push_back(Form("aorist " + std::string(kPersons[i]), p + std::string(irr.aorist[i])));
    }
    for (std::size_t i = 0; i < 6; ++i)
      out.push_back(Form("imperfect " + std::string(kPersons[i]), p + std::string(irr.imperfect[i])));
    // The future of съм is made of бъда: ще бъда, ще бъдеш.
    constexpr std::array<std::string_view, 6> kBuda = {"бъда"_bg,  "бъдеш"_bg,  "бъде"_bg,
                                                       "бъдем"_bg, "бъдете"_bg, "бъдат"_bg};
    // The future is "ще " + prefix + present. Only bare съм takes бъда instead, because 1310
    // rejects съм with a prefix.
    for (std::size_t i = 0; i < 6; ++i)
      out.push_back(Form("future " + std::string(kPersons[i]),
                         std::string("ще "_bg) + p + std::string(irr.word == "съм"_bg ? kBuda[i] : irr.present[i])));
    // An empty imperative marks a verb without one (мога); both imperative forms are then left
    // out.
    if (!irr.imperative_2sg.empty()) {
      out.push_back(Form("imperative 2sg", p + std::string(irr.imperative_2sg)));
      out.push_back(Form("imperative 2pl", p + std::string(irr.imperative_2pl)));
    }
    constexpr std::array<std::string_view, 4> kGenders = {"masculine", "feminine", "neuter", "plural"};
    for (std::size_t i = 0; i < 4; ++i)
      out.push_back(Form("past participle " + std::string(kGenders[i]), p + std::string(irr.participle[i])));
    // Like the aorist, an empty first entry means there is no passive participle.
    if (!irr.passive[0].empty()) {
      for (std::size_t i = 0; i < 4; ++i)
        out.push_back(Form("past passive participle " + std::string(kGenders[i]), p + std::string(irr.passive[i])));
    }
    // The first root, in the sorted order, with an acceptable prefix decides the forms; no further
    // roots are tried.
    return out;
  }
  // No root fits the word with an allowed prefix.
  return std::nullopt;
}

// Spells out every form from a Verb. `first_person` is the headword as written: it is present 1sg,
// and its last letter picks -ят or -ат for the 3pl.
WordForms RegularVerbForms(const Verb& v, std::string_view first_person) {
  WordForms out;
  // Kept apart from `out` because the future forms reuse it.
  std::array<std::string, 6> present;
  present[0] = std::string(first_person);
  // The present endings of each conjugation.
  switch (v.conjugation) {
    case Conjugation::First: {
      // The mutated stem precedes every е ending: пека → печеш, пече.
      const std::string& m = v.mutated;
      present[1] = m + std::string("еш"_bg);
      present[2] = m + std::string("е"_bg);
      present[3] = m + std::string("ем"_bg);
      present[4] = m + std::string("ете"_bg);
      // The 3pl keeps the unmutated stem: пекат, and -ят after я verbs such as къпя → къпят.
      present[5] = v.stem + std::string(Last(first_person) == kYa ? "ят"_bg : "ат"_bg);
      break;
    }
    case Conjugation::Second: {
      // For the second conjugation `mutated` equals `stem`: говориш, говори.
      const std::string& m = v.mutated;
      present[1] = m + std::string("иш"_bg);
      present[2] = m + std::string("и"_bg);
      present[3] = m + std::string("им"_bg);
      present[4] = m + std::string("ите"_bg);
      // говоря → говорят; държа → държат.
      present[5] = m + std::string(Last(first_person) == kYa ? "ят"_bg : "ат"_bg);
      break;
    }
    case Conjugation::Third: {
      // The third conjugation adds its endings to the stem, which already ends in а or я: чакаш,
      // чака, чакаме, чакате, чакат.
      const std::string& x = v.stem;
      present[1] = x + std::string("ш"_bg);
      present[2] = x;
      present[3] = x + std::string("ме"_bg);
      present[4] = x + std::string("те"_bg);
      present[5] = x + std::string("т"_bg);
      break;
    }
  }
  for (std::size_t i = 0; i < 6; ++i) out.push_back(Form("present " + std::string(kPersons[i]), present[i]));
  std::array<std::string, 6> aorist;
  // O aorist, e.g. чета: четох, чете, чете, четохме, четохте, четоха. With пека the middle forms
  // use the mutated stem: пече.
  if (v.aorist == Aorist::O) {
    const std::string& s = v.aorist_base;
    aorist = {s + std::string("ох"_bg),   v.mutated + std::string("е"_bg), v.mutated + std::string("е"_bg),
              s + std::string("охме"_bg), s + std::string("охте"_bg),      s + std::string("оха"_bg)};
  } else {
    // Plain aorist, e.g. писах, писа, писа, писахме, писахте, писаха.
    const std::string& b = v.aorist_base;
    aorist = {b + std::string("х"_bg), b, b, b + std::string("хме"_bg), b + std::string("хте"_bg),
              b + std::string("ха"_bg)};
  }
  for (std::size_t i = 0; i < 6; ++i) out.push_back(Form("aorist " + std::string(kPersons[i]), aorist[i]));
  // The imperfect base ends in я, а or е, or for the third conjugation in the stem's own а/я.
  const std::string& ib = v.imperfect_base;
  // The second and third persons have е where the others have я or а (четях, четеше).
  const std::string middle =
      v.conjugation == Conjugation::Third ? ib + std::string("ше"_bg) : Cut(ib, 1) + std::string("еше"_bg);
  // The other persons add х, хме, хте and ха to the base: четях, четяхме, четяхте, четяха.
  const std::array<std::string, 6> imperfect = {
      ib + std::string("х"_bg), middle, middle, ib + std::string("хме"_bg), ib + std::string("хте"_bg),
      ib + std::string("ха"_bg)};
  for (std::size_t i = 0; i < 6; ++i) out.push_back(Form("imperfect " + std::string(kPersons[i]), imperfect[i]));
  // The future is "ще " + the present of the same person: ще чета, ще четеш. AddClitic later
  // relies on this "ще " at the start.
  for (std::size_t i = 0; i < 6; ++i)
    out.push_back(Form("future " + std::string(kPersons[i]), std::string("ще "_bg) + present[i]));
  out.push_back(Form("imperative 2sg", v.imperative_2sg));
  out.push_back(Form("imperative 2pl", v.imperative_2pl));
  // For O aorists this is the form with ъ (пекъл), while the stem below is пекл.
  out.push_back(Form("past participle masculine", v.participle_base));
  out.push_back(Form("past participle feminine", v.participle_stem + std::string("а"_bg)));
  out.push_back(Form("past participle neuter", v.participle_stem + std::string("о"_bg)));
  // The plural stem may differ from the stem of the other genders: живял but живели.
  out.push_back(Form("past participle plural", v.participle_plural_stem + std::string("и"_bg)));
  // Intransitive verbs have no passive base, and their four passive forms are left out.
  if (v.passive_base) {
    const std::string& p = *v.passive_base;
    // видян → видени, четен → четени.
    const bool ya_to_e = v.conjugation != Conjugation::Third && Last(p, 1) == kYa && !IsBulgarianVowel(Last(p, 2));
    // Cut 2 removes "ян", then е and the final н are put back: видян → виден + и → видени.
    const std::string plural = ya_to_e ? Cut(p, 2) + std::string("е"_bg) + Last(p) : p;
    out.push_back(Form("past passive participle masculine", p));
    out.push_back(Form("past passive participle feminine", p + std::string("а"_bg)));
    out.push_back(Form("past passive participle neuter", p + std::string("о"_bg)));
    out.push_back(Form("past passive participle plural", plural + std::string("и"_bg)));
  }
  return out;
}

// The clitic of a reflexive verb after the form, or between "ще" and the verb.
void AddClitic(WordForms& forms, std::string_view clitic) {
  // Built once for all the forms that take the clitic at the end.
  const std::string ce = " " + std::string(clitic);
  for (WordForm& f : forms) {
    // In Windows-1251 "ще " is three bytes, so substr(3) is the verb after it: "ще мия" becomes
    // "ще се мия".
    if (f.text.starts_with(std::string("ще "_bg)))
      f.text = std::string("ще "_bg) + std::string(clitic) + " " + f.text.substr(3);
    else
      f.text += ce;
  }
  // The passive participles are removed after the clitic is added, so a reflexive verb never shows
  // them.
  std::erase_if(forms, [](const WordForm& f) { return f.label.starts_with("past passive"); });
}

// Turkish nouns that end like an infinitive: çakmak "lighter", ekmek "bread".
constexpr std::array kTurkishNounsInMak = {"ekmek"_tr,  "çakmak"_tr, "kaymak"_tr, "tutamak"_tr,
                                           "parmak"_tr, "ırmak"_tr,  "damak"_tr,  "yamak"_tr};

// A Turkish word that ends in -mak or -mek and is longer than 3 bytes counts as an infinitive
// unless kTurkishNounsInMak lists it. So "okumak" counts, "ekmek" does not, and "mak" alone does
// not.
bool IsTurkishInfinitive(std::string_view w) {
  return w.size() > 3 && (w.ends_with("mak") || w.ends_with("mek")) && !Listed(kTurkishNounsInMak, w);
}

// The first word of a translation: "1. kitap, defter" → kitap.
std::string FirstWord(std::string_view translation) {
  // Skips the leading numbering of a meaning, i.e. spaces, dots and digits: "1. kitap" starts at
  // "k".
  std::size_t i = 0;
  while (i < translation.size() &&
         (translation[i] == ' ' || translation[i] == '.' || (translation[i] >= '0' && translation[i] <= '9')))
    ++i;
  // A usage label comes before the word: "[konuşma dili] domates".
  if (i < translation.size() && translation[i] == '[') {
    // A label without its closing bracket is not skipped, and the word then begins at the "[".
    const std::size_t close = translation.find(']', i);
    if (close != std::string_view::npos) {
      // Continue after the bracket and any spaces that follow it.
      i = close + 1;
      while (i < translation.size() && translation[i] == ' ') ++i;
    }
  }
  // The word ends at a space, comma, semicolon, backslash or opening parenthesis, or at the end of
  // the text.
  std::size_t end = i;
  while (end < translation.size() && translation[end] != ' ' && translation[end] != ',' && translation[end] != ';' &&
         translation[end] != '\\' && translation[end] != '(')
    ++end;
  // May be empty, e.g. for a translation that is only numbering.
  return std::string(translation.substr(i, end - i));
}

// The Turkish translation has a verb as the last word of one of its meanings.
bool TranslatedByAVerb(std::string_view translation) {
  std::string part;
  // Decides for one meaning: text inside parentheses is dropped and the last remaining word is
  // tested as an infinitive.
  auto check = [&](std::string_view text) {
    std::string clean;
    // Nesting depth. A stray ")" cannot push it below 0, so the text after it is still kept.
    int depth = 0;
    for (char c : text) {
      if (c == '(')
        ++depth;
      else if (c == ')')
        depth = std::max(0, depth - 1);
      else if (depth == 0)
        clean += c;
    }
    while (!clean.empty() && (clean.back() == ' ' || clean.back() == '.' || clean.back() == ';')) clean.pop_back();
    // "kitap okumak" gives "okumak"; a single word is tested whole.
    const std::size_t space = clean.rfind(' ');
    return IsTurkishInfinitive(space == std::string::npos ? clean : clean.substr(space + 1));
  };
  // The start of the current meaning in `translation`.
  std::size_t start = 0;
  // Goes one past the end, so that the last meaning, which has no separator after it, is checked
  // too.
  for (std::size_t i = 0; i <= translation.size(); ++i) {
    // A meaning ends at a comma, a semicolon, a newline, the two characters "\n" written as an
    // escape, or the end of the text. A backslash followed by anything else does not end one.
    const bool end = i == translation.size() || translation[i] == ',' || translation[i] == ';' ||
                     (translation[i] == '\n') ||
                     (translation[i] == '\\' && i + 1 < translation.size() && translation[i + 1] == 'n');
    if (!end) continue;
    std::string_view piece = translation.substr(start, i - start);
    // "1. " before a meaning.
    while (!piece.empty() &&
           (piece.front() == ' ' || (piece.front() >= '0' && piece.front() <= '9') || piece.front() == '.'))
      piece.remove_prefix(1);
    // One meaning ending in a verb is enough: "kitap, okumak" is true.
    if (check(piece)) return true;
    start = i + 1;
    // After the escaped "\n" the next meaning starts past the "n".
    if (i < translation.size() && translation[i] == '\\') start = i + 2;
  }
  // No meaning of the translation ends in a Turkish infinitive, and BulgarianKindOf then goes on
  // to the noun and adjective rules.
  return false;
}

// Base adjectives that no ending marks as such.
constexpr std::array kAdjectives = {
    "добър"_bg,   "зъл"_bg,    "малък"_bg,  "голям"_bg,  "хубав"_bg,    "лош"_bg,     "стар"_bg,   "млад"_bg,
    "нов"_bg,     "бял"_bg,    "жълт"_bg,   "сив"_bg,    "кафяв"_bg,    "розов"_bg,   "висок"_bg,  "нисък"_bg,
    "дълъг"_bg,   "къс"_bg,    "кратък"_bg, "широк"_bg,  "тежък"_bg,    "лек"_bg,     "бърз"_bg,   "топъл"_bg,
    "горещ"_bg,   "сух"_bg,    "мокър"_bg,  "чист"_bg,   "слаб"_bg,     "богат"_bg,   "глупав"_bg, "весел"_bg,
    "щастлив"_bg, "здрав"_bg,  "дебел"_bg,  "тънък"_bg,  "красив"_bg,   "мил"_bg,     "скъп"_bg,   "евтин"_bg,
    "прав"_bg,    "крив"_bg,   "гол"_bg,    "жив"_bg,    "мъртъв"_bg,   "сладък"_bg,  "горчив"_bg, "кисел"_bg,
    "остър"_bg,   "тъп"_bg,    "мек"_bg,    "твърд"_bg,  "гладък"_bg,   "дълбок"_bg,  "плитък"_bg, "близък"_bg,
    "тих"_bg,     "свеж"_bg,   "пиян"_bg,   "сит"_bg,    "зает"_bg,     "готов"_bg,   "прост"_bg,  "цял"_bg,
    "смел"_bg,    "луд"_bg,    "сляп"_bg,   "глух"_bg,   "ням"_bg,      "див"_bg,     "едър"_bg,   "бодър"_bg,
    "мъдър"_bg,   "хитър"_bg,  "храбър"_bg, "щедър"_bg,  "стръмен"_bg,  "гъст"_bg,    "плосък"_bg, "жесток"_bg,
    "дълбок"_bg,  "упорит"_bg, "честит"_bg, "сърдит"_bg, "мълчалив"_bg, "любезен"_bg, "тъжен"_bg,  "горък"_bg,
    "жалък"_bg,   "крехък"_bg, "кротък"_bg, "ярък"_bg,   "жежък"_bg,    "мек"_bg,     "втори"_bg,  "трети"_bg,
    "готин"_bg,   "друг"_bg,   "кръгъл"_bg, "бистър"_bg, "светъл"_bg,   "подъл"_bg,   "рядък"_bg,  "хладък"_bg,
    "ясен"_bg,    "блед"_bg,   "бос"_bg,    "горд"_bg,   "груб"_bg,     "драг"_bg,    "лют"_bg,    "ляв"_bg,
    "общ"_bg,     "рус"_bg,    "велик"_bg,  "пряк"_bg,   "бивш"_bg,     "висш"_bg,    "зрял"_bg,   "беззъб"_bg,
    "едноок"_bg,  "корав"_bg,  "космат"_bg, "брадат"_bg, "нелеп"_bg,    "проклет"_bg,
};
// Endings of adjectives that nouns have too (банков, вежлив, любим, желан): an adjective
// unless the Turkish translation is a noun.
constexpr std::array kAdjectiveEndings = {"ов"_bg, "ев"_bg, "ав"_bg, "ив"_bg, "щ"_bg,  "им"_bg,  "ем"_bg,
                                          "ан"_bg, "ян"_bg, "ат"_bg, "ят"_bg, "ит"_bg, "ист"_bg, "ял"_bg};

// Words without forms: pronouns, prepositions, conjunctions, particles, adverbs and
// interjections, and numerals.
constexpr std::array kInvariable = {
    "аз"_bg,        "ти"_bg,          "той"_bg,        "тя"_bg,       "то"_bg,        "ние"_bg,
    "вие"_bg,       "те"_bg,          "без"_bg,        "в"_bg,        "във"_bg,       "на"_bg,
    "за"_bg,        "от"_bg,          "до"_bg,         "из"_bg,       "извън"_bg,     "зад"_bg,
    "пред"_bg,      "под"_bg,         "над"_bg,        "при"_bg,      "през"_bg,      "след"_bg,
    "към"_bg,       "с"_bg,           "със"_bg,        "по"_bg,       "между"_bg,     "около"_bg,
    "освен"_bg,     "покрай"_bg,      "срещу"_bg,      "чрез"_bg,     "върху"_bg,     "въпреки"_bg,
    "вместо"_bg,    "веднъж"_bg,      "веднага"_bg,    "вече"_bg,     "винаги"_bg,    "вкъщи"_bg,
    "вляво"_bg,     "вдясно"_bg,      "встрани"_bg,    "впрочем"_bg,  "вчера"_bg,     "днес"_bg,
    "утре"_bg,      "сега"_bg,        "тогава"_bg,     "там"_bg,      "тук"_bg,       "дотук"_bg,
    "оттук"_bg,     "далеч"_bg,       "близо"_bg,      "вън"_bg,      "вътре"_bg,     "горе"_bg,
    "долу"_bg,      "занапред"_bg,    "назад"_bg,      "напред"_bg,   "никога"_bg,    "някога"_bg,
    "често"_bg,     "рядко"_bg,       "още"_bg,        "само"_bg,     "също"_bg,      "даже"_bg,
    "дори"_bg,      "едва"_bg,        "ако"_bg,        "ами"_bg,      "и"_bg,         "или"_bg,
    "но"_bg,        "а"_bg,           "че"_bg,         "да"_bg,       "не"_bg,        "ни"_bg,
    "нито"_bg,      "ли"_bg,          "ей"_bg,         "ах"_bg,       "ох"_bg,        "здравей"_bg,
    "здравейте"_bg, "довиждане"_bg,   "един"_bg,       "една"_bg,     "едно"_bg,      "два"_bg,
    "две"_bg,       "три"_bg,         "четири"_bg,     "пет"_bg,      "шест"_bg,      "седем"_bg,
    "осем"_bg,      "девет"_bg,       "десет"_bg,      "всеки"_bg,    "всички"_bg,    "всичките"_bg,
    "всичко"_bg,    "нещо"_bg,        "нищо"_bg,       "някой"_bg,    "никой"_bg,     "кой"_bg,
    "какво"_bg,     "какъв"_bg,       "къде"_bg,       "кога"_bg,     "как"_bg,       "защо"_bg,
    "колко"_bg,     "чий"_bg,         "този"_bg,       "тази"_bg,     "това"_bg,      "тези"_bg,
    "онзи"_bg,      "такъв"_bg,       "толкова"_bg,    "твърде"_bg,   "много"_bg,     "малко"_bg,
    "доста"_bg,     "почти"_bg,       "въобще"_bg,     "изобщо"_bg,   "изведнъж"_bg,  "наистина"_bg,
    "всъщност"_bg,  "например"_bg,    "обаче"_bg,      "значи"_bg,    "божичко"_bg,   "боже"_bg,
    "все"_bg,       "божи"_bg,        "бива"_bg,       "навън"_bg,    "навсякъде"_bg, "никъде"_bg,
    "някъде"_bg,    "отвън"_bg,       "отгоре"_bg,     "отдолу"_bg,   "отпред"_bg,    "отзад"_bg,
    "отново"_bg,    "пак"_bg,         "вероятно"_bg,   "също"_bg,     "поне"_bg,      "според"_bg,
    "заради"_bg,    "относно"_bg,     "край"_bg,       "докато"_bg,   "откакто"_bg,   "защото"_bg,
    "понеже"_bg,    "нали"_bg,        "ето"_bg,        "хайде"_bg,    "браво"_bg,     "уви"_bg,
    "ура"_bg,       "ало"_bg,         "мерси"_bg,      "моля"_bg,     "благодаря"_bg, "естествено"_bg,
    "разбира"_bg,   "сигурно"_bg,     "навреме"_bg,    "наскоро"_bg,  "скоро"_bg,     "късно"_bg,
    "рано"_bg,      "вечно"_bg,       "заедно"_bg,     "отделно"_bg,  "нагоре"_bg,    "надолу"_bg,
    "наляво"_bg,    "надясно"_bg,     "направо"_bg,    "насам"_bg,    "натам"_bg,     "оттам"_bg,
    "дотам"_bg,     "тъй"_bg,         "така"_bg,       "иначе"_bg,    "инак"_bg,      "едновременно"_bg,
    "нощем"_bg,     "денем"_bg,       "вечерта"_bg,    "далеко"_bg,   "далече"_bg,    "дали"_bg,
    "дано"_bg,      "дето"_bg,        "днеска"_bg,     "добре"_bg,    "довечера"_bg,  "догодина"_bg,
    "докога"_bg,    "доколкото"_bg,   "донякъде"_bg,   "досега"_bg,   "дотогава"_bg,  "другаде"_bg,
    "другояче"_bg,  "засега"_bg,      "затова"_bg,     "здрасти"_bg,  "зле"_bg,       "извинете"_bg,
    "изцяло"_bg,    "каквото"_bg,     "както"_bg,      "какъвто"_bg,  "когато"_bg,    "когото"_bg,
    "който"_bg,     "колкото"_bg,     "където"_bg,     "която"_bg,    "което"_bg,     "които"_bg,
    "чийто"_bg,     "включително"_bg, "господине"_bg,  "завинаги"_bg, "наопаки"_bg,   "някакви"_bg,
    "отпреди"_bg,   "поради"_bg,      "някакъв"_bg,    "никакъв"_bg,  "всякакъв"_bg,  "януари"_bg,
    "февруари"_bg,  "март"_bg,        "април"_bg,      "май"_bg,      "юни"_bg,       "юли"_bg,
    "август"_bg,    "септември"_bg,   "октомври"_bg,   "ноември"_bg,  "декември"_bg,  "понеделник"_bg,
    "вторник"_bg,   "сряда"_bg,       "четвъртък"_bg,  "петък"_bg,    "събота"_bg,    "неделя"_bg,
    "сам"_bg,       "сама"_bg,        "само"_bg,       "сами"_bg,     "свой"_bg,      "мой"_bg,
    "твой"_bg,      "негов"_bg,       "неин"_bg,       "наш"_bg,      "ваш"_bg,       "техен"_bg,
    "кого"_bg,      "кому"_bg,        "него"_bg,       "нея"_bg,      "тях"_bg,       "мен"_bg,
    "теб"_bg,       "нас"_bg,         "вас"_bg,        "себе"_bg,     "тогаз"_bg,     "отсега"_bg,
    "оттогава"_bg,  "наизуст"_bg,     "напоследък"_bg, "наред"_bg,    "нататък"_bg,   "недей"_bg,
    "никак"_bg,     "някак"_bg,       "онлайн"_bg,     "отвъд"_bg,    "посред"_bg,    "против"_bg,
    "пък"_bg,       "сбогом"_bg,      "съвсем"_bg,     "сякаш"_bg,    "уж"_bg,        "уф"_bg,
    "хей"_bg,       "хем"_bg,         "хич"_bg,        "щом"_bg,      "назаем"_bg,    "напротив"_bg,
    "най"_bg,       "макар"_bg,       "подир"_bg,      "отдалеч"_bg,  "им"_bg,        "супер"_bg,
    "нечий"_bg,     "мис"_bg,         "мисис"_bg,      "зомби"_bg,    "мари"_bg,      "преди"_bg,
    "секси"_bg,     "снощи"_bg,       "хинди"_bg,      "хипи"_bg,     "рали"_bg,      "парти"_bg,
    "пръв"_bg,
};

// More words without forms: pronouns and a formula, and adverbs in -о whose adjective is no
// headword (бурен, зрял, таен), which the rule for adverbs cannot see.
constexpr std::array kAlsoInvariable = {
    "онази"_bg,  "онова"_bg,   "извинявай"_bg, "бурно"_bg,     "ветровито"_bg,  "еднакво"_bg, "зряло"_bg,
    "крайно"_bg, "лъжливо"_bg, "мъничко"_bg,   "милостиво"_bg, "неописуемо"_bg, "пряко"_bg,   "спорно"_bg,
    "средно"_bg, "строго"_bg,  "тайно"_bg,     "устно"_bg,     "фино"_bg,
};

// Headwords whose forms the rules above do not give right and that are left without any
// rather than shown wrong: irregular nouns (връх → върхове), nouns and adjectives whose
// kind their ending does not tell, stress-dependent forms. tests/forms/ finds them: every
// printed form must pass Debian's Bulgarian spelling dictionary.
constexpr std::array kWithheld = {"авокадо"_bg,      "автомат"_bg,
                                  "агрегат"_bg,      "азбест"_bg,
                                  "азот"_bg,         "айсберг"_bg,
                                  "актив"_bg,        "алгоритъм"_bg,
                                  "ама"_bg,          "антитяло"_bg,
                                  "антихрист"_bg,    "аншоа"_bg,
                                  "ара"_bg,          "арабин"_bg,
                                  "арест"_bg,        "аристократ"_bg,
                                  "аромат"_bg,       "атеист"_bg,
                                  "ателие"_bg,       "базар"_bg,
                                  "банков"_bg,       "банкомат"_bg,
                                  "баскетбол"_bg,    "баски"_bg,
                                  "батко"_bg,        "бе"_bg,
                                  "беззъб"_bg,       "бей"_bg,
                                  "бейзбол"_bg,      "бельо"_bg,
                                  "биде"_bg,         "благодарение"_bg,
                                  "бобър"_bg,        "болшевик"_bg,
                                  "боя се"_bg,       "бръмбар"_bg,
                                  "бряг"_bg,         "бурен"_bg,
                                  "бъдещ"_bg,        "бъз"_bg,
                                  "бързане"_bg,      "бяс"_bg,
                                  "варварин"_bg,     "вдигане"_bg,
                                  "вдишване"_bg,     "вдругиден"_bg,
                                  "велосипедист"_bg, "верен"_bg,
                                  "ветеран"_bg,      "ветеринар"_bg,
                                  "виден"_bg,        "видео"_bg,
                                  "виме"_bg,         "висш"_bg,
                                  "вихър"_bg,        "влечуго"_bg,
                                  "влизане"_bg,      "водорасло"_bg,
                                  "волейбол"_bg,     "времетраене"_bg,
                                  "връх"_bg,         "връщане"_bg,
                                  "всезнайко"_bg,    "всемогъщ"_bg,
                                  "вуйчо"_bg,        "въглен"_bg,
                                  "въглища"_bg,      "въздух"_bg,
                                  "възел"_bg,        "възторг"_bg,
                                  "въображаем"_bg,   "вяра"_bg,
                                  "гадене"_bg,       "ген"_bg,
                                  "гласуване"_bg,    "гледане"_bg,
                                  "гняв"_bg,         "госпожо"_bg,
                                  "гранит"_bg,       "граф"_bg,
                                  "грах"_bg,         "гребен"_bg,
                                  "гриза"_bg,        "гръб"_bg,
                                  "грък"_bg,         "гръм"_bg,
                                  "грях"_bg,         "двама"_bg,
                                  "де"_bg,           "демократ"_bg,
                                  "десен"_bg,        "дефицит"_bg,
                                  "деца"_bg,         "джогинг"_bg,
                                  "динозавър"_bg,    "дипломиране"_bg,
                                  "дишане"_bg,       "дойда"_bg,
                                  "докъде"_bg,       "досие"_bg,
                                  "дърва"_bg,        "държа"_bg,
                                  "държавен"_bg,     "евреин"_bg,
                                  "егоист"_bg,       "еднакъв"_bg,
                                  "експлозив"_bg,    "жар"_bg,
                                  "жезъл"_bg,        "желязо"_bg,
                                  "жерав"_bg,        "жиголо"_bg,
                                  "заболяване"_bg,   "завися"_bg,
                                  "завръщане"_bg,    "завъртане"_bg,
                                  "завършване"_bg,   "задръстване"_bg,
                                  "задължен"_bg,     "задържане"_bg,
                                  "заек"_bg,         "зазоряване"_bg,
                                  "закъснял"_bg,     "запад"_bg,
                                  "заподозра"_bg,    "застраховане"_bg,
                                  "затлъстяване"_bg, "затопляне"_bg,
                                  "звезден"_bg,      "звуча"_bg,
                                  "земен"_bg,        "зет"_bg,
                                  "зимен"_bg,        "змей"_bg,
                                  "зоопарк"_bg,      "зрял"_bg,
                                  "зубър"_bg,        "ида"_bg,
                                  "издържа"_bg,      "изказване"_bg,
                                  "изкуфял"_bg,      "излъчване"_bg,
                                  "измерване"_bg,    "изнасилване"_bg,
                                  "изневяра"_bg,     "изнудване"_bg,
                                  "използване"_bg,   "изпращане"_bg,
                                  "изпъкнал"_bg,     "изследване"_bg,
                                  "изток"_bg,        "изчезване"_bg,
                                  "инат"_bg,         "ирландец"_bg,
                                  "искане"_bg,       "ислям"_bg,
                                  "йод"_bg,          "йон"_bg,
                                  "какао"_bg,        "калибър"_bg,
                                  "карат"_bg,        "касапин"_bg,
                                  "катинар"_bg,      "като"_bg,
                                  "катран"_bg,       "кацане"_bg,
                                  "кей"_bg,          "кехлибар"_bg,
                                  "клан"_bg,         "клане"_bg,
                                  "книжа"_bg,        "княз"_bg,
                                  "кока"_bg,         "кокс"_bg,
                                  "колега"_bg,       "колчан"_bg,
                                  "кома"_bg,         "командване"_bg,
                                  "коментар"_bg,     "космос"_bg,
                                  "косъм"_bg,        "кроасан"_bg,
                                  "кръв"_bg,         "кръстопът"_bg,
                                  "културен"_bg,     "куфар"_bg,
                                  "къс"_bg,          "лавър"_bg,
                                  "леден"_bg,        "леле"_bg,
                                  "леля"_bg,         "литературен"_bg,
                                  "лишаване"_bg,     "логаритъм"_bg,
                                  "лой"_bg,          "лъжлив"_bg,
                                  "лъжльо"_bg,       "ляв"_bg,
                                  "ма"_bg,           "мама"_bg,
                                  "манго"_bg,        "манекен"_bg,
                                  "манифест"_bg,     "марихуана"_bg,
                                  "маркетинг"_bg,    "масажист"_bg,
                                  "ме"_bg,           "мед"_bg,
                                  "мене"_bg,         "месец"_bg,
                                  "метеорит"_bg,     "миличък"_bg,
                                  "миля"_bg,         "минал"_bg,
                                  "мир"_bg,          "мислене"_bg,
                                  "мистър"_bg,       "мисъл"_bg,
                                  "мляко"_bg,        "молекулен"_bg,
                                  "монарх"_bg,       "мотел"_bg,
                                  "мото"_bg,         "мъничък"_bg,
                                  "мъртвец"_bg,      "мярка"_bg,
                                  "навътре"_bg,      "надбягване"_bg,
                                  "надежден"_bg,     "наздраве"_bg,
                                  "накрая"_bg,       "накъде"_bg,
                                  "налягане"_bg,     "намиране"_bg,
                                  "наполовина"_bg,   "напомняне"_bg,
                                  "напускане"_bg,    "нарека"_bg,
                                  "насаме"_bg,       "настрана"_bg,
                                  "натиск"_bg,       "нацист"_bg,
                                  "негър"_bg,        "незает"_bg,
                                  "нека"_bg,         "неописуем"_bg,
                                  "нерв"_bg,         "нивга"_bg,
                                  "никого"_bg,       "нима"_bg,
                                  "номер"_bg,        "някого"_bg,
                                  "няколко"_bg,      "ням"_bg,
                                  "обаждане"_bg,     "обезглавяване"_bg,
                                  "обезпокоен"_bg,   "обектив"_bg,
                                  "оборудване"_bg,   "обрязване"_bg,
                                  "обсег"_bg,        "обслужване"_bg,
                                  "обсъждане"_bg,    "общуване"_bg,
                                  "обяд"_bg,         "овен"_bg,
                                  "овца"_bg,         "огромен"_bg,
                                  "олио"_bg,         "олтар"_bg,
                                  "омар"_bg,         "омоним"_bg,
                                  "оплакване"_bg,    "орех"_bg,
                                  "ориз"_bg,         "освобождаване"_bg,
                                  "осиновяване"_bg,  "основен"_bg,
                                  "осъден"_bg,       "осъждане"_bg,
                                  "отваряне"_bg,     "отвлечен"_bg,
                                  "отвличане"_bg,    "отвътре"_bg,
                                  "отдавна"_bg,      "отдаден"_bg,
                                  "отдалечен"_bg,    "отдих"_bg,
                                  "откога"_bg,       "откриване"_bg,
                                  "откровен"_bg,     "откъде"_bg,
                                  "отразяване"_bg,   "отърва"_bg,
                                  "оцеляване"_bg,    "очила"_bg,
                                  "па"_bg,           "падане"_bg,
                                  "пазаруване"_bg,   "палячо"_bg,
                                  "пеене"_bg,        "пека"_bg,
                                  "песен"_bg,        "песимист"_bg,
                                  "петел"_bg,        "петима"_bg,
                                  "пиене"_bg,        "писане"_bg,
                                  "писмен"_bg,       "питане"_bg,
                                  "питие"_bg,        "пищов"_bg,
                                  "пладне"_bg,       "плащане"_bg,
                                  "плитък"_bg,       "плуване"_bg,
                                  "плът"_bg,         "повдигане"_bg,
                                  "повече"_bg,       "повечето"_bg,
                                  "погреба"_bg,      "подреден"_bg,
                                  "полека"_bg,       "помежду"_bg,
                                  "понякога"_bg,     "после"_bg,
                                  "почерк"_bg,       "почистване"_bg,
                                  "почтен"_bg,       "прадядо"_bg,
                                  "пребиваване"_bg,  "преврат"_bg,
                                  "предаване"_bg,    "представяне"_bg,
                                  "преживяване"_bg,  "прекален"_bg,
                                  "преместване"_bg,  "преминаване"_bg,
                                  "преследване"_bg,  "прехвърляне"_bg,
                                  "приближа"_bg,     "прием"_bg,
                                  "приемане"_bg,     "принуден"_bg,
                                  "програмиране"_bg, "прогрес"_bg,
                                  "прозвуча"_bg,     "пролив"_bg,
                                  "промяна"_bg,      "протест"_bg,
                                  "проучване"_bg,    "професионалист"_bg,
                                  "пръстен"_bg,      "пряк"_bg,
                                  "псалм"_bg,        "псевдоним"_bg,
                                  "пудинг"_bg,       "пъкъл"_bg,
                                  "пътуване"_bg,     "пяна"_bg,
                                  "раждане"_bg,      "разбиране"_bg,
                                  "разгневен"_bg,    "раздаване"_bg,
                                  "разочарован"_bg,  "разпознаване"_bg,
                                  "разследване"_bg,  "разстроен"_bg,
                                  "разсъмване"_bg,   "разузнаване"_bg,
                                  "рай"_bg,          "рак"_bg,
                                  "рамазан"_bg,      "расист"_bg,
                                  "раста"_bg,        "резервоар"_bg,
                                  "резюме"_bg,       "ритъм"_bg,
                                  "роб"_bg,          "рогат"_bg,
                                  "рожден"_bg,       "рок"_bg,
                                  "ръж"_bg,          "рядък"_bg,
                                  "рязане"_bg,       "ряпа"_bg,
                                  "садист"_bg,       "самотен"_bg,
                                  "сблъскване"_bg,   "сбогуване"_bg,
                                  "свекър"_bg,       "светофар"_bg,
                                  "свиня"_bg,        "свободен"_bg,
                                  "свят"_bg,         "се"_bg,
                                  "север"_bg,        "северозапад"_bg,
                                  "североизток"_bg,  "секс"_bg,
                                  "сексапил"_bg,     "селен"_bg,
                                  "сериен"_bg,       "сея"_bg,
                                  "силикон"_bg,      "син"_bg,
                                  "синьо"_bg,        "сирене"_bg,
                                  "скрит"_bg,        "скъп"_bg,
                                  "словар"_bg,       "слънцестоене"_bg,
                                  "сляп"_bg,         "смет"_bg,
                                  "смислен"_bg,      "смрад"_bg,
                                  "смях"_bg,         "снайперист"_bg,
                                  "сняг"_bg,         "социалист"_bg,
                                  "спагети"_bg,      "спирт"_bg,
                                  "спомен"_bg,       "спра"_bg,
                                  "спрямо"_bg,       "сред"_bg,
                                  "среден"_bg,       "статив"_bg,
                                  "сто"_bg,          "строг"_bg,
                                  "стръв"_bg,        "студио"_bg,
                                  "сутиен"_bg,       "счупване"_bg,
                                  "събиране"_bg,     "съболезнования"_bg,
                                  "създаване"_bg,    "същ"_bg,
                                  "съществуване"_bg, "сянка"_bg,
                                  "сяра"_bg,         "та"_bg,
                                  "танц"_bg,         "татко"_bg,
                                  "тека"_bg,         "терен"_bg,
                                  "тесен"_bg,        "тигър"_bg,
                                  "тоест"_bg,        "току"_bg,
                                  "торнадо"_bg,      "трезвен"_bg,
                                  "трима"_bg,        "трябва"_bg,
                                  "тука"_bg,         "тъка"_bg,
                                  "тъкмо"_bg,        "тъп"_bg,
                                  "търсене"_bg,      "увеличаване"_bg,
                                  "уиски"_bg,        "умра"_bg,
                                  "усещане"_bg,      "усилване"_bg,
                                  "успех"_bg,        "уста"_bg,
                                  "устен"_bg,        "ухапване"_bg,
                                  "факел"_bg,        "факт"_bg,
                                  "феминист"_bg,     "филм"_bg,
                                  "фин"_bg,          "формат"_bg,
                                  "французин"_bg,    "футбол"_bg,
                                  "ха"_bg,           "химн"_bg,
                                  "хирург"_bg,       "хлад"_bg,
                                  "хлор"_bg,         "хомосексуалист"_bg,
                                  "хора"_bg,         "хотел"_bg,
                                  "храносмилане"_bg, "храст"_bg,
                                  "хърватин"_bg,     "цвят"_bg,
                                  "централен"_bg,    "цикъл"_bg,
                                  "чадър"_bg,        "чак"_bg,
                                  "чао"_bg,          "четвърт"_bg,
                                  "четене"_bg,       "четирима"_bg,
                                  "чужд"_bg,         "шамар"_bg,
                                  "шахмат"_bg,       "швед"_bg,
                                  "шедьовър"_bg,     "шпионин"_bg,
                                  "ще"_bg,           "щото"_bg,
                                  "юг"_bg,           "югозапад"_bg,
                                  "югоизток"_bg,     "юрист"_bg,
                                  "ягуар"_bg,        "ядрен"_bg,
                                  "ясен"_bg,         "боля"_bg};

// Headwords that look like adjectives but are nouns (член, феномен).
constexpr std::array kNounsInAdjectiveEndings = {
    "член"_bg,       "феномен"_bg,   "корен"_bg,    "рожден"_bg,  "тюлен"_bg,      "ясен"_bg,
    "джентълмен"_bg, "бизнесмен"_bg, "полицаен"_bg, "мрен"_bg,    "хрен"_bg,       "пламен"_bg,
    "кремен"_bg,     "ремен"_bg,     "ечемик"_bg,   "дрен"_bg,    "шампион"_bg,    "ден"_bg,
    "плен"_bg,       "сезон"_bg,     "есен"_bg,     "песен"_bg,   "ерген"_bg,      "ген"_bg,
    "белтък"_bg,     "восък"_bg,     "данък"_bg,    "замък"_bg,   "добитък"_bg,    "излишък"_bg,
    "безпорядък"_bg, "арсен"_bg,     "въглен"_bg,   "глезен"_bg,  "елен"_bg,       "кретен"_bg,
    "кестен"_bg,     "петък"_bg,     "пясък"_bg,    "подарък"_bg, "ъгъл"_bg,       "чардак"_bg,
    "гълъб"_bg,      "кладенец"_bg,  "пламък"_bg,   "бряг"_bg,    "потомък"_bg,    "предшественик"_bg,
    "момък"_bg,      "камък"_bg,     "ремък"_bg,    "остатък"_bg, "недостатък"_bg, "разсъдък"_bg,
    "отпечатък"_bg,  "чешит"_bg,     "начин"_bg,    "упадък"_bg,  "зародиш"_bg,    "игумен"_bg,
    "спортсмен"_bg,
};

// A participle in -ен of a verb of the dictionary: включен (включа), забранен (забраня).
bool IsParticiple(std::string_view a, const BulgarianLookups& lookups) {
  // Without a headword lookup nothing is taken for a participle, so such adjectives get the plain
  // -ен rules.
  if (!lookups.is_headword) return false;
  // Drops the "ен": включен → включ, забранен → забран.
  const std::string stem = Cut(a, 2);
  // The participle counts when any of the four verb spellings is a headword, the reflexive ones
  // included: включа, включя, "включа се", "включя се".
  for (std::string_view ending : {"а"_bg, "я"_bg, "а се"_bg, "я се"_bg}) {
    if (lookups.is_headword(stem + std::string(ending))) return true;
  }
  return false;
}

}  // namespace

// The forms of a noun, or none. Only single words of at least 2 bytes qualify.
WordForms BulgarianNounForms(std::string_view n) {
  if (n.size() < 2 || n.find(' ') != std::string_view::npos) return {};
  const char last = Last(n);
  // The last letter must be a vowel or one of the listed consonants. Any other final byte gives no
  // forms.
  if (!IsBulgarianVowel(last) && !Is(last, "бвгджзйклмнпрстфхцчшщь"_bg)) return {};
  WordForms out;
  // A noun used only in the plural (аплодисменти, белезници): its definite form.
  if (last == kI && Syllables(n) >= 2 && !Listed(kNeuterInI, n)) {
    out.push_back(Form("plural definite", std::string(n) + std::string("те"_bg)));
    return out;
  }
  // Looked up once; both branches below use it.
  const NounPlural* irregular = Find(kNounPlurals, n);
  const Gender g = GenderOf(n);
  std::string plural;
  // The masculine rules apply only to consonant-final nouns. чичо, дядо and баща fall through to
  // the other branch.
  if (g == Gender::Masculine && !IsBulgarianVowel(last)) {
    // The table plural wins over the rules: ден → дни, not денове.
    plural = irregular ? std::string(irregular->plural) : MasculinePlural(n);
    const bool soft = SoftMasculine(n);
    // A final й is dropped before the article (герой → героят); otherwise ArticleStem decides.
    const std::string base = last == kShort ? Cut(n, 1) : ArticleStem(n);
    // Full article: градът, учителят, организмът.
    out.push_back(Form("definite full", base + std::string(soft ? "ят"_bg : "ът"_bg)));
    // Short article: града, учителя.
    out.push_back(Form("definite short", base + std::string(soft ? "я"_bg : "а"_bg)));
    out.push_back(Form("plural", plural));
    // Built from the plural, whichever way it was found: градове → градовете.
    out.push_back(Form("plural definite", DefinitePlural(plural)));
    // The count form has the same spelling as the short article: два града.
    out.push_back(Form("count", base + std::string(soft ? "я"_bg : "а"_bg)));
  } else {
    // Feminine, neuter and vowel-final masculine nouns. The table plural comes first, then the
    // neuter rules, then the feminine ones.
    if (irregular)
      plural = std::string(irregular->plural);
    else if (g == Gender::Neuter)
      plural = NeuterPlural(n);
    else if (EndsIn(n, "ия"_bg))
      plural = Cut(n, 1) + std::string("и"_bg);  // история → истории
    else if (IsBulgarianVowel(last))
      plural = Cut(n, 1) + std::string("и"_bg);  // книга → книги
    else
      plural = std::string(n) + std::string("и"_bg);  // нощ → нощи
    // Neuters and any noun in -о (чичото) take то; every other noun here takes та (книгата, нощта,
    // бащата).
    const std::string article = g == Gender::Neuter || last == "о"_bg[0] ? std::string("то"_bg) : std::string("та"_bg);
    out.push_back(Form("definite", std::string(n) + article));
    out.push_back(Form("plural", plural));
    out.push_back(Form("plural definite", DefinitePlural(plural)));
  }
  // Added last, only for the nouns of kVocatives.
  if (const Vocative* v = Find(kVocatives, n)) out.push_back(Form("vocative", std::string(v->vocative)));
  return out;
}

// Nine forms of an adjective, from two stems: one for the feminine and neuter, one for the plural
// and the masculine definite. The stems are chosen by the first rule below that fits.
WordForms BulgarianAdjectiveForms(std::string_view a, const BulgarianLookups& lookups) {
  // Multi-word headwords get no forms.
  if (a.size() < 2 || a.find(' ') != std::string_view::npos) return {};
  std::string feminine_stem, plural_stem;
  // The listed stems override every rule below.
  if (const AdjectiveStems* s = Find(kAdjectiveStems, a)) {
    feminine_stem = std::string(s->feminine_stem);
    // Also gives the masculine definite, e.g. бел → белият.
    plural_stem = std::string(s->plural_stem);
  } else if (Last(a) == kI) {
    // руски → руска, руско, руски.
    feminine_stem = Cut(a, 1);
    // The plural is the masculine itself once the stem gets -и back: руск + и → руски, and руск +
    // ият → руският.
    plural_stem = Cut(a, 1);
  } else if (IsBulgarianVowel(Last(a))) {
    // Other vowel-final adjectives get no forms at all.
    return {};
  } else if (Last(a, 1) == kHard && !IsBulgarianVowel(Last(a, 2))) {
    // добър → добра, малък → малка, топъл → топла.
    feminine_stem = plural_stem = Cut(a, 2) + Last(a);
  } else if (EndsIn(a, "ен"_bg) && IsBulgarianVowel(Last(a, 2)) && Syllables(a) >= 2 && !IsParticiple(a, lookups)) {
    // буен → буйна, достоен → достойна, краен → крайна; not обезпокоен (a participle).
    feminine_stem = plural_stem = Cut(a, 2) + std::string("йн"_bg);
  } else if (EndsIn(a, "ен"_bg) && !IsBulgarianVowel(Last(a, 2)) && !EndsIn(a, "ствен"_bg) && !Listed(kKeepE, a) &&
             !IsParticiple(a, lookups) && Syllables(a) >= 2) {
    // силен → силна, абсолютен → абсолютна; not in -ствен (естествен → естествена) nor in
    // a participle (включен → включена).
    feminine_stem = plural_stem = Cut(a, 2) + std::string("н"_bg);
  } else {
    // Covers every adjective that no rule changes: нов → нова, ново, нови.
    feminine_stem = plural_stem = std::string(a);
  }
  // The headword itself is the indefinite masculine.
  const std::string masculine(a);
  const std::string feminine = feminine_stem + std::string("а"_bg);
  const std::string neuter = feminine_stem + std::string("о"_bg);
  const std::string plural = plural_stem + std::string("и"_bg);
  // The order here is the order in which the forms are shown.
  return {
      Form("masculine", masculine),
      Form("masculine definite full", plural_stem + std::string("ият"_bg)),
      Form("masculine definite short", plural_stem + std::string("ия"_bg)),
      Form("feminine", feminine),
      Form("feminine definite", feminine + std::string("та"_bg)),
      Form("neuter", neuter),
      Form("neuter definite", neuter + std::string("то"_bg)),
      Form("plural", plural),
      Form("plural definite", plural + std::string("те"_bg)),
  };
}

// The forms of a verb, with " се" or " си" kept off while the forms are built and added back
// afterwards.
WordForms BulgarianVerbForms(std::string_view verb) {
  std::string_view v = verb, clitic;
  // Whichever clitic the verb ends with is removed, and `clitic` keeps it without the space.
  for (std::string_view c : {" се"_bg, " си"_bg}) {
    if (verb.ends_with(c)) {
      v = verb.substr(0, verb.size() - c.size());
      clitic = c.substr(1);
    }
  }
  // Any space left after the clitic is removed marks a phrase, which gets no forms.
  if (v.find(' ') != std::string_view::npos) return {};
  WordForms out;
  // The irregular roots are tried first, so a verb such as ям never reaches RegularVerb.
  if (auto irregular = IrregularVerbForms(v))
    out = std::move(*irregular);
  else if (auto regular = RegularVerb(v))
    out = RegularVerbForms(*regular, v);
  // When neither builder gave forms, `out` is empty and the loop in AddClitic has nothing to
  // change.
  if (!clitic.empty()) AddClitic(out, clitic);
  return out;
}

// The tests run in a fixed order, and the first that decides wins. So the word lists override the
// endings, and the Turkish translation decides for verbs before any noun or adjective rule.
WordKind BulgarianKindOf(std::string_view h, std::string_view translation, const BulgarianLookups& lookups) {
  const IsHeadword& is_headword = lookups.is_headword;
  // Withheld headwords get nothing, so no wrong forms are shown for them.
  if (h.size() < 2 || Listed(kWithheld, h)) return WordKind::None;
  const auto first = static_cast<unsigned char>(h[0]);
  // In Windows-1251 the bytes 0xC0 to 0xDF are the capitals А to Я, so a capitalised headword is
  // treated as a name.
  if (first >= 0xC0 && first <= 0xDF) return WordKind::None;  // a name: Анкара, Иван
  if (Listed(kInvariable, h) || Listed(kAlsoInvariable, h)) return WordKind::None;  // моля, благодаря: formulas
  // A translation ending in a Turkish infinitive means a verb. The headword must then also look
  // like one, or it gets nothing, even if it would pass as a noun.
  if (TranslatedByAVerb(translation)) {
    std::string_view v = h;
    for (std::string_view c : {" се"_bg, " си"_bg}) {
      // A reflexive headword such as "боя се" is judged without its clitic.
      if (v.ends_with(c)) v.remove_suffix(c.size());
    }
    // A single word ending in а or я, in -ам or -ям, or the word съм itself.
    if (v.find(' ') == std::string_view::npos &&
        (Is(Last(v), "ая"_bg) || v.ends_with("ам"_bg) || v.ends_with("ям"_bg) || v == "съм"_bg))
      return WordKind::Verb;
    return WordKind::None;
  }
  // Phrases and numerals in -десет (двадесет, петнадесет).
  if (h.find(' ') != std::string_view::npos || Listed(kInvariable, h) || EndsIn(h, "десет"_bg))
    return WordKind::None;  // and the numerals двадесет, петнадесет
  // Checked before the adjective endings, so член and камък stay nouns.
  if (Listed(kNounsInAdjectiveEndings, h)) return WordKind::Noun;
  if (EndsIn(h, "ски"_bg) || EndsIn(h, "цки"_bg) || EndsIn(h, "шки"_bg) || EndsIn(h, "чки"_bg))
    return WordKind::Adjective;
  // Any other word in -ен of two syllables or more, after the nouns of the list above have been
  // taken out.
  if (EndsIn(h, "ен"_bg) && Syllables(h) >= 2) return WordKind::Adjective;
  if (Listed(kAdjectives, h)) return WordKind::Adjective;
  // The endings that nouns share with adjectives count as adjectival, unless the first Turkish
  // word is a noun. Without that lookup, every such word is taken as an adjective.
  if (Syllables(h) >= 2 && EndsInOneOf(kAdjectiveEndings, h) &&
      !(lookups.is_turkish_noun && lookups.is_turkish_noun(FirstWord(translation))))
    return WordKind::Adjective;
  const char last = Last(h);
  // An adverb is the neuter of an adjective that is a headword too: абсолютно (абсолютен),
  // бързо (бърз), добре is listed apart; -ско (приятелско) and -що have their adjectives.
  // Adverbs made with на-, от- (набързо, отблизо) and the long ones in -но (непременно).
  if (last == "о"_bg[0] && Syllables(h) >= 3 &&
      (h.starts_with("на"_bg) || h.starts_with("от"_bg) || (EndsIn(h, "но"_bg) && !Listed(kNeuterInO, h))))
    return WordKind::None;
  // An -о word is an adverb when its adjective is known. This is only tested when a headword
  // lookup is present.
  if (last == "о"_bg[0] && is_headword) {
    // The word without its о: бързо → бърз.
    const std::string stem = Cut(h, 1);
    // Four candidate adjectives: the stem itself (бърз), the stem + и (руско → руски), and the
    // stem with ъ or е put back before its last letter (топло → топъл, силно → силен).
    const std::string candidates[] = {stem, stem + std::string("и"_bg),
                                      stem.size() < 2 ? stem : Cut(stem, 1) + std::string("ъ"_bg) + Last(stem),
                                      stem.size() < 2 ? stem : Cut(stem, 1) + std::string("е"_bg) + Last(stem)};
    // Each candidate is judged by a recursive call with no translation and no lookups. That call
    // never reaches this branch again, and it takes any adjective ending as adjectival.
    for (const std::string& c : candidates) {
      // A listed adjective counts even when its own forms are withheld (ясен, скъп) or it is
      // no headword (плитък).
      if (c != h && c.size() >= 2 &&
          (Listed(kAdjectives, c) || (is_headword(c) && BulgarianKindOf(c, {}, {}) == WordKind::Adjective)))
        return WordKind::None;
    }
  }
  // The same letter check as in BulgarianNounForms, so a word with an odd final byte ends up as
  // nothing.
  if (!IsBulgarianVowel(last) && !Is(last, "бвгджзйклмнпрстфхцчшщ"_bg)) return WordKind::None;
  // Everything that is left is taken for a noun.
  return WordKind::Noun;
}

// Classifies the headword, then builds its forms with the matching builder.
Paradigm BulgarianParadigm(std::string_view headword, std::string_view translation, const BulgarianLookups& lookups) {
  const WordKind kind = BulgarianKindOf(headword, translation, lookups);
  WordForms forms;
  switch (kind) {
    case WordKind::Verb: forms = BulgarianVerbForms(headword); break;
    case WordKind::Adjective: forms = BulgarianAdjectiveForms(headword, lookups); break;
    case WordKind::Noun: forms = BulgarianNounForms(headword); break;
    default: break;
  }
  // A kind whose builder gave no forms is reported as an empty paradigm, so a caller never sees a
  // kind without forms.
  if (forms.empty()) return {};
  return {kind, std::move(forms)};
}

}  // namespace tarvelo::forms
