// Targets, at today's size and at 100 times it (700,000 Turkish headwords; the large
// dictionary is built by `make bench`, target large_dictionary):
//   the worst keystroke of typing headwords into the search box < 0.5 ms at 100×;
//   opening the store < 5 ms at 100× (< 2 ms today);
//   building the resources from their sources < 10 s at 100×;
//   FindHeadword over the whole Bulgarian list without a match < 50 µs;
//   ReadTurkishEntry with its document < 5 µs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/search_rules.h"
#include "platform/codepage.h"
#include "tools/resource_builder/builder.h"

namespace {

using namespace tarvelo;
namespace fs = std::filesystem;

const fs::path kLarge = TARVELO_LARGE_DICTIONARY;
const fs::path kSources = TARVELO_DICTIONARY_SOURCES;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The resources of the large dictionary, or nothing when it was not built.
const MemoryResources* LargeResources() {
  static const std::unique_ptr<MemoryResources> resources = [] {
    std::unique_ptr<MemoryResources> r;
    if (!fs::exists(kLarge / "dats" / "IDX5")) return r;
    r = std::make_unique<MemoryResources>();
    for (const char* name : {"DAT1", "DAT2", "DAT3", "DAT4", "DAT5", "DAT6", "DAT7", "IDX2", "IDX5"}) {
      r->Add("DATS", name, ReadFile(kLarge / "dats" / name));
    }
    return r;
  }();
  return resources.get();
}

// The resources of a size: 1 today's (built into the program), 100 the large dictionary.
const ResourceSet* ResourcesOf(benchmark::State& state) {
  if (state.range(0) == 1) return &EmbeddedResources();
  if (const MemoryResources* r = LargeResources()) return r;
  state.SkipWithError("no large dictionary: build the target large_dictionary (make bench does)");
  return nullptr;
}

const DictionaryStore& StoreOf(const ResourceSet& resources) {
  static std::vector<std::pair<const ResourceSet*, std::unique_ptr<DictionaryStore>>> stores;
  for (auto& [r, s] : stores) {
    if (r == &resources) return *s;
  }
  auto store = std::make_unique<DictionaryStore>();
  store->Open(resources);
  stores.emplace_back(&resources, std::move(store));
  return *stores.back().second;
}

void BM_FindHeadwordBulgarianNoMatch(benchmark::State& state) {
  const ResourceSet* resources = ResourcesOf(state);
  if (!resources) return;
  const DictionaryStore& store = StoreOf(*resources);
  const std::string text = FromUtf8("яяяя", CodePage::Windows1251);
  for (auto _ : state) benchmark::DoNotOptimize(store.FindHeadword(Direction::BulgarianToTurkish, text, 0));
  state.counters["headwords"] = static_cast<double>(store.BulgarianHeadwords().size());
}
BENCHMARK(BM_FindHeadwordBulgarianNoMatch)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_OpenStore(benchmark::State& state) {
  const ResourceSet* resources = ResourcesOf(state);
  if (!resources) return;
  for (auto _ : state) {
    DictionaryStore s;
    s.Open(*resources);
    benchmark::DoNotOptimize(s);
  }
  state.counters["headwords"] = static_cast<double>(StoreOf(*resources).TurkishHeadwords().size());
}
BENCHMARK(BM_OpenStore)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// Types every 50th headword of both lists (and a few texts that match nothing) letter by
// letter into a fresh search box, as the window runs the search after each letter. The
// time is that of all keystrokes; `worst_us` is the slowest keystroke, each taken at its
// fastest over the runs so that a moment of a busy machine does not count.
void BM_TypeHeadwords(benchmark::State& state) {
  const ResourceSet* resources = ResourcesOf(state);
  if (!resources) return;
  const DictionaryStore& store = StoreOf(*resources);
  struct Word {
    Direction d;
    std::string text;
  };
  std::vector<Word> words;
  for (const Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
    const HeadwordList& list = store.Headwords(d);
    for (std::size_t i = 0; i < list.size(); i += 50) words.push_back({d, std::string(list[i])});
    for (const char* odd : {"-", "'", "\xFF\xFF", "a-", "zzzzzz", "\xDD", "\xFD"}) words.push_back({d, odd});
  }
  words.push_back({Direction::TurkishToBulgarian, FromUtf8("kalabalık", CodePage::Windows1254)});

  using Clock = std::chrono::steady_clock;
  std::vector<Clock::duration> fastest;
  std::size_t keystrokes = 0;
  for (auto _ : state) {
    std::size_t k = 0;
    for (const Word& w : words) {
      const HeadwordList& list = store.Headwords(w.d);
      std::size_t start = 0;
      std::string_view first = list[0];
      for (std::size_t n = 1; n <= w.text.size(); ++n, ++k) {
        const auto t0 = Clock::now();
        const SearchStep step = RunSearch(store, w.d, std::string_view(w.text).substr(0, n), start, first);
        start = step.window_start;
        if (step.refill) first = list[start];
        const auto t = Clock::now() - t0;
        if (k == fastest.size()) fastest.push_back(t);
        fastest[k] = std::min(fastest[k], t);
      }
    }
    keystrokes = k;
  }
  const auto worst = *std::max_element(fastest.begin(), fastest.end());
  state.counters["keystrokes"] = static_cast<double>(keystrokes);
  state.counters["worst_us"] = std::chrono::duration<double, std::micro>(worst).count();
  state.counters["per_keystroke"] = benchmark::Counter(static_cast<double>(keystrokes) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeHeadwords)->Arg(1)->Arg(100)->Iterations(5)->Unit(benchmark::kMillisecond);

// The resource builder from the sources in memory to the resources, as at build time.
void BM_BuildResources(benchmark::State& state) {
  const fs::path dir = state.range(0) == 1 ? kSources : kLarge / "sources";
  if (!fs::exists(dir / "turkish.tsv")) {
    state.SkipWithError("no large dictionary: build the target large_dictionary (make bench does)");
    return;
  }
  builder::Sources sources;
  sources.turkish = ReadFile(dir / "turkish.tsv");
  sources.bulgarian = ReadFile(dir / "bulgarian.tsv");
  sources.read_document = [&](const std::string& name) { return ReadFile(dir / "info" / name); };
  for (auto _ : state) benchmark::DoNotOptimize(builder::Build(sources));
}
BENCHMARK(BM_BuildResources)->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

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
