#include "suggest/suggestion_engine.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "conjugator/verb_phrase.h"
#include "dictionary/folding.h"
#include "platform/codepage.h"
#include "suggest/bulgarian_forms.h"
#include "suggest/edit_distance.h"
#include "suggest/frequency.h"
#include "suggest/latin_bulgarian.h"
#include "suggest/letters.h"
#include "suggest/turkish_forms.h"

namespace tarvelo::suggest {

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Exact: return "exact";
    case Kind::Case: return "case";
    case Kind::Letters: return "letters";
    case Kind::Form: return "form";
    case Kind::Typo: return "typo";
    case Kind::OtherLanguage: return "other language";
    case Kind::Latin: return "latin";
  }
  return "";
}

bool IsConfidentReading(Kind kind) {
  return kind == Kind::Case || kind == Kind::Letters || kind == Kind::Form || kind == Kind::Latin;
}

namespace {

constexpr std::uint32_t kUnranked = std::numeric_limits<std::uint32_t>::max();

// How far apart a typo and its headword may be, by the length of the typed word: short
// words have too many neighbours one letter away to guess from.
int TypoLimit(std::size_t length) {
  if (length < 3) return 0;
  if (length < 6) return 1;
  return 2;
}

// Where a word stands in a translation: 0 the whole first sense, 1 a whole sense, 2 the
// first word of a sense, 3 elsewhere. The lower, the likelier it is what the entry means.
using Place = std::uint8_t;

struct Occurrence {
  std::uint32_t headword;
  Place place;
};

// The senses of a translation ("1. [същ.] хляб\n2. [гл.] сея" → "хляб", "сея"): split at line
// breaks, commas and semicolons, numbering and bracketed labels dropped, spaces trimmed.
std::vector<std::string> Senses(std::string_view translation) {
  std::vector<std::string> out;
  std::string current;
  int brackets = 0;
  auto flush = [&] {
    std::size_t b = 0, e = current.size();
    while (b < e && (current[b] == ' ' || current[b] == '.' || (current[b] >= '0' && current[b] <= '9'))) ++b;
    while (e > b && (current[e - 1] == ' ' || current[e - 1] == '.')) --e;
    if (e > b) out.push_back(current.substr(b, e - b));
    current.clear();
  };
  for (char c : translation) {
    if (c == '[' || c == '(')
      ++brackets;
    else if ((c == ']' || c == ')') && brackets > 0)
      --brackets;
    else if (brackets > 0)
      continue;
    else if (c == '\r' || c == '\n' || c == ',' || c == ';')
      flush();
    else
      current += c;
  }
  flush();
  return out;
}

std::vector<std::string_view> Words(std::string_view sense) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < sense.size()) {
    while (i < sense.size() && !IsWordLetter(static_cast<unsigned char>(sense[i]))) ++i;
    const std::size_t b = i;
    while (i < sense.size() && IsWordLetter(static_cast<unsigned char>(sense[i]))) ++i;
    if (i > b) out.push_back(sense.substr(b, i - b));
  }
  return out;
}

// Whether a folded Bulgarian headword is an adjective: one in -ски/-цки, one with an
// adverb in -о among the headwords (бавен: бавно), or one whose
// definite neuter or feminine form is in use (красивото, красивата; доброто, злата,
// крайната with the fleeting vowel out), or its neuter with its definite masculine
// (красиво, красивия). A masculine noun has none of these.
// Heterogeneous look-up of UTF-8 words by a view, without a copy.
struct ViewHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using WordSet = std::unordered_set<std::string_view, ViewHash, std::equal_to<>>;

bool LooksLikeAdjective(const std::string& word, const WordSet& used,
                        const std::unordered_map<std::string, std::vector<std::uint32_t>>& headwords) {
  if (word.ends_with("\xF1\xEA\xE8") || word.ends_with("\xF6\xEA\xE8")) return true;  // ски, цки
  const std::size_t n = word.size();
  if (n < 2 || IsBulgarianVowel(word[n - 1])) return false;
  std::vector<std::string> stems{word};
  if (n >= 3 && (word[n - 2] == '\xFA' || word[n - 2] == '\xE5') && !IsBulgarianVowel(word[n - 1])) {
    // добър → добр, зъл → зл; краен → крайн.
    std::string stem = word.substr(0, n - 2);
    if (IsBulgarianVowel(stem.back())) stem += '\xE9';
    stems.push_back(stem + word[n - 1]);
  }
  auto in_use = [&](const std::string& stem, const char* ending) {
    return used.count(ToUtf8(stem + ending, CodePage::Windows1251)) > 0;
  };
  for (const std::string& stem : stems) {
    // An adverb in -о of its own (бавен: бавно).
    if (headwords.count(stem + "\xEE")) return true;
    // -ото, -ата; or -о (which a name may also be) with -ия.
    if (in_use(stem, "\xEE\xF2\xEE") || in_use(stem, "\xE0\xF2\xE0")) return true;
    if (in_use(stem, "\xEE") && in_use(stem, "\xE8\xFF")) return true;
  }
  return false;
}

}  // namespace

// One headword list and its indexes.
struct SuggestionEngine::List {
  Direction direction;
  bool turkish;
  std::vector<std::string> folded;    // the headwords folded
  std::vector<std::string> skeleton;  // Turkish: folded without marks; Bulgarian: folded
  std::unordered_map<std::string, std::vector<std::uint32_t>> by_folded, by_skeleton;
  std::vector<std::uint32_t> rank;  // place in the frequency list, kUnranked when absent
  // Words of the translations (in the other language, as `Key` of that language makes
  // them) and the headwords whose translation holds them.
  std::unordered_map<std::string, std::vector<Occurrence>> translated_by;
  std::optional<TurkishForms> turkish_forms;
  std::optional<BulgarianForms> bulgarian_forms;
  std::optional<LatinBulgarian> latin;  // Bulgarian: the headwords as Latin text spells them

  std::string Fold(std::string_view text) const { return turkish ? FoldTurkish(text) : FoldCyrillic(text); }
  std::string Skeleton(std::string_view folded_text) const {
    return turkish ? TurkishSkeleton(folded_text) : std::string(folded_text);
  }
  std::vector<FormReading> Forms(std::string_view folded_text) const {
    return turkish ? turkish_forms->Read(folded_text) : bulgarian_forms->Read(folded_text);
  }
};

struct SuggestionEngine::Candidate {
  std::uint32_t index;
  Kind kind;
  int tier;    // the order of the ways of finding: exact, case, letters, form, ...
  int weight;  // within a tier, lower first
  std::uint32_t rank;
  bool respelled = false;  // after the rank: see FormReading
  std::string analysis;
};

SuggestionEngine::SuggestionEngine(const DictionaryStore& store, std::string_view turkish_frequencies,
                                   std::string_view bulgarian_frequencies)
    : store_(store), turkish_frequencies_(turkish_frequencies), bulgarian_frequencies_(bulgarian_frequencies) {}

// Each list is built on its first use, and the indexes of the translations on the first
// look-up in the other language: a look-up in one language builds only that list.
const SuggestionEngine::List& SuggestionEngine::ListOf(Direction d) const {
  if (d == Direction::TurkishToBulgarian) {
    std::call_once(turkish_once_, [&] { turkish_ = BuildList(store_, d, turkish_frequencies_); });
    return *turkish_;
  }
  std::call_once(bulgarian_once_, [&] { bulgarian_ = BuildList(store_, d, bulgarian_frequencies_); });
  return *bulgarian_;
}

void SuggestionEngine::IndexTranslations() const {
  List& turkish = const_cast<List&>(ListOf(Direction::TurkishToBulgarian));
  List& bulgarian = const_cast<List&>(ListOf(Direction::BulgarianToTurkish));
  const DictionaryStore& store = store_;
  // The words of each list's translations belong to the other list's language.
  auto index_translations = [&](List& list, const List& other) {
    for (std::uint32_t i = 0; i < list.folded.size(); ++i) {
      const std::string_view translation =
          list.turkish ? store.ReadTurkishEntry(i).translation : store.ReadBulgarianEntry(i);
      const std::vector<std::string> senses = Senses(translation);
      for (std::size_t s = 0; s < senses.size(); ++s) {
        const std::vector<std::string_view> words = Words(senses[s]);
        for (std::size_t w = 0; w < words.size(); ++w) {
          const Place place = words.size() == 1 ? (s == 0 ? 0 : 1) : (w == 0 ? 2 : 3);
          auto& occurrences = list.translated_by[other.Skeleton(other.Fold(words[w]))];
          if (!occurrences.empty() && occurrences.back().headword == i) {
            occurrences.back().place = std::min(occurrences.back().place, place);
          } else {
            occurrences.push_back({i, place});
          }
        }
      }
    }
  };
  index_translations(turkish, bulgarian);
  index_translations(bulgarian, turkish);
}

SuggestionEngine::SuggestionEngine(const DictionaryStore& store, const ResourceSet& resources)
    : SuggestionEngine(store, resources.Find("FREQ", "TR").value_or(std::string_view()),
                       resources.Find("FREQ", "BG").value_or(std::string_view())) {}

SuggestionEngine::~SuggestionEngine() = default;

void SuggestionEngine::Prepare() const {
  std::call_once(translations_once_, [&] { IndexTranslations(); });
}

std::unique_ptr<SuggestionEngine::List> SuggestionEngine::BuildList(const DictionaryStore& store, Direction d,
                                                                    std::string_view frequencies) {
  auto list = std::make_unique<SuggestionEngine::List>();
  list->direction = d;
  list->turkish = d == Direction::TurkishToBulgarian;
  const auto& headwords = store.Headwords(d);
  list->folded.reserve(headwords.size());
  for (std::uint32_t i = 0; i < headwords.size(); ++i) {
    list->folded.push_back(list->Fold(headwords[i]));
    list->skeleton.push_back(list->Skeleton(list->folded.back()));
    list->by_folded[list->folded.back()].push_back(i);
    list->by_skeleton[list->skeleton.back()].push_back(i);
  }
  list->rank.assign(headwords.size(), kUnranked);
  const CodePage page = HeadwordCodePage(d);
  // The list is written in small letters, as the headwords are folded: its lines are
  // matched in UTF-8 as they stand, which spares converting 50,000 of them.
  std::unordered_map<std::string, std::vector<std::uint32_t>, ViewHash, std::equal_to<>> by_utf8;
  for (std::uint32_t i = 0; i < headwords.size(); ++i) by_utf8[ToUtf8(list->folded[i], page)].push_back(i);
  WordSet used;  // Bulgarian: the forms of the list
  ForEachRankedForm(frequencies, [&](std::string_view form, std::uint32_t rank) {
    if (auto it = by_utf8.find(form); it != by_utf8.end()) {
      for (std::uint32_t h : it->second) list->rank[h] = std::min(list->rank[h], rank);
    }
    if (!list->turkish) used.insert(form);
  });
  if (list->turkish) {
    list->turkish_forms.emplace(list->folded);
  } else {
    // A Bulgarian verb is translated by a Turkish infinitive.
    std::vector<bool> verbs(headwords.size(), false);
    for (std::uint32_t i = 0; i < headwords.size(); ++i) {
      for (const std::string& sense : Senses(store.ReadBulgarianEntry(i))) {
        // The verb of a phrase is its last word (tahttan çekilmek).
        const std::size_t space = sense.rfind(' ');
        const std::string_view last = std::string_view(sense).substr(space == std::string::npos ? 0 : space + 1);
        if ((last.ends_with("mak") || last.ends_with("mek")) && !conjugator::IsNotAVerb(last)) verbs[i] = true;
      }
    }
    std::vector<bool> adjectives(headwords.size(), false);
    for (std::uint32_t i = 0; i < headwords.size(); ++i) {
      adjectives[i] = !verbs[i] && LooksLikeAdjective(list->folded[i], used, list->by_folded);
    }
    list->bulgarian_forms.emplace(list->folded, std::move(verbs), std::move(adjectives));
    list->latin.emplace(list->folded);
  }
  return list;
}

void SuggestionEngine::SameLanguage(const List& list, std::string_view text, bool with_typos,
                                    std::vector<Candidate>& out) const {
  const auto& headwords = store_.Headwords(list.direction);
  const std::string folded = list.Fold(text);
  const std::string skeleton = list.Skeleton(folded);
  auto add = [&](std::uint32_t i, Kind kind, int tier, int weight, std::string analysis = {}, bool respelled = false) {
    out.push_back({i, kind, tier, weight, list.rank[i], respelled, std::move(analysis)});
  };
  if (auto it = list.by_folded.find(folded); it != list.by_folded.end()) {
    const std::string lower = LowerCase(list.direction, text);
    for (std::uint32_t i : it->second) {
      if (headwords[i] == text) {
        add(i, Kind::Exact, 0, 0);
      } else if (LowerCase(list.direction, headwords[i]) == lower) {
        add(i, Kind::Case, 1, 0);
      } else {
        add(i, Kind::Letters, 1, 1);  // a circumflex more or less (kagıt: kâğıt)
      }
    }
  }
  // A form read as typed needs no correction: it comes before a headword reached by
  // changing the marks of letters (hayatı: hayat before hayati).
  if (auto it = list.by_skeleton.find(skeleton); it != list.by_skeleton.end()) {
    for (std::uint32_t i : it->second) {
      if (list.folded[i] != folded) add(i, Kind::Letters, 3, 0);
    }
  }
  for (FormReading& r : list.Forms(folded)) {
    add(static_cast<std::uint32_t>(r.headword), Kind::Form, r.same_letters ? 2 : 4, r.weight, std::move(r.analysis),
        r.respelled);
  }
  const int limit = with_typos ? TypoLimit(skeleton.size()) : 0;
  if (limit > 0) {
    for (std::uint32_t i = 0; i < list.skeleton.size(); ++i) {
      const int d = EditDistance(skeleton, list.skeleton[i], limit);
      if (d >= 1 && d <= limit) add(i, Kind::Typo, 5, d);
    }
  }
}

void SuggestionEngine::OtherLanguage(Direction d, std::string_view text, std::vector<Candidate>& out) const {
  std::call_once(translations_once_, [&] { IndexTranslations(); });
  const List& own = ListOf(d);
  const List& other =
      ListOf(d == Direction::TurkishToBulgarian ? Direction::BulgarianToTurkish : Direction::TurkishToBulgarian);
  // The text read as a word of the other list: its headwords, best first.
  std::vector<Candidate> meant;
  SameLanguage(other, text, false, meant);
  std::stable_sort(meant.begin(), meant.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.tier, a.weight, a.rank, a.respelled) < std::tie(b.tier, b.weight, b.rank, b.respelled);
  });
  if (meant.size() > 3) meant.resize(3);
  auto add = [&](std::uint32_t i, int tier, int weight) {
    out.push_back({i, Kind::OtherLanguage, tier, weight, own.rank[i], false, {}});
  };
  // Their translations that are headwords of this list; among the translations of one
  // headword the more common word first (куче: köpek before it).
  for (std::size_t m = 0; m < meant.size(); ++m) {
    const std::string_view translation =
        other.turkish ? store_.ReadTurkishEntry(meant[m].index).translation : store_.ReadBulgarianEntry(meant[m].index);
    for (const std::string& sense : Senses(translation)) {
      if (auto it = own.by_folded.find(own.Fold(sense)); it != own.by_folded.end()) {
        for (std::uint32_t i : it->second) add(i, 10, static_cast<int>(m));
      }
    }
  }
  // The headwords of this list whose translation holds the text or the headwords it meant.
  std::vector<std::string> keys{other.Skeleton(other.Fold(text))};
  for (const Candidate& m : meant) keys.push_back(other.skeleton[m.index]);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    auto it = own.translated_by.find(keys[k]);
    if (it == own.translated_by.end()) continue;
    for (const Occurrence& o : it->second) add(o.headword, 11, 4 * static_cast<int>(k) + o.place);
  }
}

SuggestResult SuggestionEngine::Suggest(Direction d, std::string_view utf8, std::size_t limit, bool with_typos) const {
  return Run(d, utf8, limit, false, with_typos);
}

SuggestResult SuggestionEngine::OtherSpellings(Direction d, std::string_view utf8, std::size_t limit) const {
  return Run(d, utf8, limit, true, false);
}

SuggestResult SuggestionEngine::Run(Direction d, std::string_view utf8, std::size_t limit, bool spellings_only,
                                    bool with_typos) const {
  SuggestResult result;
  using Status = SuggestResult::Status;
  if (!IsValidUtf8(utf8)) {
    result.status = Status::InvalidUtf8;
    return result;
  }
  const std::size_t characters = static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  if (characters > kMaxLength) {
    result.status = Status::TooLong;
    return result;
  }
  std::string bytes;
  const Script script = ScriptOf(utf8, bytes);
  if (script == Script::Neither) {
    result.status = Status::ForeignLetters;
    return result;
  }
  const std::string text = TrimWord(bytes);
  if (text.empty()) {
    result.status = Status::Empty;
    return result;
  }
  const bool turkish_list = d == Direction::TurkishToBulgarian;
  std::vector<Candidate> found;
  if ((script == Script::Latin) == turkish_list) {
    SameLanguage(ListOf(d), text, with_typos && !spellings_only, found);
  } else if (!spellings_only) {
    // Latin letters in the Bulgarian list: Bulgarian as chats write it, before the Turkish
    // word they may also be.
    if (!turkish_list) {
      const List& bulgarian = ListOf(d);
      for (const std::uint32_t i : bulgarian.latin->Read(LowerCase(d, text))) {
        found.push_back({i, Kind::Latin, 9, 0, bulgarian.rank[i], false, {}});
      }
    }
    OtherLanguage(d, text, found);
  }
  if (spellings_only) std::erase_if(found, [](const Candidate& c) { return c.kind != Kind::Letters; });
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.tier, a.weight, a.rank, a.respelled, a.index) <
           std::tie(b.tier, b.weight, b.rank, b.respelled, b.index);
  });
  std::vector<std::uint32_t> taken;
  for (Candidate& c : found) {
    if (result.suggestions.size() >= limit) break;
    if (std::find(taken.begin(), taken.end(), c.index) != taken.end()) continue;
    taken.push_back(c.index);
    result.suggestions.push_back({c.index, c.kind, std::move(c.analysis)});
  }
  return result;
}

}  // namespace tarvelo::suggest
