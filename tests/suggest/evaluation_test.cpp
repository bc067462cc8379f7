// The evaluation list: queries a learner might type, written before the engine was tuned.
// Prints how often the headword meant is among the first three suggestions, by kind, and
// fails when a kind falls below what the engine reached when the list was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/codepage.h"
#include "suggest/suggestion_engine.h"

namespace tarvelo::suggest {
namespace {

TEST(Evaluation, TopThreeByKind) {
  const SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  std::ifstream in(TARVELO_EVALUATION_LIST);
  ASSERT_TRUE(in) << TARVELO_EVALUATION_LIST;
  struct Tally {
    int hits = 0, queries = 0;
  };
  std::map<std::string, Tally> by_kind;
  int absent = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string dir, typed, meant, kind;
    std::getline(fields, dir, '\t');
    std::getline(fields, typed, '\t');
    std::getline(fields, meant, '\t');
    std::getline(fields, kind, '\t');
    const Direction d = dir == "tr" ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish;
    const CodePage page = d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
    const std::string want = FromUtf8(meant, page);
    const auto& list = ShippedDictionary().Headwords(d);
    if (std::find(list.begin(), list.end(), want) == list.end()) {
      ++absent;  // the dictionary lacks the headword meant
      continue;
    }
    const SuggestResult r = engine.Suggest(d, typed, 3);
    bool hit = false;
    for (const Suggestion& s : r.suggestions) hit = hit || list[s.index] == want;
    Tally& t = by_kind[kind];
    ++t.queries;
    t.hits += hit;
    if (!hit) std::printf("miss: %s %s (meant %s)\n", dir.c_str(), typed.c_str(), meant.c_str());
  }
  int hits = 0, queries = 0;
  for (const auto& [kind, t] : by_kind) {
    std::printf("%-15s %3d of %3d in the first three (%.0f%%)\n", kind.c_str(), t.hits, t.queries,
                100.0 * t.hits / t.queries);
    hits += t.hits;
    queries += t.queries;
    EXPECT_GE(t.hits * 100, t.queries * 90) << kind;
  }
  std::printf("%-15s %3d of %3d (%d queries skipped: headword not in the dictionary)\n", "all", hits, queries,
              absent);
  EXPECT_GE(queries, 100);
}

}  // namespace
}  // namespace tarvelo::suggest
