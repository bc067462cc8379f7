// Target: 10,000 words of running text glossed in under 200 ms on one core.
//
// The texts are drawn from the shipped word-frequency lists of each language with Zipf's
// law (a word of rank r as often as 1/r), so that they hold as many distinct words and as
// many rare and inflected forms as running text of that length: some 3,000 distinct
// words in 10,000, each read once. Also measured: the prose of tests/suggest/prose, the
// way a learner pastes it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/resources.h"
#include "suggest/frequency.h"
#include "suggest/gloss.h"
#include "suggest/suggestion_engine.h"

namespace {

using namespace tarvelo;

const suggest::SuggestionEngine& Engine() {
  static const suggest::SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  return engine;
}

const suggest::Glosser& TheGlosser() {
  static const suggest::Glosser glosser(ShippedDictionary(), Engine());
  return glosser;
}

// `words` words of the list at `resource` drawn by Zipf's law from its 30,000 most
// frequent forms, a full stop after every twelfth. The same text on every run.
std::string ZipfText(const char* resource, std::size_t words) {
  std::vector<std::string> forms;
  suggest::ForEachRankedForm(EmbeddedResources().Find("FREQ", resource).value_or(std::string_view()),
                             [&](std::string_view form, std::uint32_t rank) {
                               if (rank < 30000) forms.emplace_back(form);
                             });
  std::vector<double> weights;
  for (std::size_t r = 0; r < forms.size(); ++r) weights.push_back(1.0 / static_cast<double>(r + 1));
  std::mt19937 random(20261217);
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  std::string text;
  for (std::size_t i = 0; i < words && !forms.empty(); ++i) {
    text += forms[pick(random)];
    text += i % 12 == 11 ? ". " : " ";
  }
  return text;
}

void GlossText(benchmark::State& state, Direction d, const std::string& text) {
  TheGlosser();  // the indexes are made once, at start
  std::size_t words = 0;
  for (auto _ : state) {
    const suggest::GlossResult result = TheGlosser().Gloss(d, text);
    words = result.lines.size();
    benchmark::DoNotOptimize(result);
  }
  std::unordered_set<std::string_view> distinct;
  for (std::string_view w : suggest::SplitWords(d, text)) distinct.insert(w);
  state.counters["words"] = static_cast<double>(words);
  state.counters["distinct"] = static_cast<double>(distinct.size());
}

void BM_Gloss10000WordsTurkish(benchmark::State& state) {
  static const std::string text = ZipfText("TR", 10000);
  GlossText(state, Direction::TurkishToBulgarian, text);
}
BENCHMARK(BM_Gloss10000WordsTurkish)->Unit(benchmark::kMillisecond);

void BM_Gloss10000WordsBulgarian(benchmark::State& state) {
  static const std::string text = ZipfText("BG", 10000);
  GlossText(state, Direction::BulgarianToTurkish, text);
}
BENCHMARK(BM_Gloss10000WordsBulgarian)->Unit(benchmark::kMillisecond);

std::string Prose(const char* name) {
  std::ifstream in(std::string(TARVELO_PROSE_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void BM_GlossProseTurkish(benchmark::State& state) {
  static const std::string text = Prose("turkish.txt");
  GlossText(state, Direction::TurkishToBulgarian, text);
}
BENCHMARK(BM_GlossProseTurkish)->Unit(benchmark::kMillisecond);

void BM_GlossProseBulgarian(benchmark::State& state) {
  static const std::string text = Prose("bulgarian.txt");
  GlossText(state, Direction::BulgarianToTurkish, text);
}
BENCHMARK(BM_GlossProseBulgarian)->Unit(benchmark::kMillisecond);

}  // namespace
