// Target: suggestions for any text of up to 30 characters ready within 5 ms (the main
// window computes them off the keystroke path, but a person sees them at once).
// Also measured: building the engine's indexes once at start.
#include <benchmark/benchmark.h>

#include <string>

#include "dictionary/dictionary_store.h"
#include "suggest/suggestion_engine.h"

namespace {

using namespace tarvelo;

const suggest::SuggestionEngine& Engine() {
  static const suggest::SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  return engine;
}

void BM_BuildEngine(benchmark::State& state) {
  for (auto _ : state) {
    suggest::SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
    benchmark::DoNotOptimize(engine);
  }
}
BENCHMARK(BM_BuildEngine)->Unit(benchmark::kMillisecond);

// What one call of `tarvelo-cli suggest` does: an engine for one look-up in each direction.
void BM_EngineForOneLookUp(benchmark::State& state) {
  const Direction d = state.range(0) == 0 ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish;
  state.SetLabel(d == Direction::TurkishToBulgarian ? "kitabı" : "книгата");
  const std::string text = d == Direction::TurkishToBulgarian ? "kitabı" : "книгата";
  for (auto _ : state) {
    suggest::SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
    benchmark::DoNotOptimize(engine.Suggest(d, text));
  }
}
BENCHMARK(BM_EngineForOneLookUp)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Texts of each kind, and the slowest shapes found: long verb forms whose every prefix is a
// verb stem, 30 letters that are nothing, long Bulgarian words, the other language.
struct Input {
  const char* name;
  Direction direction;
  const char* text;
};
const Input kInputs[] = {
    {"case", Direction::TurkishToBulgarian, "KİTAP"},
    {"letters", Direction::TurkishToBulgarian, "gunes"},
    {"noun_form", Direction::TurkishToBulgarian, "evlerimizdekilerdenmişsiniz"},
    {"verb_form", Direction::TurkishToBulgarian, "gidiyorum"},
    {"long_verb_form", Direction::TurkishToBulgarian, "yapabileceklermiş mi"},
    {"short_stems", Direction::TurkishToBulgarian, "alabildiklerimizdenmişsiniz"},
    {"de_ye_stems", Direction::TurkishToBulgarian, "yiyebilecekmişsinizdir"},
    {"typo_30", Direction::TurkishToBulgarian, "abcdefghijklmnoprstuvyzabcdefg"},
    {"typo_short", Direction::TurkishToBulgarian, "kitpa"},
    {"bulgarian_form", Direction::BulgarianToTurkish, "градовете"},
    {"bulgarian_30", Direction::BulgarianToTurkish, "абвгдежзийклмнопрстуфхцчшщъьюя"},
    {"other_language_tr", Direction::TurkishToBulgarian, "книгата"},
    {"other_language_bg", Direction::BulgarianToTurkish, "gözlerimizden"},
};

void BM_Suggest(benchmark::State& state) {
  const Input& in = kInputs[state.range(0)];
  state.SetLabel(in.name);
  const suggest::SuggestionEngine& engine = Engine();
  for (auto _ : state) benchmark::DoNotOptimize(engine.Suggest(in.direction, in.text));
}
BENCHMARK(BM_Suggest)->DenseRange(0, std::size(kInputs) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
