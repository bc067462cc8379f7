// Speed of a conjugation as the dialog runs it: template load, the tense generator and
// the finishing of the sheet to RTF. Targets: under 100 µs for one sheet, under 20 ms for
// the full table of a verb (9 tenses × 32 option combinations).

#include <benchmark/benchmark.h>

#include "conjugator/conjugate.h"
#include "platform/codepage.h"

namespace tarvelo::conjugator {
namespace {

// Each capture passes a tense, an option set and a UTF-8 verb, and the name after BM_OneSheet
// labels the run. The verb is converted to Windows-1254 once, before the timed loop, so each
// iteration times only the Conjugate call.
void BM_OneSheet(benchmark::State& state, Tense tense, ConjugationOptions options, const char* verb_utf8) {
  const std::string verb = FromUtf8(verb_utf8, CodePage::Windows1254);
  // One WorkSheet is made here and passed to every Conjugate call of the loop, as one worker
  // serves successive sheets in the dialog.
  WorkSheet worker;
  for (auto _ : state) {
    Conjugation c = Conjugate(verb, tense, options, worker);
    // Handing the RTF buffer to DoNotOptimize keeps the compiler from dropping the whole
    // conjugation as unused.
    benchmark::DoNotOptimize(c.sheet_rtf.data());
  }
}
BENCHMARK_CAPTURE(BM_OneSheet, present, Tense::Present, ConjugationOptions{}, "gelmek")->Unit(benchmark::kMicrosecond);
// The five option values are positional and map to the fields of ConjugationOptions in declaration
// order, with the compound choice last; the capture names describe the combination each one is
// meant to exercise.
BENCHMARK_CAPTURE(BM_OneSheet, present_ability, Tense::Present, ConjugationOptions{false, false, true, false, CompoundNone},
                  "okumak")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneSheet, aorist_question_mis, Tense::Aorist,
                  ConjugationOptions{true, true, false, true, CompoundMis}, "düşünmek")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_OneSheet, past_question_se, Tense::DefinitePast,
                  ConjugationOptions{false, true, false, true, CompoundSe}, "okumak")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneSheet, reported_negative_ability, Tense::ReportedPast,
                  ConjugationOptions{true, false, true, false, CompoundNone}, "gelmek")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneSheet, imperative_negative, Tense::Imperative, ConjugationOptions{true, false, false, false, CompoundNone},
                  "okumak")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneSheet, future_ability_question_di, Tense::Future,
                  ConjugationOptions{false, true, true, true, CompoundDi}, "yemek")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneSheet, conditional_mis, Tense::Conditional, ConjugationOptions{false, false, false, true, CompoundMis},
                  "görmek")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneSheet, optative_question, Tense::Optative, ConjugationOptions{false, true, false, false, CompoundNone},
                  "öğretmek")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneSheet, necessitative_negative_question, Tense::Necessitative,
                  ConjugationOptions{true, true, false, false, CompoundNone}, "düşünmek")
    ->Unit(benchmark::kMicrosecond);
// A combination the tense refuses: the generator returns at once.
BENCHMARK_CAPTURE(BM_OneSheet, imperative_refused, Tense::Imperative, ConjugationOptions{false, false, true, false, CompoundNone},
                  "gelmek")
    ->Unit(benchmark::kMicrosecond);

// One iteration conjugates the verb once per tense in kAllTenses for every combination
// AllOptionCombinations returns, 9 × 32 = 288 sheets by the header's count. Refused combinations
// are included, so their early returns count too.
void BM_FullTable(benchmark::State& state) {
  const std::string verb = FromUtf8("düşünmek", CodePage::Windows1254);
  // The combinations are built once, outside the timed loop, so only the conjugations are
  // measured.
  const auto combinations = AllOptionCombinations();
  WorkSheet worker;
  for (auto _ : state) {
    for (Tense tense : kAllTenses) {
      for (const ConjugationOptions& o : combinations) {
        Conjugation c = Conjugate(verb, tense, o, worker);
        benchmark::DoNotOptimize(c.sheet_rtf.data());
      }
    }
  }
}
// Milliseconds, since the target for the whole table is 20 ms, not the microseconds of a single
// sheet.
BENCHMARK(BM_FullTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo::conjugator
