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

// Definite past, -di: geldim … geldiler. Refuses the compound -miş.
TenseForms SpellDefinitePast(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateDefinitePast(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// Reported past, -miş: gelmişim … gelmişler. Refuses nothing.
TenseForms SpellReportedPast(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateReportedPast(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// Imperative: (ben none) gel, gelsin, gelelim, gelin[iz], gelsinler. Refuses ability and
// the compound forms.
TenseForms SpellImperative(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateImperative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// Future, -ecek: geleceğim … gelecekler. Refuses nothing.
TenseForms SpellFuture(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateFuture(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// Conditional, -se: gelsem … gelseler. Refuses the compound -se.
TenseForms SpellConditional(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateConditional(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// Optative, -e: geleyim … geleler. Refuses the compound -se.
TenseForms SpellOptative(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateOptative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// Necessitative, -meli: gelmeliyim … gelmeliler. Refuses nothing.
TenseForms SpellNecessitative(std::string_view infinitive, const ConjugationOptions& options);
TenseOutcome ConjugateNecessitative(std::string_view infinitive, const ConjugationOptions& options, WorkSheet& sheet);

// The one-syllable verbs whose aorist takes the four-way vowel (gelir, alır, olur).
std::span<const std::string_view> AoristExceptionVerbs();

// The generator of a tense (each of the nine has one).
TenseGenerator GeneratorOf(Tense tense);

// The forms of a tense without a sheet, SpellX of the tense (each of the nine has one).
using TenseSpeller = TenseForms (*)(std::string_view infinitive, const ConjugationOptions& options);
TenseSpeller SpellerOf(Tense tense);

}  // namespace tarvelo::conjugator
