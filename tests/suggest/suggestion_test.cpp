// The engine over the shipped dictionary: each way of finding a headword with real words,
// the order of the suggestions, and texts that cannot be read.
#include "suggest/suggestion_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace tarvelo::suggest {
namespace {

constexpr Direction kTr = Direction::TurkishToBulgarian;
constexpr Direction kBg = Direction::BulgarianToTurkish;

const SuggestionEngine& Engine() {
  static const SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  return engine;
}

CodePage PageOf(Direction d) { return d == kTr ? CodePage::Windows1254 : CodePage::Windows1251; }

// A suggestion as UTF-8 text: "headword kind[ analysis]".
struct Shown {
  std::string headword, kind, analysis;
};

std::vector<Shown> Suggest(const SuggestionEngine& engine, Direction d, std::string_view text, std::size_t limit = 10) {
  std::vector<Shown> out;
  for (const Suggestion& s : engine.Suggest(d, text, limit).suggestions) {
    out.push_back({ToUtf8(ShippedDictionary().Headword(d, s.index), PageOf(d)), std::string(KindName(s.kind)),
                   ToUtf8(s.analysis, PageOf(d))});
  }
  return out;
}
std::vector<Shown> Suggest(Direction d, std::string_view text) { return Suggest(Engine(), d, text); }

std::string Describe(const std::vector<Shown>& shown) {
  std::string out;
  for (const Shown& s : shown) out += s.headword + " (" + s.kind + (s.analysis.empty() ? "" : ": " + s.analysis) + ") ";
  return out;
}

// The first suggestion: the headword meant, how it was found and, for a form, the analysis.
struct Expected {
  Direction direction;
  const char* typed;
  const char* headword;
  const char* kind;
  const char* analysis = "";
};

void ExpectFirst(const Expected& e) {
  const std::vector<Shown> shown = Suggest(e.direction, e.typed);
  ASSERT_FALSE(shown.empty()) << e.typed;
  EXPECT_EQ(shown[0].headword, e.headword) << e.typed << ": " << Describe(shown);
  EXPECT_EQ(shown[0].kind, e.kind) << e.typed << ": " << Describe(shown);
  if (*e.analysis) {
    EXPECT_EQ(shown[0].analysis, e.analysis) << e.typed;
  }
}

TEST(Suggest, WhatANewUserTyped) {
  const Expected cases[] = {
      {kTr, "kitabı", "kitap", "form", "accusative"},
      {kTr, "evler", "ev", "form", "plural"},
      {kTr, "gidiyorum", "gitmek", "form", "present, ben"},
      {kTr, "kiz", "kız", "letters"},
      {kTr, "gunes", "güneş", "letters"},
      {kTr, "istanbul", "İstanbul", "case"},
      {kTr, "KİTAP", "kitap", "case"},
      {kBg, "Книга", "книга", "case"},
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

TEST(Suggest, Case) {
  const Expected cases[] = {
      {kTr, "Kitap", "kitap", "case"},       {kTr, "ŞEHİR", "şehir", "case"},
      {kTr, "KAPI", "kapı", "case"},  // I is the capital of ı
      {kTr, "ankara", "Ankara", "case"},     {kBg, "КНИГА", "книга", "case"},
      {kBg, "германия", "Германия", "case"}, {kBg, "ГрАд", "град", "case"},
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

TEST(Suggest, TurkishLetters) {
  const Expected cases[] = {
      // Typed without the marks.
      {kTr, "cocuk", "çocuk", "letters"},
      {kTr, "ogretmen", "öğretmen", "letters"},
      {kTr, "isik", "ışık", "letters"},
      {kTr, "yagmur", "yağmur", "letters"},
      // And with marks where there are none.
      {kTr, "kıtap", "kitap", "letters"},
      {kTr, "ISTANBUL", "İstanbul", "letters"},  // I folds to ı, the headword has i
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

TEST(Suggest, TurkishNounForms) {
  const Expected cases[] = {
      {kTr, "ağzı", "ağız", "form", "accusative"},  // the dropped vowel
      {kTr, "gözlerin", "göz", "form", "plural, genitive"},
      {kTr, "okula", "okul", "form", "dative"},
      {kTr, "ağacı", "ağaç", "form", "accusative"},    // softening: ç → c
      {kTr, "çocuğu", "çocuk", "form", "accusative"},  // k → ğ
      {kTr, "rengi", "renk", "form", "accusative"},    // nk → ng
      {kTr, "hakkı", "hak", "form", "accusative"},     // the doubled consonant
      {kTr, "suyu", "su", "form", "accusative"},
      {kTr, "kapıyı", "kapı", "form", "accusative"},  // the buffer y
      {kTr, "kitapta", "kitap", "form", "locative"},  // t after a voiceless consonant
      {kTr, "evlerimizde", "ev", "form", "plural, possessive biz, locative"},
      {kTr, "evimizden", "ev", "form", "possessive biz, ablative"},
      {kTr, "evdeyim", "ev", "form", "locative, copula, ben"},
      {kTr, "evdekiler", "ev", "form", "locative, ki, plural"},
      {kTr, "İstanbul'da", "İstanbul", "form", "locative"},
      {kTr, "gozlerin", "göz", "form", "plural, genitive"},  // a form without the marks
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

TEST(Suggest, TurkishVerbFormsTheConjugatorMakes) {
  const Expected cases[] = {
      {kTr, "geldi", "gelmek", "form", "past, o"},
      {kTr, "yapmıyor", "yapmak", "form", "present, negative, o"},
      {kTr, "gelebilir", "gelmek", "form", "aorist, ability, o"},
      {kTr, "söyledi", "söylemek", "form", "past, o"},
      {kTr, "bekliyor", "beklemek", "form", "present, o"},  // the stem's vowel gives way
      {kTr, "yiyorum", "yemek", "form", "present, ben"},    // ye → yi
      {kTr, "gideceksin", "gitmek", "form", "future, sen"},
      {kTr, "gelmişler", "gelmek", "form", "reported, onlar"},
      {kTr, "görmedim", "görmek", "form", "past, negative, ben"},
      {kTr, "geliyor musun", "gelmek", "form", "present, question, sen"},
      {kTr, "gelmeyin", "gelmek", "form", "imperative, negative, siz"},
      {kTr, "gelmeyiniz", "gelmek", "form", "imperative, negative, siz"},
      {kTr, "gelirdim", "gelmek", "form", "aorist, compound -di, ben"},
      {kTr, "aldım", "almak", "form", "past, ben"},  // before "al" + the copula
      {kTr, "gidiyorsun", "gitmek", "form", "present, sen"},
      {kTr, "vazgeçerim", "vazgeçmek", "form", "aorist, ben"},  // the aorist of geçmek
      {kTr, "alıkoyar", "alıkoymak", "form", "aorist, o"},
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

// The strip asks again on every key, and the engine keeps the forms of the verbs it read
// last: a verb's form typed letter by letter, and stems of more verbs than it keeps, read
// in one order by one engine and in the other order by another, get the same answers.
TEST(Suggest, VerbsReadAgainGiveTheSameAnswers) {
  std::vector<std::string> texts;
  for (const char* typed : {"g", "gi", "gid", "gidi", "gidiy", "gidiyo", "gidiyor", "gidiyors", "gidiyorsu",
                            "gidiyorsun", "gidiyorsunu", "gidiyorsunuz"}) {
    texts.emplace_back(typed);
  }
  for (std::string_view headword : ShippedDictionary().Headwords(kTr)) {
    if (texts.size() >= 12 + 60) break;
    if (headword.size() > 4 && headword.find(' ') == std::string_view::npos &&
        (headword.ends_with("mak") || headword.ends_with("mek"))) {
      texts.push_back(ToUtf8(headword.substr(0, headword.size() - 3), CodePage::Windows1254));
    }
  }
  texts.insert(texts.end(), texts.begin(), texts.begin() + 12);  // gitmek again, after the others
  const SuggestionEngine other(ShippedDictionary(), EmbeddedResources());
  std::vector<std::string> forwards(texts.size()), backwards(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) forwards[i] = Describe(Suggest(Engine(), kTr, texts[i]));
  for (std::size_t i = texts.size(); i-- > 0;) backwards[i] = Describe(Suggest(other, kTr, texts[i]));
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(forwards[i], backwards[i]) << texts[i];
  EXPECT_EQ(forwards.back().rfind("gitmek (form: present, siz)", 0), 0u) << forwards.back();
}

// Forms the conjugator does not make are not read as forms of the verb.
TEST(Suggest, NoFormsTheConjugatorDoesNotMake) {
  const struct {
    const char* typed;
    const char* headword;
  } cases[] = {
      {"vazgeçirim", "vazgeçmek"}, {"alıkoyurum", "alıkoymak"},    {"parıyorum", "parmak"},  // a noun
      {"ırıyor", "ırmak"},         {"unutmamıyorum", "unutmamak"},  // no negative of a negative
      {"unutmarım", "unutmamak"},
  };
  for (const auto& c : cases) {
    for (const Shown& s : Suggest(kTr, c.typed)) {
      EXPECT_FALSE(s.headword == c.headword && s.kind == "form") << c.typed << ": " << Describe(Suggest(kTr, c.typed));
    }
  }
}

TEST(Suggest, BulgarianForms) {
  const Expected cases[] = {
      {kBg, "книгата", "книга", "form", "definite"},
      // деца is a headword of its own; дете comes next, through the irregular plural.
      {kBg, "децата", "деца", "form", "definite"},
      {kBg, "градът", "град", "form", "definite"},
      {kBg, "обичаш", "обичам", "form", "present, ти"},
      {kBg, "пише", "пиша", "form", "present, той"},
      {kBg, "вървиш", "вървя", "form", "present, ти"},
      {kBg, "градовете", "град", "form", "plural, definite"},
      {kBg, "книгите", "книга", "form", "plural, definite"},
      {kBg, "пътища", "път", "form", "plural"},
      {kBg, "имена", "име", "form", "plural"},
      {kBg, "момчета", "момче", "form", "plural"},
      {kBg, "хубавата", "хубав", "form", "feminine, definite"},
      {kBg, "добра", "добър", "form"},  // the fleeting vowel; feminine or the article alike
      {kBg, "вятърът", "вятър", "form", "definite"},
      {kBg, "ветрове", "вятър", "form", "plural"},  // я/е and the fleeting vowel
      {kBg, "бели", "бял", "form", "plural"},
      {kBg, "героят", "герой", "form", "definite"},
      {kBg, "Децата", "деца", "form", "definite"},
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

// Forms of loans with front endings and of compound nouns, and the forms of Bulgarian
// verbs, adjectives and nouns the search did not read before.
TEST(Suggest, FormsOfEveryKind) {
  const Expected cases[] = {
      {kTr, "saatler", "saat", "form", "plural"},
      {kTr, "kalpler", "kalp", "form", "plural"},
      {kTr, "festivalden", "festival", "form", "ablative"},
      {kTr, "halde", "hâl", "form", "locative"},  // hal is spelt hâl
      {kTr, "saati", "saat", "form", "accusative"},
      {kTr, "havaalanları", "havaalanı", "form", "plural"},
      {kTr, "cumhurbaşkanları", "cumhurbaşkanı", "form", "plural"},
      {kTr, "ipuçları", "ipucu", "form", "plural"},
      {kTr, "havaalanlarında", "havaalanı", "form", "plural, locative"},
      {kTr, "hayatları", "hayat", "form", "possessive onlar"},  // not the compound "hayati"
      // A form read as typed before a headword with other marks on its letters.
      {kTr, "hayatı", "hayat", "form", "accusative"},
      {kTr, "camı", "cam", "form", "accusative"},
      {kBg, "писах", "пиша", "form", "aorist, аз"},
      {kBg, "четох", "чета", "form", "aorist, аз"},
      {kBg, "купих", "купя", "form", "aorist, аз"},
      {kBg, "писал", "пиша", "form", "past participle"},
      {kBg, "е", "съм", "form", "present, той"},
      {kBg, "са", "съм", "form", "present, те"},
      {kBg, "бях", "съм", "form", "past, аз"},
      {kBg, "беше", "съм", "form", "past, той"},
      {kBg, "упражненията", "упражнение", "form", "plural, definite"},
      {kBg, "българската", "български", "form", "feminine, definite"},
      {kBg, "красива", "красив", "form", "feminine"},
      {kBg, "крайна", "краен", "form", "feminine"},
      {kBg, "бойна", "боен", "form", "feminine"},
      {kBg, "злият", "зъл", "form", "definite"},
      {kBg, "бойците", "боец", "form", "plural, definite"},
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

TEST(Suggest, Typos) {
  const Expected cases[] = {
      {kTr, "ktap", "kitap", "typo"},     {kTr, "kitpa", "kitap", "typo"},       {kTr, "kittap", "kitap", "typo"},
      {kTr, "telefn", "telefon", "typo"}, {kTr, "hastahane", "hastane", "typo"},  // two edits in a long word
      {kBg, "книха", "книга", "typo"},    {kBg, "училще", "училище", "typo"},
  };
  for (const Expected& e : cases) ExpectFirst(e);
  // Two-letter words have too many neighbours: no typos are guessed for them.
  EXPECT_TRUE(Suggest(kTr, "xq").empty());
  for (const Shown& s : Suggest(kTr, "ev")) EXPECT_NE(s.kind, "typo") << s.headword;
}

TEST(Suggest, OtherLanguage) {
  const Expected cases[] = {
      {kTr, "книга", "kitap", "other language"},
      {kTr, "книгата", "kitap", "other language"},  // through the Bulgarian form
      {kTr, "Куче", "köpek", "other language"},
      {kBg, "kitap", "книга", "other language"},
      {kBg, "kitabı", "книга", "other language"},  // through the Turkish form
      {kBg, "su", "вода", "other language"},
      {kBg, "cocuk", "дете", "other language"},  // through the Turkish letters
  };
  for (const Expected& e : cases) ExpectFirst(e);
}

// Bulgarian as chats write it, read in the Bulgarian list; in the Turkish list the same
// text is a Turkish word or nothing.
TEST(Suggest, BulgarianInLatinLetters) {
  const Expected cases[] = {
      {kBg, "kniga", "книга", "latin"},  {kBg, "hlyab", "хляб", "latin"},      {kBg, "hliab", "хляб", "latin"},
      {kBg, "HLYAB", "хляб", "latin"},   {kBg, "zdravey", "здравей", "latin"}, {kBg, "4ovek", "човек", "latin"},
      {kBg, "chovek", "човек", "latin"}, {kBg, "kashta", "къща", "latin"},     {kBg, "ku6ta", "къща", "latin"},
  };
  for (const Expected& e : cases) ExpectFirst(e);
  for (const Shown& s : Suggest(kTr, "hlyab")) EXPECT_NE(s.kind, "latin") << s.headword;
}

TEST(Suggest, AnExactHeadwordIsNeverPushedDown) {
  // Headwords that are also forms, letters or typos of other headwords.
  const struct {
    Direction d;
    const char* typed;
    const char* also;  // a suggestion that comes after it
  } cases[] = {
      {kTr, "gelir", "gelmek"},  // income; the aorist of gelmek
      {kTr, "yazı", "yaz"},      // writing; summer in the accusative
      {kTr, "kaz", "kız"},
      {kBg, "дата", "да"},
  };
  for (const auto& c : cases) {
    const std::vector<Shown> shown = Suggest(c.d, c.typed);
    ASSERT_FALSE(shown.empty()) << c.typed;
    EXPECT_EQ(shown[0].headword, c.typed);
    EXPECT_EQ(shown[0].kind, "exact");
    EXPECT_TRUE(std::any_of(shown.begin() + 1, shown.end(), [&](const Shown& s) { return s.headword == c.also; }))
        << c.typed << ": " << Describe(shown);
  }
}

TEST(Suggest, AtMostTheLimitAndEachHeadwordOnce) {
  const SuggestResult r = Engine().Suggest(kTr, "kalem", 3);
  EXPECT_EQ(r.suggestions.size(), 3u);
  const SuggestResult all = Engine().Suggest(kTr, "kara");
  EXPECT_LE(all.suggestions.size(), 10u);
  for (std::size_t i = 0; i < all.suggestions.size(); ++i) {
    for (std::size_t j = i + 1; j < all.suggestions.size(); ++j)
      EXPECT_NE(all.suggestions[i].index, all.suggestions[j].index);
  }
}

TEST(Suggest, TyposOfEqualDistanceByFrequency) {
  // "kiz" is one edit from both "kim" and "kil"; the list decides their order.
  auto order = [](std::string_view frequencies) {
    const SuggestionEngine engine(ShippedDictionary(), frequencies, "");
    std::vector<std::string> typos;
    for (const Shown& s : Suggest(engine, kTr, "kiz", 100)) {
      if (s.headword == "kim" || s.headword == "kil") typos.push_back(s.headword);
    }
    return typos;
  };
  EXPECT_EQ(order("kim 900\nkil 10\n"), (std::vector<std::string>{"kim", "kil"}));
  EXPECT_EQ(order("kil 900\nkim 10\n"), (std::vector<std::string>{"kil", "kim"}));
}

TEST(Suggest, EquallyLikelyFormsByFrequency) {
  // "бели" is the plural of бял (я/е alternate) and the present of беля (no respelling);
  // neither reading is likelier, so the more common headword comes first.
  const struct {
    const char* frequencies;
    std::vector<std::string> order;
  } cases[] = {
      {"бял 900\nбеля 10\n", {"бял", "беля"}},
      {"беля 900\nбял 10\n", {"беля", "бял"}},
      {"", {"беля", "бял"}},  // no frequencies: the reading without respelling first
  };
  for (const auto& c : cases) {
    const SuggestionEngine engine(ShippedDictionary(), "", c.frequencies);
    std::vector<std::string> forms;
    for (const Shown& s : Suggest(engine, kBg, "бели", 100)) {
      if (s.headword == "бял" || s.headword == "беля") forms.push_back(s.headword);
    }
    EXPECT_EQ(forms, c.order) << c.frequencies;
  }
}

TEST(Suggest, TextsThatCannotBeRead) {
  using Status = SuggestResult::Status;
  const struct {
    std::string text;
    Status status;
  } cases[] = {
      {"", Status::Empty},
      {" ,.!", Status::Empty},
      {std::string(100000, 'a'), Status::TooLong},
      {std::string(SuggestionEngine::kMaxLength + 1, 'a'), Status::TooLong},
      {"\xFF\xFE", Status::InvalidUtf8},
      {"kitap\xC3", Status::InvalidUtf8},
      {"日本語", Status::ForeignLetters},
      {"güneşкнига", Status::ForeignLetters},
  };
  for (const auto& c : cases) {
    for (Direction d : {kTr, kBg}) {
      const SuggestResult r = Engine().Suggest(d, c.text);
      EXPECT_EQ(r.status, c.status) << c.text.substr(0, 20);
      EXPECT_TRUE(r.suggestions.empty());
    }
  }
  // The longest text still read.
  EXPECT_EQ(Engine().Suggest(kTr, std::string(SuggestionEngine::kMaxLength, 'a')).status, Status::Ok);
}

}  // namespace
}  // namespace tarvelo::suggest
