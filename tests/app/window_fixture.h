#pragma once
// A dictionary of the real dictionary's size for the main window's tests and benchmarks:
// 7,000 Turkish and 7,286 Bulgarian headwords. The words the search rules are about
// ("aba", "aç" before "acaba", "jür" before "kaba", "kalabalık", "kale", "kalem", two
// "müşteri", "Германия", "кавал", "кал", "календар") sit among generated fillers so that
// "yürürlük" is Turkish headword 6,900 and "шеф" Bulgarian headword 7,186, as in the
// program's own data.

#include "platform/resources.h"
#include "tests/support/fixture_dictionary.h"

namespace tarvelo::testing {

inline constexpr std::size_t kFullTurkishCount = 7000;
inline constexpr std::size_t kFullBulgarianCount = 7286;
inline constexpr std::size_t kYururlukIndex = 6900;
inline constexpr std::size_t kShefIndex = 7186;

const FixtureSources& FullSizeDictionary();

// The resources of FullSizeDictionary(), built once.
const MemoryResources& FullSizeResources();

}  // namespace tarvelo::testing
