#include "forms/turkish_declension.h"

#include <algorithm>
#include <array>

#include "conjugator/sound_rules.h"
#include "conjugator/text_literals.h"

namespace tarvelo::forms {

using conjugator::operator""_tr;

namespace {

// Nouns whose possessive the rules below do not give: the dropped vowel (burun → burnu),
// the doubled consonant of short loans (hak → hakkı), front endings after a back vowel in
// loans (saat → saati, gol → golü), softening in one syllable (renk → rengi, dert → derdi)
// and its absence in more (millet → milleti, ahlak → ahlakı). Documents give most nouns'
// possessives; this table covers the nouns that have none and the rules' usual traps.
struct Possessive {
  std::string_view word;
  std::string_view possessive;
};
constexpr std::array kPossessives = {
    // The dropped vowel.
    Possessive{"ağız"_tr, "ağzı"_tr},
    Possessive{"akıl"_tr, "aklı"_tr},
    Possessive{"alın"_tr, "alnı"_tr},
    Possessive{"bağır"_tr, "bağrı"_tr},
    Possessive{"beyin"_tr, "beyni"_tr},
    Possessive{"boyun"_tr, "boynu"_tr},
    Possessive{"burun"_tr, "burnu"_tr},
    Possessive{"cisim"_tr, "cismi"_tr},
    Possessive{"emir"_tr, "emri"_tr},
    Possessive{"fikir"_tr, "fikri"_tr},
    Possessive{"göğüs"_tr, "göğsü"_tr},
    Possessive{"gönül"_tr, "gönlü"_tr},
    Possessive{"hüküm"_tr, "hükmü"_tr},
    Possessive{"isim"_tr, "ismi"_tr},
    Possessive{"ilim"_tr, "ilmi"_tr},
    Possessive{"kahır"_tr, "kahrı"_tr},
    Possessive{"karın"_tr, "karnı"_tr},
    Possessive{"kısım"_tr, "kısmı"_tr},
    Possessive{"nehir"_tr, "nehri"_tr},
    Possessive{"oğul"_tr, "oğlu"_tr},
    Possessive{"omuz"_tr, "omzu"_tr},
    Possessive{"ömür"_tr, "ömrü"_tr},
    Possessive{"resim"_tr, "resmi"_tr},
    Possessive{"sabır"_tr, "sabrı"_tr},
    Possessive{"şehir"_tr, "şehri"_tr},
    Possessive{"şükür"_tr, "şükrü"_tr},
    Possessive{"vakit"_tr, "vakti"_tr},
    Possessive{"zihin"_tr, "zihni"_tr},
    Possessive{"metin"_tr, "metni"_tr},
    Possessive{"seyir"_tr, "seyri"_tr},
    Possessive{"sinir"_tr, "siniri"_tr},
    Possessive{"devir"_tr, "devri"_tr},
    Possessive{"kayıp"_tr, "kaybı"_tr},
    Possessive{"kayıt"_tr, "kaydı"_tr},
    Possessive{"zehir"_tr, "zehri"_tr},
    Possessive{"sehir"_tr, "sehri"_tr},
    // The doubled consonant.
    Possessive{"af"_tr, "affı"_tr},
    Possessive{"hak"_tr, "hakkı"_tr},
    Possessive{"his"_tr, "hissi"_tr},
    Possessive{"hat"_tr, "hattı"_tr},
    Possessive{"ret"_tr, "reddi"_tr},
    Possessive{"sır"_tr, "sırrı"_tr},
    Possessive{"tıp"_tr, "tıbbı"_tr},
    Possessive{"zan"_tr, "zannı"_tr},
    Possessive{"zıt"_tr, "zıddı"_tr},
    Possessive{"üs"_tr, "üssü"_tr},
    Possessive{"şer"_tr, "şerri"_tr},
    Possessive{"hac"_tr, "haccı"_tr},
    Possessive{"had"_tr, "haddi"_tr},
    Possessive{"cet"_tr, "ceddi"_tr},
    Possessive{"muhip"_tr, "muhibbi"_tr},
    // Front endings after a back vowel.
    Possessive{"saat"_tr, "saati"_tr},
    Possessive{"gol"_tr, "golü"_tr},
    Possessive{"rol"_tr, "rolü"_tr},
    Possessive{"alkol"_tr, "alkolü"_tr},
    Possessive{"kontrol"_tr, "kontrolü"_tr},
    Possessive{"petrol"_tr, "petrolü"_tr},
    Possessive{"futbol"_tr, "futbolü"_tr},
    Possessive{"sembol"_tr, "sembolü"_tr},
    Possessive{"hal"_tr, "hali"_tr},
    Possessive{"hayal"_tr, "hayali"_tr},
    Possessive{"kabul"_tr, "kabulü"_tr},
    Possessive{"usul"_tr, "usulü"_tr},
    Possessive{"dikkat"_tr, "dikkati"_tr},
    Possessive{"harf"_tr, "harfi"_tr},
    Possessive{"kalp"_tr, "kalbi"_tr},
    Possessive{"hakikat"_tr, "hakikati"_tr},
    Possessive{"ihtimal"_tr, "ihtimali"_tr},
    Possessive{"misal"_tr, "misali"_tr},
    Possessive{"sual"_tr, "suali"_tr},
    Possessive{"istiklal"_tr, "istiklali"_tr},
    Possessive{"kanaat"_tr, "kanaati"_tr},
    Possessive{"sükût"_tr, "sükûtu"_tr},
    Possessive{"hâl"_tr, "hâli"_tr},
    Possessive{"mahsul"_tr, "mahsulü"_tr},
    Possessive{"normal"_tr, "normali"_tr},
    Possessive{"anormal"_tr, "anormali"_tr},
    Possessive{"dijital"_tr, "dijitali"_tr},
    Possessive{"global"_tr, "globali"_tr},
    Possessive{"federal"_tr, "federali"_tr},
    Possessive{"lokal"_tr, "lokali"_tr},
    Possessive{"orijinal"_tr, "orijinali"_tr},
    Possessive{"müzikal"_tr, "müzikali"_tr},
    Possessive{"sosyal"_tr, "sosyali"_tr},
    Possessive{"oval"_tr, "ovali"_tr},
    Possessive{"etanol"_tr, "etanolü"_tr},
    Possessive{"faul"_tr, "faulü"_tr},
    Possessive{"gayrimenkul"_tr, "gayrimenkulü"_tr},
    Possessive{"makul"_tr, "makulü"_tr},
    Possessive{"meşgul"_tr, "meşgulü"_tr},
    Possessive{"mesul"_tr, "mesulü"_tr},
    Possessive{"trol"_tr, "trolü"_tr},
    Possessive{"golf"_tr, "golfü"_tr},
    Possessive{"jul"_tr, "julü"_tr},
    Possessive{"nasihat"_tr, "nasihati"_tr},
    Possessive{"cellat"_tr, "celladı"_tr},
    // Softening in one syllable.
    Possessive{"renk"_tr, "rengi"_tr},
    Possessive{"dert"_tr, "derdi"_tr},
    Possessive{"uç"_tr, "ucu"_tr},
    Possessive{"tat"_tr, "tadı"_tr},
    Possessive{"yurt"_tr, "yurdu"_tr},
    Possessive{"kurt"_tr, "kurdu"_tr},
    Possessive{"güç"_tr, "gücü"_tr},
    Possessive{"genç"_tr, "genci"_tr},
    Possessive{"kap"_tr, "kabı"_tr},
    Possessive{"dip"_tr, "dibi"_tr},
    Possessive{"çok"_tr, "çoğu"_tr},
    Possessive{"kuyruk"_tr, "kuyruğu"_tr},
    Possessive{"ağaç"_tr, "ağacı"_tr},
    Possessive{"borç"_tr, "borcu"_tr},
    Possessive{"kök"_tr, "kökü"_tr},
    Possessive{"gök"_tr, "göğü"_tr},
    Possessive{"but"_tr, "budu"_tr},
    Possessive{"dört"_tr, "dördü"_tr},
    // A final t that softens in more syllables.
    Possessive{"umut"_tr, "umudu"_tr},
    Possessive{"mevcut"_tr, "mevcudu"_tr},
    Possessive{"mesut"_tr, "mesudu"_tr},
    Possessive{"taklit"_tr, "taklidi"_tr},
    Possessive{"reşit"_tr, "reşidi"_tr},
    Possessive{"müsait"_tr, "müsaidi"_tr},
    Possessive{"hoşnut"_tr, "hoşnudu"_tr},
    Possessive{"cömert"_tr, "cömerdi"_tr},
    Possessive{"lacivert"_tr, "laciverdi"_tr},
    Possessive{"epizot"_tr, "epizodu"_tr},
    Possessive{"karbondioksit"_tr, "karbondioksidi"_tr},
    Possessive{"ketçap"_tr, "ketçabı"_tr},
    Possessive{"başrahip"_tr, "başrahibi"_tr},
    Possessive{"afrodizyak"_tr, "afrodizyağı"_tr},
    Possessive{"teşvik"_tr, "teşviki"_tr},
    Possessive{"tedarik"_tr, "tedariki"_tr},
    Possessive{"elastik"_tr, "elastiki"_tr},
    Possessive{"blok"_tr, "bloku"_tr},
    Possessive{"suikast"_tr, "suikastı"_tr},
    // No softening in more syllables.
    Possessive{"ahlak"_tr, "ahlakı"_tr},
    Possessive{"hukuk"_tr, "hukuku"_tr},
    Possessive{"millet"_tr, "milleti"_tr},
    Possessive{"devlet"_tr, "devleti"_tr},
    Possessive{"sepet"_tr, "sepeti"_tr},
    Possessive{"bulut"_tr, "bulutu"_tr},
    Possessive{"ittifak"_tr, "ittifakı"_tr},
    Possessive{"evrak"_tr, "evrakı"_tr},
    Possessive{"iştirak"_tr, "iştiraki"_tr},
    Possessive{"tebrik"_tr, "tebriki"_tr},
    Possessive{"tatbik"_tr, "tatbiki"_tr},
    Possessive{"merak"_tr, "merakı"_tr},
    Possessive{"ittihat"_tr, "ittihadı"_tr},
    Possessive{"armut"_tr, "armudu"_tr},
    Possessive{"kanat"_tr, "kanadı"_tr},
    Possessive{"yoğurt"_tr, "yoğurdu"_tr},
    Possessive{"kilit"_tr, "kilidi"_tr},
    Possessive{"damat"_tr, "damadı"_tr},
    Possessive{"bayat"_tr, "bayatı"_tr},
    // The buffer "y" of su and ne.
    Possessive{"su"_tr, "suyu"_tr},
    Possessive{"ne"_tr, "neyi"_tr},
};

// Words that take no endings in the dictionary's sense of them: conjunctions, particles,
// postpositions, pronouns (their cases are words of their own: ben → beni, bana), question
// words, interjections and adverbs.
constexpr std::array kInvariable = {
    "acaba"_tr,       "adeta"_tr,      "adına"_tr,    "aferin"_tr,     "aksine"_tr,       "ama"_tr,
    "aman"_tr,        "amin"_tr,       "amma"_tr,     "anca"_tr,       "ancak"_tr,        "aniden"_tr,
    "anında"_tr,      "anlaşılan"_tr,  "ansızın"_tr,  "ardından"_tr,   "artık"_tr,        "asla"_tr,
    "aslında"_tr,     "bana"_tr,       "bari"_tr,     "bazen"_tr,      "belki"_tr,        "ben"_tr,
    "beraber"_tr,     "beri"_tr,       "bilakis"_tr,  "bile"_tr,       "birden"_tr,       "birdenbire"_tr,
    "birlikte"_tr,    "biz"_tr,        "bizzat"_tr,   "boşuna"_tr,     "boyunca"_tr,      "böyle"_tr,
    "böylece"_tr,     "böylesine"_tr,  "bravo"_tr,    "bu"_tr,         "burada"_tr,       "çünkü"_tr,
    "da"_tr,          "daha"_tr,       "daim"_tr,     "daima"_tr,      "dair"_tr,         "de"_tr,
    "değil"_tr,       "dek"_tr,        "demin"_tr,    "derhal"_tr,     "derken"_tr,       "dolayı"_tr,
    "dolayısıyla"_tr, "efendim"_tr,    "eğer"_tr,     "elbette"_tr,    "elveda"_tr,       "en"_tr,
    "epey"_tr,        "evet"_tr,       "evvel"_tr,    "ey"_tr,         "eyvah"_tr,        "ezbere"_tr,
    "fakat"_tr,       "filan"_tr,      "galiba"_tr,   "gayet"_tr,      "gene"_tr,         "gerçi"_tr,
    "gibi"_tr,        "göre"_tr,       "güya"_tr,     "ha"_tr,         "hadi"_tr,         "hakkında"_tr,
    "halen"_tr,       "hâlâ"_tr,       "hangi"_tr,    "hangisi"_tr,    "hani"_tr,         "hapşu"_tr,
    "hariç"_tr,       "haricinde"_tr,  "hatta"_tr,    "hayır"_tr,      "hayli"_tr,        "hele"_tr,
    "hem"_tr,         "hemen"_tr,      "henüz"_tr,    "hep"_tr,        "hepten"_tr,       "her"_tr,
    "herhalde"_tr,    "hey"_tr,        "hiç"_tr,      "hiçbir"_tr,     "için"_tr,         "ile"_tr,
    "ise"_tr,         "işte"_tr,       "kadar"_tr,    "karşın"_tr,     "ki"_tr,           "kim"_tr,
    "lütfen"_tr,      "madem"_tr,      "mi"_tr,       "merhaba"_tr,    "nasıl"_tr,        "ne"_tr,
    "neden"_tr,       "nerede"_tr,     "nereden"_tr,  "nereye"_tr,     "niçin"_tr,        "niye"_tr,
    "o"_tr,           "onlar"_tr,      "oysa"_tr,     "önce"_tr,       "öyle"_tr,         "peki"_tr,
    "pek"_tr,         "rağmen"_tr,     "sadece"_tr,   "sanki"_tr,      "sen"_tr,          "siz"_tr,
    "sonra"_tr,       "şayet"_tr,      "şimdi"_tr,    "şöyle"_tr,      "şu"_tr,           "tabii"_tr,
    "üzere"_tr,       "ve"_tr,         "veya"_tr,     "ya"_tr,         "yahut"_tr,        "yalnız"_tr,
    "yani"_tr,        "yine"_tr,       "zaten"_tr,    "zira"_tr,       "nedeniyle"_tr,    "sayesinde"_tr,
    "yerine"_tr,      "karşı"_tr,      "ayrıca"_tr,   "bilerek"_tr,    "birazdan"_tr,     "cidden"_tr,
    "çoktan"_tr,      "durmadan"_tr,   "eskiden"_tr,  "gerçekten"_tr,  "giderek"_tr,      "gittikçe"_tr,
    "geceleri"_tr,    "genellikle"_tr, "haftaya"_tr,  "esnasında"_tr,  "aracılığıyla"_tr, "fazlasıyla"_tr,
    "fazladan"_tr,    "erkenden"_tr,   "derinden"_tr, "defalarca"_tr,  "bugünlerde"_tr,   "geçenlerde"_tr,
    "halihazırda"_tr, "görünüşte"_tr,  "gerçekte"_tr, "çoğunlukla"_tr, "ebediyen"_tr,     "alenen"_tr,
    "aynen"_tr,       "acilen"_tr,     "hızla"_tr,    "günaydın"_tr,   "dosdoğru"_tr,     "tamamen"_tr,
    "muhtemelen"_tr,  "kısmen"_tr,     "resmen"_tr,   "şahsen"_tr,     "nadiren"_tr,      "tercihen"_tr,
    "tesadüfen"_tr,   "kasten"_tr,     "itibaren"_tr, "sahiden"_tr,    "maalesef"_tr,     "mesela"_tr,
    "mutlaka"_tr,     "lakin"_tr,      "var"_tr,      "yok"_tr,        "oh"_tr,           "ah"_tr,
    "vay"_tr,         "pekâlâ"_tr,     "tamam"_tr,    "yeter"_tr,      "eder"_tr,         "falan"_tr,
    "aynı"_tr,        "bazı"_tr,       "tüm"_tr,      "diğer"_tr,      "herhangi"_tr,     "hepsi"_tr,
    "biri"_tr,        "birisi"_tr,     "birileri"_tr, "başkası"_tr,    "diğeri"_tr,       "kendi"_tr,
    "biraz"_tr,       "birkaç"_tr,     "kaç"_tr,      "ila"_tr,        "sahi"_tr,         "yahu"_tr,
    "tıpkı"_tr,       "onca"_tr,       "kazara"_tr,   "ötürü"_tr,      "üstelik"_tr,      "şimdilik"_tr,
    "bizzat"_tr,      "sırf"_tr,       "ilelebet"_tr, "ayırt"_tr,      "lazım"_tr,        "teşekkür"_tr,
};

constexpr char kApostrophe = '\'';

// The Turkish vowels with the circumflexed ones (â î û), which take the endings of a, i, u.
char PlainVowel(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u': return c;
    case 0xFD:
    case 0xF6:
    case 0xFC: return c;    // ı ö ü
    case 0xE2: return 'a';  // â
    case 0xEE: return 'i';  // î
    case 0xFB: return 'u';  // û
    default: return 0;
  }
}
bool IsVowel(char c) { return PlainVowel(c) != 0; }
bool EndsInVowel(std::string_view w) { return !w.empty() && IsVowel(w.back()); }

char LastVowel(std::string_view w) {
  for (std::size_t i = w.size(); i-- > 0;) {
    if (const char v = PlainVowel(w[i])) return v;
  }
  return 0;
}

// The endings' vowels, from the four-way vowel they agree with (ı, i, u or ü).
struct Harmony {
  std::string_view a;                                                     // "a" or "e"
  std::string_view i;                                                     // "ı", "i", "u" or "ü"
  std::string_view unrounded() const { return a == "a" ? "\xFD" : "i"; }  // after -lar/-ler
};
Harmony HarmonyOf(char four_way) {
  switch (static_cast<unsigned char>(four_way)) {
    case 'i': return {"e", "i"};
    case 'u': return {"a", "u"};
    case 0xFC: return {"e", "\xFC"};
    default: return {"a", "\xFD"};
  }
}
Harmony HarmonyOfWord(std::string_view w) {
  const char v = LastVowel(w);
  return HarmonyOf(v == 0 ? '\xFD' : conjugator::FourWayVowel(std::string_view(&v, 1))[0]);
}

bool IsFourWay(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 'i' || b == 'u' || b == 0xFD || b == 0xFC;
}

int CountVowels(std::string_view w) { return static_cast<int>(std::count_if(w.begin(), w.end(), IsVowel)); }

// The d/t of -da/-dan: "t" after f p ş ç k h s t.
std::string_view D(std::string_view w) { return conjugator::PastConsonant(w); }

// How a noun meets its endings.
struct NounStem {
  std::string word;
  std::string before_vowel;  // the stem an ending that begins with a vowel follows
  Harmony harmony;
  bool compound = false;  // the word ends in a possessive already (ayçiçeği, havaalanı)
};

// The stem from the possessive: kitabı → kitab + ı, odası → oda + buffer, suyu → suy + u.
std::optional<NounStem> StemFromPossessive(std::string_view word, std::string_view possessive) {
  if (possessive.size() < 2 || !IsFourWay(possessive.back())) return std::nullopt;
  NounStem s{std::string(word), std::string(word), HarmonyOf(possessive.back())};
  if (possessive == word) {
    s.compound = true;
    s.harmony = HarmonyOfWord(word);
    return s;
  }
  if (EndsInVowel(word)) {
    if (possessive.substr(0, possessive.size() - 1) == std::string(word) + "s") return s;
    if (possessive.substr(0, possessive.size() - 1) == std::string(word) + "y") {
      s.before_vowel = std::string(word) + "y";
      return s;
    }
    return std::nullopt;
  }
  s.before_vowel = std::string(possessive.substr(0, possessive.size() - 1));
  if (s.before_vowel.size() + 2 < word.size() || s.before_vowel.size() > word.size() + 1) return std::nullopt;
  return s;
}

std::string Softened(std::string_view w) {
  std::string out(w.substr(0, w.size() - 1));
  switch (static_cast<unsigned char>(w.back())) {
    case 'p': return out + "b";
    case 0xE7: return out + "c";  // ç
    case 't': return out + "d";
    case 'k': return out + (w.size() >= 2 && w[w.size() - 2] == 'n' ? "g" : "\xF0");  // renk → reng, çocuk → çocuğ
    default: return std::string(w);
  }
}

bool IsInvariable(std::string_view word) {
  return std::find(kInvariable.begin(), kInvariable.end(), word) != kInvariable.end();
}

// Adverbs and postpositions made of a noun with a case or an ending of their own: açıkça,
// koşarak, kesinlikle, içinde, yüzünden, üzerine, neyse. Only a word whose document gives
// no possessive is taken for one.
bool LooksLikeAdverb(std::string_view w) {
  for (std::string_view e : {"arak"_tr,   "erek"_tr,   "ınca"_tr,   "ince"_tr, "unca"_tr, "ünce"_tr, "casına"_tr,
                             "cesine"_tr, "çasına"_tr, "çesine"_tr, "ıyla"_tr, "iyle"_tr, "uyla"_tr, "üyle"_tr,
                             "kla"_tr,    "kle"_tr,    "dan"_tr,    "den"_tr,  "tan"_tr,  "ten"_tr,  "ına"_tr,
                             "ine"_tr,    "una"_tr,    "üne"_tr,    "ysa"_tr,  "yse"_tr,  "lsa"_tr,  "nse"_tr}) {
    if (w.size() > e.size() + 2 && w.ends_with(e)) return true;
  }
  // A locative of three syllables or more: orada, yukarıda, ileride, sonuçta, yakınlarda.
  if (CountVowels(w) >= 3) {
    for (std::string_view e : {"da"_tr, "de"_tr, "ta"_tr, "te"_tr}) {
      if (w.ends_with(e)) return true;
    }
  }
  for (std::string_view e : {"ca"_tr, "ce"_tr, "ça"_tr, "çe"_tr}) {
    if (w.size() > e.size() + 3 && w.ends_with(e) && !IsVowel(w[w.size() - 3])) return true;
  }
  return false;
}

bool IsProperName(std::string_view w) {
  if (w.empty()) return false;
  const auto b = static_cast<unsigned char>(w[0]);
  return (b >= 'A' && b <= 'Z') || b == 0xC7 || b == 0xD0 || b == 0xD6 || b == 0xDE || b == 0xDC || b == 0xDD ||
         b == 0xC2;
}

bool IsWord(std::string_view w) {
  return w.size() >= 2 &&
         std::none_of(w.begin(), w.end(), [](char c) { return c == ' ' || c == '-' || c == kApostrophe; });
}

WordForm Form(std::string_view label, std::string text) { return {std::string(label), std::move(text)}; }

}  // namespace

std::optional<DocumentPossessive> PossessiveOfDocument(std::string_view rtf) {
  // The line "% word ==> possessive": a red "%", then the Turkish text up to the paragraph.
  constexpr std::string_view kMark = "%\\cf0\\b0 \\f1 ";
  const std::size_t at = rtf.find(kMark);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t end = rtf.find("\\par", at);
  if (end == std::string_view::npos) return std::nullopt;
  std::string text;
  for (std::size_t i = at + kMark.size(); i < end; ++i) {
    if (rtf[i] == '\\' && i + 3 < end && rtf[i + 1] == '\'') {
      text += static_cast<char>(std::stoi(std::string(rtf.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else if (rtf[i] == '\\' || rtf[i] == '{' || rtf[i] == '}') {
      return std::nullopt;  // a line in another shape: not ours to read
    } else {
      text += rtf[i];
    }
  }
  constexpr std::string_view kArrow = " ==> ";
  const std::size_t arrow = text.find(kArrow);
  if (arrow == std::string::npos) return std::nullopt;
  return DocumentPossessive{text.substr(0, arrow), text.substr(arrow + kArrow.size())};
}

std::string TurkishPossessiveByRule(std::string_view word) {
  for (const Possessive& p : kPossessives) {
    if (p.word == word) return std::string(p.possessive);
  }
  const Harmony h = HarmonyOfWord(word);
  if (EndsInVowel(word)) return std::string(word) + "s" + std::string(h.i);
  std::string stem(word);
  const char last = word.back();
  // More than one syllable: a final p or k after a vowel softens (kitap → kitabı, çocuk →
  // çocuğu, and renk's nk → ng), a final ç always (ağaç → ağacı, ilginç → ilginci). A final t
  // keeps (saat, millet, basit, somut) but for the words listed above (umut → umudu).
  // Arabic verbal nouns te-/ta-…-ik keep their k (tebrik → tebriki).
  if (CountVowels(word) > 1 && word.size() >= 3) {
    const char before = word[word.size() - 2];
    const bool after_vowel = IsVowel(before);
    const bool nk = last == 'k' && before == 'n';
    const bool keeps_k = word.size() == 6 && word[0] == 't' && (word[1] == 'a' || word[1] == 'e') &&
                         word.ends_with("ik") && !IsVowel(word[2]) && !IsVowel(word[3]);
    if (((last == 'p' || last == 'k') && (after_vowel || nk) && !keeps_k) || last == '\xE7') stem = Softened(word);
  }
  return stem + std::string(h.i);
}

WordForms TurkishNounForms(std::string_view word, std::string_view possessive) {
  if (!IsWord(word) || IsProperName(word) || LastVowel(word) == 0) return {};
  std::optional<NounStem> stem;
  // The table above was read through by hand and wins over a document.
  const bool listed =
      std::any_of(kPossessives.begin(), kPossessives.end(), [&](const Possessive& p) { return p.word == word; });
  if (!possessive.empty() && !listed) stem = StemFromPossessive(word, possessive);
  if (!stem) stem = StemFromPossessive(word, TurkishPossessiveByRule(word));
  if (!stem) return {};
  const Harmony h = stem->harmony;
  const std::string w = stem->word;
  const std::string a(h.a), i(h.i), d(D(w));
  WordForms out;
  if (stem->compound) {
    // ayçiçeği: the cases after the possessive's "n"; no plural or other possessive of its own.
    out.push_back(Form("accusative", w + "n" + i));
    out.push_back(Form("dative", w + "n" + a));
    out.push_back(Form("locative", w + "nd" + a));
    out.push_back(Form("ablative", w + "nd" + a + "n"));
    out.push_back(Form("genitive", w + "n" + i + "n"));
    out.push_back(Form("instrumental", w + "yl" + a));
    return out;
  }
  // After a vowel a buffer letter comes before a vowel (odayı, odası, odanın); su and ne
  // have a stem in "y" of their own (suyu, suyun).
  const bool buffered = EndsInVowel(w) && stem->before_vowel == w;
  const std::string& v = stem->before_vowel;
  const std::string plural = w + "l" + a + "r";
  const std::string pa = a, pi(h.unrounded());
  out.push_back(Form("plural", plural));
  out.push_back(Form("accusative", buffered ? w + "y" + i : v + i));
  out.push_back(Form("dative", buffered ? w + "y" + a : v + a));
  out.push_back(Form("locative", w + d + a));
  out.push_back(Form("ablative", w + d + a + "n"));
  out.push_back(Form("genitive", buffered ? w + "n" + i + "n" : v + i + "n"));
  out.push_back(Form("instrumental", EndsInVowel(w) ? w + "yl" + a : w + "l" + a));
  out.push_back(Form("possessive 1sg", buffered ? w + "m" : v + i + "m"));
  out.push_back(Form("possessive 2sg", buffered ? w + "n" : v + i + "n"));
  out.push_back(Form("possessive 3sg", buffered ? w + "s" + i : v + i));
  out.push_back(Form("possessive 1pl", buffered ? w + "m" + i + "z" : v + i + "m" + i + "z"));
  out.push_back(Form("possessive 2pl", buffered ? w + "n" + i + "z" : v + i + "n" + i + "z"));
  out.push_back(Form("possessive 3pl", plural + pi));
  out.push_back(Form("plural accusative", plural + pi));
  out.push_back(Form("plural dative", plural + pa));
  out.push_back(Form("plural locative", plural + "d" + pa));
  out.push_back(Form("plural ablative", plural + "d" + pa + "n"));
  out.push_back(Form("plural genitive", plural + pi + "n"));
  out.push_back(Form("plural instrumental", plural + "l" + pa));
  return out;
}

WordForms TurkishProperNameForms(std::string_view name) {
  if (!IsWord(name) || !IsProperName(name)) return {};
  const std::string lower = conjugator::TurkishLower(name);
  if (LastVowel(lower) == 0) return {};
  const Harmony h = HarmonyOfWord(lower);
  const std::string n = std::string(name) + kApostrophe;
  const std::string a(h.a), i(h.i), d(D(lower));
  const bool vowel = EndsInVowel(lower);
  return {
      Form("accusative", n + (vowel ? "y" : "") + i),
      Form("dative", n + (vowel ? "y" : "") + a),
      Form("locative", n + d + a),
      Form("ablative", n + d + a + "n"),
      Form("genitive", n + (vowel ? "n" : "") + i + "n"),
      Form("instrumental", n + (vowel ? "y" : "") + "l" + a),
  };
}

Paradigm TurkishParadigm(std::string_view headword, std::string_view document) {
  if (!IsWord(headword) || IsInvariable(headword)) return {};
  if (IsProperName(headword)) {
    WordForms forms = TurkishProperNameForms(headword);
    return {forms.empty() ? WordKind::None : WordKind::ProperName, std::move(forms)};
  }
  if (headword.size() > 3 && (headword.ends_with("mak") || headword.ends_with("mek"))) return {};  // a verb
  std::string possessive;
  if (!document.empty()) {
    if (auto p = PossessiveOfDocument(document); p && p->word == headword) possessive = p->possessive;
  }
  if (possessive.empty() && LooksLikeAdverb(headword)) return {};
  WordForms forms = TurkishNounForms(headword, possessive);
  if (forms.empty()) return {};
  return {possessive.empty() ? WordKind::Adjective : WordKind::Noun, std::move(forms)};
}

}  // namespace tarvelo::forms
