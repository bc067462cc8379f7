#pragma once
// The choices of a conjugation: the tense and the options every tense generator reads.

#include <array>
#include <string_view>

namespace tarvelo::conjugator {

// The compound forms: -di (the past of the tense), -miş (reported), -se (conditional).
enum CompoundKind { CompoundNone, CompoundDi, CompoundMis, CompoundSe };

struct ConjugationOptions {
  bool Negative = false;
  bool Question = false;
  bool Ability = false;        // the -ebil form ("can")
  bool CompoundTenses = false;  // the compound forms are switched on
  CompoundKind Compound = CompoundNone;  // CompoundNone exactly when CompoundTenses is off

  friend bool operator==(const ConjugationOptions&, const ConjugationOptions&) = default;
};

// The nine tenses, in the order of the dialog's radio buttons from the top.
enum class Tense {
  Present,        // -iyor
  DefinitePast,   // -di
  ReportedPast,   // -miş
  Aorist,         // -r
  Future,         // -ecek
  Conditional,    // -se
  Optative,       // -e
  Imperative,
  Necessitative,  // -meli
};

inline constexpr std::array<Tense, 9> kAllTenses = {
    Tense::Present,     Tense::DefinitePast, Tense::ReportedPast, Tense::Aorist,        Tense::Future,
    Tense::Conditional, Tense::Optative,     Tense::Imperative,   Tense::Necessitative,
};

// The name of a tense on the command line: "present", "past", "reported", "aorist",
// "future", "conditional", "optative", "imperative", "necessitative".
std::string_view TenseName(Tense tense);
bool TenseFromName(std::string_view name, Tense& tense);

// All 32 combinations of the options a user can set: negative × question × ability ×
// {no compound, -di, -miş, -se}.
std::array<ConjugationOptions, 32> AllOptionCombinations();

}  // namespace tarvelo::conjugator
