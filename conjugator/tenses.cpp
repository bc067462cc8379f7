#include "conjugator/tenses.h"

namespace tarvelo::conjugator {

TenseGenerator GeneratorOf(Tense tense) {
  switch (tense) {
    case Tense::Present: return ConjugatePresent;
    case Tense::Aorist: return ConjugateAorist;
    case Tense::DefinitePast:
    case Tense::ReportedPast:
    case Tense::Future:
    case Tense::Conditional:
    case Tense::Optative:
    case Tense::Imperative:
    case Tense::Necessitative:
      return nullptr;
  }
  return nullptr;
}

}  // namespace tarvelo::conjugator
