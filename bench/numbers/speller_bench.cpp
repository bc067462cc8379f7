// The speller respells the whole box on every key press: one twelve-digit number in
// both languages must take well under 5 µs.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "numbers/speller.h"

namespace {

const std::array<std::string, 4> kNumbers = {"123456789012", "999999999999", "101001001101", "721021002017"};

void BM_SpellTwelveDigitsBothLanguages(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const tarvelo::SpelledNumber words = tarvelo::SpellNumber(kNumbers[i++ % kNumbers.size()]);
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_SpellTwelveDigitsBothLanguages);

void BM_SpellTurkish(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tarvelo::SpellTurkish("999999999999"));
}
BENCHMARK(BM_SpellTurkish);

void BM_SpellBulgarian(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tarvelo::SpellBulgarian("999999999999"));
}
BENCHMARK(BM_SpellBulgarian);

}  // namespace
