// Target: all forms of a headword within 1 ms (the entry view makes them for every entry
// shown while the Forms button is down), and those of every headword of both lists.
#include <benchmark/benchmark.h>

#include "dictionary/dictionary_store.h"
#include "forms/headword_forms.h"
#include "platform/codepage.h"

namespace {

using namespace tarvelo;

// The headword is looked up once, before timing, and only HeadwordParadigm is measured. The code
// page follows the direction: Windows-1254 for Turkish headwords and Windows-1251 for Bulgarian
// ones.
void BM_FormsOfOneHeadword(benchmark::State& state, Direction d, const char* utf8) {
  const DictionaryStore& store = ShippedDictionary();
  const auto page = d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
  const auto index = forms::FindExactHeadword(store, d, FromUtf8(utf8, page));
  // A word that is not an exact headword of its list skips the benchmark with an error, so no time
  // is reported for it.
  if (!index) {
    state.SkipWithError("not a headword");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(forms::HeadwordParadigm(store, d, *index));
}
BENCHMARK_CAPTURE(BM_FormsOfOneHeadword, kitap, Direction::TurkishToBulgarian, "kitap")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FormsOfOneHeadword, sehir, Direction::TurkishToBulgarian, "şehir")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FormsOfOneHeadword, grad, Direction::BulgarianToTurkish, "град")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FormsOfOneHeadword, cheta, Direction::BulgarianToTurkish, "чета")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FormsOfOneHeadword, absolyutno, Direction::BulgarianToTurkish, "абсолютно")
    ->Unit(benchmark::kMicrosecond);

// Each iteration makes the forms of every headword of both lists, indices 0 to Count(d) − 1 per
// direction, as the entry view could meet any of them.
void BM_FormsOfEveryHeadword(benchmark::State& state) {
  const DictionaryStore& store = ShippedDictionary();
  for (auto _ : state) {
    for (Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
      for (std::size_t i = 0; i < store.Count(d); ++i) benchmark::DoNotOptimize(forms::HeadwordParadigm(store, d, i));
    }
  }
}
BENCHMARK(BM_FormsOfEveryHeadword)->Unit(benchmark::kMillisecond);

}  // namespace
