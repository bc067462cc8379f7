// Bulgarian paradigms: nouns with their articles, plurals and count forms, adjectives,
// verbs regular and irregular, reflexive verbs, and which headwords get which.
#include <gtest/gtest.h>

#include <map>

#include "dictionary/dictionary_store.h"
#include "forms/bulgarian_paradigms.h"
#include "forms/headword_forms.h"
#include "platform/codepage.h"

namespace tarvelo::forms {
namespace {

// Bg turns UTF-8 into Windows-1251, the code page the paradigm functions take words in and give
// forms in; Utf8 turns a form back for comparison with the literals.
std::string Bg(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1251); }
std::string Utf8(std::string_view bg) { return ToUtf8(bg, CodePage::Windows1251); }

// Keys each form by its label; a later form with the same label overwrites an earlier one, and a
// label the paradigm lacks reads back as an empty string through operator[], so a missing form
// fails as a mismatch with "".
std::map<std::string, std::string> ByLabel(const WordForms& forms) {
  std::map<std::string, std::string> out;
  for (const WordForm& f : forms) out[f.label] = Utf8(f.text);
  return out;
}

// A word, the label of one of its forms and the UTF-8 that form must have.
struct Case {
  const char* word;
  const char* label;
  const char* form;
};

class Nouns : public testing::TestWithParam<Case> {};
TEST_P(Nouns, GiveTheForm) {
  // All forms of the word are generated and only the named label is compared.
  EXPECT_EQ(ByLabel(BulgarianNounForms(Bg(GetParam().word)))[GetParam().label], GetParam().form) << GetParam().word;
}
// Cases are named by their index, since test names take only ASCII letters, digits and underscores
// and the words are Cyrillic.
INSTANTIATE_TEST_SUITE_P(
    Forms, Nouns,
    testing::Values(Case{"град", "definite full", "градът"}, Case{"град", "definite short", "града"},
                    Case{"град", "plural", "градове"}, Case{"град", "plural definite", "градовете"},
                    Case{"град", "count", "града"}, Case{"учител", "definite full", "учителят"},
                    Case{"учител", "vocative", "учителю"}, Case{"край", "definite full", "краят"},
                    Case{"ученик", "plural", "ученици"}, Case{"американец", "plural", "американци"},
                    Case{"театър", "plural", "театри"}, Case{"организъм", "definite full", "организмът"},
                    Case{"книга", "definite", "книгата"}, Case{"книга", "plural", "книги"},
                    Case{"история", "plural", "истории"}, Case{"нощ", "definite", "нощта"},
                    Case{"радост", "plural definite", "радостите"}, Case{"село", "definite", "селото"},
                    Case{"село", "plural definite", "селата"}, Case{"момче", "plural", "момчета"},
                    Case{"име", "plural", "имена"}, Case{"събрание", "plural", "събрания"},
                    Case{"такси", "plural", "таксита"}, Case{"дете", "plural", "деца"}, Case{"човек", "plural", "хора"},
                    Case{"око", "plural", "очи"}, Case{"майка", "vocative", "майко"}),
    [](const testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

class Adjectives : public testing::TestWithParam<Case> {};
TEST_P(Adjectives, GiveTheForm) {
  EXPECT_EQ(ByLabel(BulgarianAdjectiveForms(Bg(GetParam().word), {}))[GetParam().label], GetParam().form)
      << GetParam().word;
}
INSTANTIATE_TEST_SUITE_P(
    Forms, Adjectives,
    testing::Values(Case{"хубав", "masculine definite full", "хубавият"},
                    Case{"хубав", "masculine definite short", "хубавия"},
                    Case{"хубав", "feminine definite", "хубавата"}, Case{"хубав", "neuter definite", "хубавото"},
                    Case{"хубав", "plural definite", "хубавите"}, Case{"добър", "feminine", "добра"},
                    Case{"добър", "masculine definite full", "добрият"}, Case{"силен", "neuter", "силно"},
                    Case{"естествен", "feminine", "естествена"}, Case{"руски", "feminine", "руска"},
                    Case{"руски", "masculine definite full", "руският"}, Case{"бял", "plural", "бели"},
                    Case{"бял", "feminine", "бяла"}, Case{"достоен", "feminine", "достойна"}),
    [](const testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

class Verbs : public testing::TestWithParam<Case> {};
TEST_P(Verbs, GiveTheForm) {
  EXPECT_EQ(ByLabel(BulgarianVerbForms(Bg(GetParam().word)))[GetParam().label], GetParam().form) << GetParam().word;
}
// The cases show stem changes the paradigm must make: к of пека becomes ч in печеш, ш of пиша
// becomes с in писах, and a prefixed irregular verb such as изям takes the forms of ям.
INSTANTIATE_TEST_SUITE_P(
    Forms, Verbs,
    testing::Values(
        // The first conjugation: чета/четох, пиша/писах, пека/печеш, пия/пих, живея/живях.
        Case{"чета", "present 2sg", "четеш"}, Case{"чета", "present 3pl", "четат"}, Case{"чета", "aorist 1sg", "четох"},
        Case{"чета", "aorist 3sg", "чете"}, Case{"чета", "imperfect 1sg", "четях"},
        Case{"чета", "imperfect 3sg", "четеше"}, Case{"чета", "future 1pl", "ще четем"},
        Case{"чета", "imperative 2sg", "чети"}, Case{"чета", "past participle masculine", "чел"},
        Case{"чета", "past passive participle feminine", "четена"}, Case{"пиша", "aorist 1sg", "писах"},
        Case{"пиша", "past participle plural", "писали"}, Case{"пека", "present 2sg", "печеш"},
        Case{"пека", "past participle masculine", "пекъл"}, Case{"пия", "aorist 1sg", "пих"},
        Case{"пия", "imperative 2pl", "пийте"}, Case{"пия", "past passive participle masculine", "пит"},
        Case{"живея", "aorist 1sg", "живях"}, Case{"живея", "past participle plural", "живели"},
        // The second: говоря, вървя; уча of ж/ч/ш; стоя.
        Case{"говоря", "present 3pl", "говорят"}, Case{"говоря", "aorist 1sg", "говорих"},
        Case{"говоря", "imperfect 1sg", "говорех"}, Case{"вървя", "aorist 1sg", "вървях"},
        Case{"вървя", "imperfect 3sg", "вървеше"}, Case{"уча", "present 2sg", "учиш"},
        Case{"уча", "present 3pl", "учат"}, Case{"стоя", "imperative 2sg", "стой"},
        // The third: чакам.
        Case{"чакам", "present 1pl", "чакаме"}, Case{"чакам", "aorist 3pl", "чакаха"},
        Case{"чакам", "imperative 2sg", "чакай"}, Case{"чакам", "past passive participle masculine", "чакан"},
        // Irregular, also with a prefix.
        Case{"съм", "present 3pl", "са"}, Case{"съм", "aorist 1sg", "бях"}, Case{"съм", "future 1sg", "ще бъда"},
        Case{"ям", "present 2sg", "ядеш"}, Case{"ям", "imperative 2sg", "яж"}, Case{"изям", "aorist 1sg", "изядох"},
        Case{"дам", "imperative 2sg", "дай"}, Case{"продам", "present 3sg", "продаде"},
        Case{"мога", "present 2sg", "можеш"}, Case{"отида", "past participle masculine", "отишъл"},
        Case{"дойда", "imperative 2sg", "ела"},
        // Reflexive verbs: the clitic after the verb, between ще and the verb; no passive.
        Case{"смея се", "present 1sg", "смея се"}, Case{"смея се", "future 3sg", "ще се смее"},
        Case{"смея се", "aorist 1sg", "смях се"}),
    [](const testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

// No form of these verbs may carry a past passive label, yet спя must still have its imperative
// 2sg, so the check cannot pass on an empty paradigm.
TEST(BulgarianParadigms, IntransitiveAndReflexiveVerbsHaveNoPassive) {
  for (const char* v : {"спя", "ходя", "смея се"}) {
    for (const WordForm& f : BulgarianVerbForms(Bg(v))) EXPECT_FALSE(f.label.starts_with("past passive")) << v;
  }
  EXPECT_EQ(ByLabel(BulgarianVerbForms(Bg("спя"))).count("imperative 2sg"), 1u);
}

// The Turkish translation is passed along with the headword; запалка with çakmak, which ends like
// the verb okumak, must still come out a noun.
TEST(BulgarianParadigms, KindOfAHeadword) {
  const std::string verb_translation = FromUtf8("okumak", CodePage::Windows1254);
  EXPECT_EQ(BulgarianKindOf(Bg("чета"), verb_translation), WordKind::Verb);
  EXPECT_EQ(BulgarianKindOf(Bg("запалка"), FromUtf8("çakmak", CodePage::Windows1254)), WordKind::Noun);
  EXPECT_EQ(BulgarianKindOf(Bg("град"), "şehir"), WordKind::Noun);
  EXPECT_EQ(BulgarianKindOf(Bg("абсолютен"), "mutlak"), WordKind::Adjective);
  EXPECT_EQ(BulgarianKindOf(Bg("руски"), "Rus"), WordKind::Adjective);
  // Each of these must get no kind: a conjunction, adverbs, a place name, a two-word term and a
  // numeral.
  for (const char* none : {"и", "днес", "Анкара", "база данни", "двадесет", "набързо"})
    EXPECT_EQ(BulgarianKindOf(Bg(none), "x"), WordKind::None) << none;
  // An adverb is the neuter of an adjective that is a headword too.
  BulgarianLookups lookups;
  // is_headword answers true only for бърз, so бързо counts as the neuter of a headword adjective
  // and gets no kind, while село, for which it answers false, stays a noun.
  lookups.is_headword = [](std::string_view w) { return w == Bg("бърз"); };
  EXPECT_EQ(BulgarianKindOf(Bg("бързо"), "hızlı", lookups), WordKind::None);
  EXPECT_EQ(BulgarianKindOf(Bg("село"), "köy", lookups), WordKind::Noun);
}

// Every headword gets forms or is marked as having none; how many of each.
TEST(BulgarianParadigms, CoverageOfTheDictionary) {
  const DictionaryStore& store = ShippedDictionary();
  const std::size_t count = store.Count(Direction::BulgarianToTurkish);
  std::map<WordKind, std::size_t> kinds;
  for (std::size_t i = 0; i < count; ++i) {
    // HeadwordParadigm gives each headword index its kind and forms; a kind of None must go with
    // no forms and any other kind with at least one.
    const Paradigm p = HeadwordParadigm(store, Direction::BulgarianToTurkish, i);
    EXPECT_EQ(p.kind == WordKind::None, p.forms.empty());
    ++kinds[p.kind];
  }
  // The counts are printed for reading only; the floors are set below. With the 7286 shipped
  // Bulgarian headwords, count * 3 / 4 is 5464 after integer division, so more than 5464 must have
  // forms, and more than 900 must be verbs.
  std::cout << "Bulgarian headwords: " << count << "; nouns " << kinds[WordKind::Noun] << ", adjectives "
            << kinds[WordKind::Adjective] << ", verbs " << kinds[WordKind::Verb] << ", without forms "
            << kinds[WordKind::None] << "\n";
  EXPECT_GT(count - kinds[WordKind::None], count * 3 / 4);
  EXPECT_GT(kinds[WordKind::Verb], 900u);
}

}  // namespace
}  // namespace tarvelo::forms
