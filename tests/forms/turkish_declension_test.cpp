// Turkish declension: the stems before a vowel (softening, the dropped vowel, buffer letters,
// doubled consonants, front endings of loans), proper names, the possessive read from a
// document, and the headwords of the dictionary.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "dictionary/dictionary_store.h"
#include "forms/headword_forms.h"
#include "forms/turkish_declension.h"
#include "platform/codepage.h"
#include "suggest/suggestion_engine.h"

namespace tarvelo::forms {
namespace {

std::string Tr(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
std::string Utf8(std::string_view tr) { return ToUtf8(tr, CodePage::Windows1254); }

std::map<std::string, std::string> ByLabel(const WordForms& forms) {
  std::map<std::string, std::string> out;
  for (const WordForm& f : forms) out[f.label] = Utf8(f.text);
  return out;
}

TEST(TurkishDeclension, FullParadigmOfKitap) {
  const std::vector<std::pair<std::string, std::string>> want = {
      {"plural", "kitaplar"},
      {"accusative", "kitabı"},
      {"dative", "kitaba"},
      {"locative", "kitapta"},
      {"ablative", "kitaptan"},
      {"genitive", "kitabın"},
      {"instrumental", "kitapla"},
      {"possessive 1sg", "kitabım"},
      {"possessive 2sg", "kitabın"},
      {"possessive 3sg", "kitabı"},
      {"possessive 1pl", "kitabımız"},
      {"possessive 2pl", "kitabınız"},
      {"possessive 3pl", "kitapları"},
      {"plural accusative", "kitapları"},
      {"plural dative", "kitaplara"},
      {"plural locative", "kitaplarda"},
      {"plural ablative", "kitaplardan"},
      {"plural genitive", "kitapların"},
      {"plural instrumental", "kitaplarla"},
  };
  const WordForms forms = TurkishNounForms(Tr("kitap"));
  ASSERT_EQ(forms.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(forms[i].label, want[i].first);
    EXPECT_EQ(Utf8(forms[i].text), want[i].second) << want[i].first;
  }
}

// word, label, form: by the rules alone, without a document.
struct Case {
  const char* word;
  const char* label;
  const char* form;
};
class TurkishRules : public testing::TestWithParam<Case> {};
TEST_P(TurkishRules, GivesTheForm) {
  const Case& c = GetParam();
  EXPECT_EQ(ByLabel(TurkishNounForms(Tr(c.word)))[c.label], c.form) << c.word << ", " << c.label;
}
INSTANTIATE_TEST_SUITE_P(
    Stems, TurkishRules,
    testing::Values(
        // Softening; none in one syllable (top, at) nor in Arabic -at/-et.
        Case{"ağaç", "accusative", "ağacı"}, Case{"renk", "possessive 3sg", "rengi"}, Case{"çocuk", "dative", "çocuğa"},
        Case{"top", "accusative", "topu"}, Case{"at", "dative", "ata"}, Case{"millet", "accusative", "milleti"},
        Case{"umut", "possessive 1sg", "umudum"}, Case{"ilginç", "accusative", "ilginci"},
        Case{"teşvik", "accusative", "teşviki"},
        // The dropped vowel only before a vowel.
        Case{"burun", "accusative", "burnu"}, Case{"şehir", "dative", "şehre"}, Case{"şehir", "locative", "şehirde"},
        Case{"ağız", "possessive 1pl", "ağzımız"}, Case{"oğul", "plural", "oğullar"},
        // Buffer letters.
        Case{"oda", "accusative", "odayı"}, Case{"oda", "possessive 3sg", "odası"}, Case{"oda", "genitive", "odanın"},
        Case{"oda", "instrumental", "odayla"}, Case{"su", "accusative", "suyu"}, Case{"su", "genitive", "suyun"},
        Case{"su", "instrumental", "suyla"},
        // Doubled consonants and front endings of loans.
        Case{"hak", "accusative", "hakkı"}, Case{"hak", "locative", "hakta"}, Case{"his", "possessive 1sg", "hissim"},
        Case{"saat", "accusative", "saati"}, Case{"saat", "plural", "saatler"}, Case{"saat", "locative", "saatte"},
        Case{"gol", "accusative", "golü"}, Case{"kalp", "dative", "kalbe"},
        // The d/t of -da, -dan.
        Case{"kitap", "ablative", "kitaptan"}, Case{"ev", "locative", "evde"},
        // -lar after a front ending follows its own vowel.
        Case{"ev", "plural genitive", "evlerin"}, Case{"kız", "possessive 3pl", "kızları"}),
    [](const testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

TEST(TurkishDeclension, ProperNamesTakeTheirCasesAfterAnApostrophe) {
  const auto istanbul = ByLabel(TurkishProperNameForms(Tr("İstanbul")));
  EXPECT_EQ(istanbul.at("locative"), "İstanbul'da");
  EXPECT_EQ(istanbul.at("accusative"), "İstanbul'u");
  EXPECT_EQ(istanbul.count("plural"), 0u);
  const auto ankara = ByLabel(TurkishProperNameForms(Tr("Ankara")));
  EXPECT_EQ(ankara.at("dative"), "Ankara'ya");
  EXPECT_EQ(ankara.at("genitive"), "Ankara'nın");
  EXPECT_EQ(ByLabel(TurkishProperNameForms(Tr("Zürih"))).at("locative"), "Zürih'te");
}

TEST(TurkishDeclension, TheDocumentsPossessiveDecidesTheStem) {
  // A made-up possessive shows that the document, not the rule, is followed.
  EXPECT_EQ(ByLabel(TurkishNounForms(Tr("top")))["accusative"], "topu");
  EXPECT_EQ(ByLabel(TurkishNounForms(Tr("top"), Tr("tobu")))["accusative"], "tobu");
  // The table of exceptions, read through by hand, wins over a document.
  EXPECT_EQ(ByLabel(TurkishNounForms(Tr("blok"), Tr("bloğu")))["accusative"], "bloku");
  // A compound that ends in the possessive already takes its cases after an "n".
  const auto ay = ByLabel(TurkishNounForms(Tr("ayçiçeği"), Tr("ayçiçeği")));
  EXPECT_EQ(ay.at("accusative"), "ayçiçeğini");
  EXPECT_EQ(ay.at("locative"), "ayçiçeğinde");
  EXPECT_EQ(ay.count("plural"), 0u);
  // A possessive that does not fit the word is not used.
  EXPECT_EQ(ByLabel(TurkishNounForms(Tr("kitap"), Tr("xyz")))["accusative"], "kitabı");
}

TEST(TurkishDeclension, ReadsThePossessiveOfADocument) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 A;}{\\f1\\fcharset162 B;}}\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs20 \\cf1\\b\\f0 %\\cf0\\b0 \\f1 kitap ==> kitab\\'fd\\par\n"
      "\\cf1\\b\\f0 #\\cf0\\b0 \\f1 el kitab\\'fd\\par\n}";
  const auto p = PossessiveOfDocument(rtf);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->word, "kitap");
  EXPECT_EQ(Utf8(p->possessive), "kitabı");
  EXPECT_FALSE(PossessiveOfDocument("{\\rtf1 \\cf1\\b\\f0 #\\cf0\\b0 \\f1 el kitab\\'fd\\par}"));
  EXPECT_FALSE(PossessiveOfDocument("%\\cf0\\b0 \\f1 kitap ==> kitab"));  // no end of paragraph
}

TEST(TurkishDeclension, WordsWithoutForms) {
  for (const char* w : {"ve", "çünkü", "gelmek", "hoş geldiniz", "açıkça", "kesinlikle", "içinde", "yeniden", "x"}) {
    const Paradigm p = TurkishParadigm(Tr(w));
    EXPECT_EQ(p.kind, WordKind::None) << w;
    EXPECT_TRUE(p.forms.empty()) << w;
  }
  EXPECT_EQ(TurkishParadigm(Tr("güzel")).kind, WordKind::Adjective);
  EXPECT_EQ(TurkishParadigm(Tr("Ankara")).kind, WordKind::ProperName);
}

// The nouns of turkish_nouns.tsv, read through by a reader of Turkish, as the dictionary
// shows them (with their documents).
TEST(TurkishDeclension, ReviewedNounsOfTheDictionary) {
  std::ifstream in(TARVELO_TURKISH_NOUNS);
  ASSERT_TRUE(in) << TARVELO_TURKISH_NOUNS;
  const std::vector<std::string> labels = {"accusative",     "dative",         "locative", "genitive",
                                           "possessive 1sg", "possessive 3sg", "plural"};
  const DictionaryStore& store = ShippedDictionary();
  std::string line;
  int nouns = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), labels.size() + 1) << line;
    const auto index = FindExactHeadword(store, Direction::TurkishToBulgarian, Tr(cells[0]));
    ASSERT_TRUE(index) << cells[0] << " is not a headword";
    auto forms = ByLabel(HeadwordParadigm(store, Direction::TurkishToBulgarian, *index).forms);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(forms[labels[i]], cells[i + 1]) << cells[0];
    ++nouns;
  }
  EXPECT_GE(nouns, 200);
}

// Every headword gets forms or is marked as having none; the rules agree with the
// documents' possessives for most nouns (the rest are the documents' to decide).
TEST(TurkishDeclension, CoverageOfTheDictionary) {
  const DictionaryStore& store = ShippedDictionary();
  const std::size_t count = store.Count(Direction::TurkishToBulgarian);
  std::size_t with_forms = 0, documents = 0, agree = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Paradigm p = HeadwordParadigm(store, Direction::TurkishToBulgarian, i);
    EXPECT_EQ(p.kind == WordKind::None, p.forms.empty()) << Utf8(store.Headword(Direction::TurkishToBulgarian, i));
    if (!p.forms.empty()) ++with_forms;
    const TurkishEntry e = store.ReadTurkishEntry(i);
    if (!e.has_info) continue;
    if (auto poss = PossessiveOfDocument(e.info)) {
      ++documents;
      if (TurkishPossessiveByRule(poss->word) == poss->possessive) ++agree;
    }
  }
  std::cout << "Turkish headwords with forms: " << with_forms << " of " << count << "; rules agree with " << agree
            << " of " << documents << " documents' possessives\n";
  EXPECT_GT(with_forms, count * 8 / 10);
  EXPECT_GT(agree, documents * 9 / 10);
}

// A form in a table is a form the suggestions read back to its headword.
TEST(TurkishDeclension, TheSuggestionsReadEveryFormOfASample) {
  const DictionaryStore& store = ShippedDictionary();
  const suggest::SuggestionEngine engine(store, "", "");
  std::size_t forms = 0, read = 0;
  std::vector<std::string> missed;
  for (const char* w : {"kitap", "şehir", "oda", "su", "ağaç", "renk", "burun", "çocuk", "ev", "göz", "hak"}) {
    const auto index = FindExactHeadword(store, Direction::TurkishToBulgarian, Tr(w));
    ASSERT_TRUE(index) << w;
    for (const WordForm& f : HeadwordParadigm(store, Direction::TurkishToBulgarian, *index).forms) {
      ++forms;
      const auto result = engine.Suggest(Direction::TurkishToBulgarian, Utf8(f.text), 50);
      bool found = false;
      for (const auto& s : result.suggestions)
        found = found || store.Headword(Direction::TurkishToBulgarian, s.index) == Tr(w);
      if (found)
        ++read;
      else
        missed.push_back(Utf8(f.text));
    }
  }
  std::string list;
  for (const auto& m : missed) list += m + " ";
  EXPECT_EQ(read, forms) << "not read back: " << list;
}

}  // namespace
}  // namespace tarvelo::forms
