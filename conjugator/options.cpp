/*
 * Maps each tense to its command-line name and back, and enumerates every option combination by
 * counting through 32 bit patterns.
 */
#include "conjugator/options.h"

namespace tarvelo::conjugator {
namespace {

// Indexed by the Tense enumerator's value, so the order here must follow the enum's.
constexpr std::string_view kTenseNames[] = {"present",     "past",     "reported",   "aorist",       "future",
                                            "conditional", "optative", "imperative", "necessitative"};

}  // namespace

std::string_view TenseName(Tense tense) { return kTenseNames[static_cast<int>(tense)]; }

// Linear search over the nine names; on no match returns false and leaves `tense` unchanged.
bool TenseFromName(std::string_view name, Tense& tense) {
  for (Tense t : kAllTenses) {
    if (TenseName(t) == name) {
      tense = t;
      return true;
    }
  }
  return false;
}

std::array<ConjugationOptions, 32> AllOptionCombinations() {
  std::array<ConjugationOptions, 32> all;
  for (int i = 0; i < 32; ++i) {
    ConjugationOptions& o = all[static_cast<std::size_t>(i)];
    o.Negative = (i & 1) != 0;
    o.Question = (i & 2) != 0;
    o.Ability = (i & 4) != 0;
    // Bits 3 and 4 give 0 to 3 in CompoundKind order; i = 13 (binary 01101) is negative, ability
    // and CompoundDi.
    o.Compound = static_cast<CompoundKind>(i >> 3);
    o.CompoundTenses = o.Compound != CompoundNone;
  }
  return all;
}

}  // namespace tarvelo::conjugator
