/*
 * Maps each of the nine tenses to its generator, which fills the work sheet, and to its speller,
 * which returns the forms as plain strings.
 */
#include "conjugator/tenses.h"

namespace tarvelo::conjugator {

TenseGenerator GeneratorOf(Tense tense) {
  switch (tense) {
    case Tense::Present: return ConjugatePresent;
    case Tense::Aorist: return ConjugateAorist;
    case Tense::DefinitePast: return ConjugateDefinitePast;
    case Tense::ReportedPast: return ConjugateReportedPast;
    case Tense::Future: return ConjugateFuture;
    case Tense::Conditional: return ConjugateConditional;
    case Tense::Optative: return ConjugateOptative;
    case Tense::Imperative: return ConjugateImperative;
    case Tense::Necessitative: return ConjugateNecessitative;
  }
  // This line is reached only for a value outside the nine enumerators, and the caller then gets a
  // null function pointer.
  return nullptr;
}

TenseSpeller SpellerOf(Tense tense) {
  switch (tense) {
    case Tense::Present: return SpellPresent;
    case Tense::Aorist: return SpellAorist;
    case Tense::DefinitePast: return SpellDefinitePast;
    case Tense::ReportedPast: return SpellReportedPast;
    case Tense::Future: return SpellFuture;
    case Tense::Conditional: return SpellConditional;
    case Tense::Optative: return SpellOptative;
    case Tense::Imperative: return SpellImperative;
    case Tense::Necessitative: return SpellNecessitative;
  }
  // The same fallback as in GeneratorOf: a null speller for an out-of-range value.
  return nullptr;
}

}  // namespace tarvelo::conjugator
