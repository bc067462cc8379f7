#pragma once
// The working stem that most tenses start from: the bare stem of the infinitive with the
// negative or the ability suffix, or softened before a vowel-initial tense suffix.
//
//   ability:           gel → gelebil, oku → okuyabil, et → edebil, ye → yiyebil
//   negative ability:  gel → geleme, oku → okuyama, et → edeme, ye → yiyeme
//   negative:          gel → gelme, oku → okuma, et → etme (no softening before "m")
//   neither:           the bare stem; with `soften` the softening test applies
//                      (et → ed-ecek, git → gid-eyim; öğret stays öğret-ecek)

#include <string>
#include <string_view>

#include "conjugator/options.h"

namespace tarvelo::conjugator {

std::string WorkingStem(std::string_view bare, const ConjugationOptions& options, bool soften);

// The infinitive of a working stem, for the heading: gelme → gelmemek, gelebil →
// gelebilmek, okuyama → okuyamamak.
std::string InfinitiveOf(std::string_view stem);

}  // namespace tarvelo::conjugator
