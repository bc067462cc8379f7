// Targets: FindHeadword over the whole Bulgarian list without a match < 50 µs;
// opening the store (both lists split, every record checked) < 2 ms;
// ReadTurkishEntry with its document < 5 µs.
#include <benchmark/benchmark.h>

#include "dictionary/dictionary_store.h"
#include "platform/codepage.h"

namespace {

using namespace tarvelo;

void BM_FindHeadwordBulgarianNoMatch(benchmark::State& state) {
  const std::string text = FromUtf8("яяяя", CodePage::Windows1251);
  for (auto _ : state) benchmark::DoNotOptimize(ShippedDictionary().FindHeadword(Direction::BulgarianToTurkish, text, 0));
  state.counters["headwords"] = static_cast<double>(ShippedDictionary().BulgarianHeadwords().size());
}
BENCHMARK(BM_FindHeadwordBulgarianNoMatch)->Unit(benchmark::kMicrosecond);

void BM_OpenStore(benchmark::State& state) {
  for (auto _ : state) {
    DictionaryStore s;
    s.Open(EmbeddedResources());
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

void BM_ReadTurkishEntryWithDocument(benchmark::State& state) {
  const DictionaryStore& s = ShippedDictionary();
  std::size_t with_doc = 0;
  for (std::size_t i = 0; i < s.TurkishHeadwords().size(); ++i) {
    if (s.ReadTurkishEntry(i).has_info) { with_doc = i; break; }
  }
  for (auto _ : state) {
    const TurkishEntry e = s.ReadTurkishEntry(with_doc);
    // What the caller does with it: keep its own copy of the texts.
    std::string translation(e.translation), info(e.info);
    benchmark::DoNotOptimize(translation);
    benchmark::DoNotOptimize(info);
  }
}
BENCHMARK(BM_ReadTurkishEntryWithDocument)->Unit(benchmark::kNanosecond);

}  // namespace
