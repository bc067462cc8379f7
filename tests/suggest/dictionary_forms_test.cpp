// The search over the whole dictionary, checked with Debian's spelling dictionaries: the
// forms that hunspell-bg makes of the Bulgarian headwords, and the forms the conjugator
// makes of the Turkish verbs that hunspell-tr knows, are read back to their headword first;
// and the frequent words the search reads as Bulgarian forms are words hunspell-bg knows.
// Prints the shares reached; each test fails below the share the search has reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "conjugator/options.h"
#include "conjugator/sheet_filling.h"
#include "conjugator/tenses.h"
#include "conjugator/verb_phrase.h"
#include "platform/codepage.h"
#include "suggest/suggestion_engine.h"

namespace tarvelo::suggest {
namespace {

namespace fs = std::filesystem;

constexpr Direction kTr = Direction::TurkishToBulgarian;
constexpr Direction kBg = Direction::BulgarianToTurkish;
const char* const kHunspellFolder = "/usr/share/hunspell";

const SuggestionEngine& Engine() {
  static const SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  return engine;
}

std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[65536];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

// The words of `words` (UTF-8) that hunspell with dictionary `dict` rejects.
std::set<std::string> Rejected(const std::vector<std::string>& words, const std::string& dict) {
  const fs::path file = fs::temp_directory_path() / ("tarvelo-words-" + dict + ".txt");
  {
    std::ofstream out(file);
    for (const std::string& w : words) out << w << '\n';
  }
  const std::vector<std::string> bad =
      Lines(RunCommand("hunspell -d " + std::string(kHunspellFolder) + "/" + dict + " -l < " + file.string()));
  fs::remove(file);
  return {bad.begin(), bad.end()};
}

struct Share {
  int read = 0, forms = 0;
  double Percent() const { return forms == 0 ? 0 : 100.0 * read / forms; }
};

// Each Bulgarian headword that hunspell-bg knows, with every form its affix rules make.
std::map<std::string, std::vector<std::string>> BulgarianParadigms() {
  std::unordered_map<std::string, std::string> entries;  // word → its line of the .dic
  std::ifstream dic(std::string(kHunspellFolder) + "/bg_BG.dic");
  for (std::string line; std::getline(dic, line);) {
    const std::size_t slash = line.find('/');
    entries.emplace(line.substr(0, slash), line);
  }
  const auto& headwords = ShippedDictionary().Headwords(kBg);
  std::vector<std::string> known;
  for (const std::string_view h : headwords) {
    const std::string word = ToUtf8(h, CodePage::Windows1251);
    if (entries.count(word)) known.push_back(word);
  }
  // Each headword's forms follow a line of its own, so that the output can be split.
  const fs::path file = fs::temp_directory_path() / "tarvelo-headwords.dic";
  {
    std::ofstream out(file);
    out << known.size() * 2 << '\n';
    for (const std::string& w : known) out << "0000" << '\n' << entries[w] << '\n';
  }
  const std::vector<std::string> lines =
      Lines(RunCommand("unmunch " + file.string() + " " + kHunspellFolder + "/bg_BG.aff 2>/dev/null"));
  fs::remove(file);
  std::map<std::string, std::vector<std::string>> out;
  std::size_t next = 0;
  std::vector<std::string>* forms = nullptr;
  for (const std::string& line : lines) {
    if (line == "0000") {
      forms = next < known.size() ? &out[known[next++]] : nullptr;
    } else if (forms) {
      forms->push_back(line);
    }
  }
  return out;
}

TEST(DictionaryForms, BulgarianFormsAreReadToTheirHeadword) {
  if (!fs::exists(std::string(kHunspellFolder) + "/bg_BG.dic") || RunCommand("command -v unmunch").empty()) {
    GTEST_SKIP() << "hunspell-bg and unmunch (tools/install-deps.sh) are missing";
  }
  const auto paradigms = BulgarianParadigms();
  ASSERT_GT(paradigms.size(), 5000u);
  std::set<std::string> headwords;
  for (const std::string_view h : ShippedDictionary().Headwords(kBg))
    headwords.insert(ToUtf8(h, CodePage::Windows1251));
  std::map<std::string, std::set<std::string>> makers;  // form → the headwords that make it
  for (const auto& [h, forms] : paradigms) {
    for (const std::string& f : forms) {
      if (f != h && !headwords.count(f) && f.find('-') == std::string::npos) makers[f].insert(h);
    }
  }
  Share share;
  std::vector<std::string> claimed;
  std::string misses;
  int shown = 0;
  for (const auto& [form, heads] : makers) {
    const SuggestResult r = Engine().Suggest(kBg, form, 1, false);
    ++share.forms;
    const bool read =
        !r.suggestions.empty() && r.suggestions[0].kind == Kind::Form &&
        heads.count(ToUtf8(ShippedDictionary().Headword(kBg, r.suggestions[0].index), CodePage::Windows1251));
    share.read += read;
    if (!read && shown++ < 40) misses += form + " (" + *heads.begin() + ") ";
  }
  std::printf("Bulgarian: %d of %d forms (%.1f%%) read to their headword first\nmissed, for example: %s\n", share.read,
              share.forms, share.Percent(), misses.c_str());
  EXPECT_GE(share.Percent(), 92.0);
}

// The words the search reads as Bulgarian forms are words: of the 50,000 most frequent
// words of Bulgarian subtitles, those that the search reads as a form of a headword first,
// hunspell-bg accepts.
TEST(DictionaryForms, WhatTheSearchReadsAsABulgarianFormIsAWord) {
  if (!fs::exists(std::string(kHunspellFolder) + "/bg_BG.dic")) GTEST_SKIP() << "hunspell-bg is missing";
  const std::optional<std::string_view> list = EmbeddedResources().Find("FREQ", "BG");
  ASSERT_TRUE(list.has_value());
  std::vector<std::string> claimed;
  int words = 0;
  for (const std::string& line : Lines(std::string(*list))) {
    const std::string word = line.substr(0, line.find(' '));
    ++words;
    const SuggestResult r = Engine().Suggest(kBg, word, 1, false);
    if (!r.suggestions.empty() && r.suggestions[0].kind == Kind::Form) claimed.push_back(word);
  }
  const std::set<std::string> rejected = Rejected(claimed, "bg_BG");
  std::string shown;
  int n = 0;
  for (const std::string& w : rejected) {
    if (n++ < 60) shown += w + " ";
  }
  const double accepted = claimed.empty() ? 100 : 100.0 * (claimed.size() - rejected.size()) / claimed.size();
  std::printf(
      "Bulgarian: of %d frequent words %zu are read as forms, %zu of them (%.1f%% accepted) unknown to "
      "hunspell-bg: %s\n",
      words, claimed.size(), rejected.size(), accepted, shown.c_str());
  EXPECT_GE(accepted, 98.5);  // the others are slang, names and misspellings of subtitles
}

// Every form the conjugator makes of a verb of the dictionary, and that hunspell-tr
// accepts, is read to its verb first.
TEST(DictionaryForms, TurkishVerbFormsAreReadToTheirVerb) {
  if (!fs::exists(std::string(kHunspellFolder) + "/tr_TR.dic")) GTEST_SKIP() << "hunspell-tr is missing";
  const auto& headwords = ShippedDictionary().Headwords(kTr);
  std::map<std::string, std::set<std::string>> makers;  // UTF-8 form → its verbs
  int verb_count = 0;
  for (const std::string_view h : headwords) {
    if (h.find(' ') != std::string::npos || !(h.ends_with("mak") || h.ends_with("mek")) || conjugator::IsNotAVerb(h)) {
      continue;
    }
    if (verb_count++ % 4 != 0) continue;  // every fourth verb, for the time hunspell-tr takes
    for (conjugator::Tense tense : conjugator::kAllTenses) {
      for (const conjugator::ConjugationOptions& o : conjugator::AllOptionCombinations()) {
        // The particle is a word of its own; the compound forms add the same suffixes to
        // every tense, and are left out for the time the check takes.
        if (o.Question || o.CompoundTenses) continue;
        const conjugator::TenseForms forms = conjugator::SpellerOf(tense)(h, o);
        if (forms.refused) continue;
        for (const conjugator::PersonLine& line : forms.lines) {
          const std::string form = conjugator::FormOf(line);
          if (!form.empty() && form.find('[') == std::string::npos) {
            makers[ToUtf8(form, CodePage::Windows1254)].insert(ToUtf8(h, CodePage::Windows1254));
          }
        }
      }
    }
  }
  std::vector<std::string> all;
  for (const auto& [form, verbs] : makers) all.push_back(form);
  const std::set<std::string> rejected = Rejected(all, "tr_TR");
  std::set<std::string> heads;
  for (const std::string_view h : headwords) heads.insert(ToUtf8(h, CodePage::Windows1254));
  Share share;
  std::string misses;
  int shown = 0;
  for (const auto& [form, verbs] : makers) {
    if (rejected.count(form) || heads.count(form)) continue;
    const SuggestResult r = Engine().Suggest(kTr, form, 1, false);
    ++share.forms;
    const bool read =
        !r.suggestions.empty() && r.suggestions[0].kind == Kind::Form &&
        verbs.count(ToUtf8(ShippedDictionary().Headword(kTr, r.suggestions[0].index), CodePage::Windows1254));
    share.read += read;
    if (!read && shown++ < 40) misses += form + " (" + *verbs.begin() + ") ";
  }
  std::printf(
      "Turkish verbs: %d of %d forms hunspell-tr accepts (%.2f%%) read to their verb first\n"
      "missed, for example: %s\n",
      share.read, share.forms, share.Percent(), misses.c_str());
  // The others are homographs: anlar, algılar (the plurals of an, algı), adama (the
  // dative of adam); over every verb with the compound forms the share is 99.4 %.
  EXPECT_GE(share.Percent(), 97.5);
}

}  // namespace
}  // namespace tarvelo::suggest
