#pragma once
// The tense generators. Each comes in two layers: SpellX works out the forms of the six
// person lines, the heading and the example line from the infinitive and the options
// (plain strings, testable without a sheet); ConjugateX writes them into the work sheet
// (see sheet_filling.h for the shared machinery).
//
// The infinitive is lower-cased and ends in "mak" or "mek"; Turkish text is Windows-1254,
// the example lines (Label7) Bulgarian Windows-1251.

#include <span>
#include <string_view>

#include "conjugator/options.h"
#include "conjugator/sheet_filling.h"

namespace tarvelo::conjugator {

// Present continuous, -iyor: geliyorum … geliyorlar. Refuses nothing.
TenseForms SpellPresent(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugatePresent(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// Aorist, -r: gelirim … gelirler, negative gelmem, gelmezsin …. Refuses nothing.
TenseForms SpellAorist(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateAorist(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// The one-syllable verbs whose aorist takes the four-way vowel (gelir, alır, olur).
std::span<const std::string_view> AoristExceptionVerbs();

// The generator of a tense; nullptr for a tense that is not written yet (the driver then
// shows an empty sheet).
TenseGenerator GeneratorOf(Tense tense);

}  // namespace tarvelo::conjugator
