#pragma once
// How a tense fills the sheet — the one way every tense generator shares.
//
// A tense does two things of its own: it builds, for each of the six person lines, the
// part of the form before the person ending (the stem with any negative, ability or
// softening change, the tense suffix, and rarely a suffix after it), and it names its
// person endings as a table of harmony patterns. Everything else is common to the tenses
// and done here, by SpellLines, from a TenseSpelling:
//
//   * the statement: the ending of each person spelled out after the form, with a buffer
//     "y" between a final vowel and a vowel-initial ending (gelmeli-y-im, oku-y-alım);
//   * the question, in one of three shapes (QuestionShape): the particle after the whole
//     form (geldim mi), or between the form and the ending (gelir mi-y-im, geliyor mu-yum),
//     in which case the endings are always the copula's (kCopulaEndings) and the third
//     person plural keeps its ending before the particle (gelirler mi);
//   * the three compound forms -di, -miş and -se after the form (gelirdim, gelirmişim,
//     gelirsem; with the question gelir miydim, gelir miymişim, gelirsem mi).
//
// Every vowel of an ending, a particle or a compound suffix follows the harmony of the
// text written before it (ExpandPattern), so a tense never passes vowels around; "d"/"t"
// of -di follows the last letter of the form, and a buffer "y" comes after a vowel.
//
// Adding a tense:
//   1. write `TenseForms SpellX(std::string_view infinitive, const ConjugationOptions&)`:
//      return Refused() for a combination the tense does not form; otherwise fill a
//      TenseSpelling (Same(...) for a slot that is equal on all lines), call SpellLines,
//      and set the heading (when it changes) and the example line (when there is one);
//   2. write `ConjugateX` as `return WriteTense(SpellX(infinitive, options), options, sheet);`
//   3. list it in GeneratorOf (tenses.cpp).
// A tense whose lines do not fit (the imperative leaves lines empty) can start from
// SpellLines and change single slots, or fill the SheetLines itself: WriteTense writes
// whatever lines it gets, slot by slot, so no placeholder is ever left in the sheet.
//
// The question shapes: -iyor, -miş and -meli put the ending after the particle with its
// buffer in the ending (BufferedEndingAfterParticle); -r and -ecek with the buffer alone
// (EndingAfterParticle); -di, -se, the optative and the imperative put the particle after
// the whole form (AfterEnding). A tense that writes a buffer "y" of its own right after
// the stem (the optative's -ye after a vowel) applies StemBeforeBuffer to the stem itself
// (yiyeyim); SpellLines does so for the buffer it puts before an ending (yiyelim), and
// AbilityBase for the ability suffix (yiyebil).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "conjugator/options.h"
#include "conjugator/sheet.h"

namespace tarvelo::conjugator {

// Six person-ending patterns, ben … onlar: "4" is the four-way vowel, "2" the two-way
// vowel, "8" the four-way vowel of the two-way vowel, each by the harmony of what precedes.
using PersonPatterns = std::array<std::string_view, 6>;

// The endings of the copula: after -iyor, -r, -miş, -ecek, -meli, and after a particle.
inline constexpr PersonPatterns kCopulaEndings = {"4m", "s4n", "", "4z", "s4n4z", "l2r"};
// The endings of the past: after -di, -se, and the compound -di and -se.
inline constexpr PersonPatterns kPastEndings = {"m", "n", "", "k", "n4z", "l2r"};

enum class QuestionShape {
  AfterEnding,         // geldim mi, gelsem mi, geleyim mi
  EndingAfterParticle,  // gelir mi-y-im: the buffer "y" stands alone in _MO_ (magenta)
  BufferedEndingAfterParticle,  // geliyor mu-yum: the buffer "y" starts the ending in _PE_ (blue)
};

// One text per person line, ben … onlar.
using Lines = std::array<std::string, 6>;
Lines Same(std::string_view text);

// The seven slots of one person line, in the order they are written.
struct PersonLine {
  std::string stem;                   // _STEM_
  std::string tense;                  // _ZAM_
  std::string mod;                    // _MOD_
  std::string ending;                 // _PERn_
  std::string particle;               // _MU_
  std::string after_particle;         // _MO_
  std::string ending_after_particle;  // _PEn_
};
using SheetLines = std::array<PersonLine, 6>;

// The form as the sheet shows it: the slots joined, one space before a particle.
std::string FormOf(const PersonLine& line);

// A tense's forms before the person ending, and how the rest is spelled.
struct TenseSpelling {
  Lines stem;   // _STEM_
  Lines tense;  // _ZAM_
  Lines mod;    // _MOD_ of the forms without a compound suffix; mostly empty
  PersonPatterns endings = kCopulaEndings;  // the endings of the statement
  QuestionShape question = QuestionShape::AfterEnding;
};

// All six lines for the options' question and compound choice (Negative and Ability are
// the tense's business when it builds the stem).
SheetLines SpellLines(const TenseSpelling& spelling, const ConjugationOptions& options);

// The compound form the options ask for: CompoundNone unless CompoundTenses is on.
CompoundKind CompoundOf(const ConjugationOptions& options);

// One row of an example-line table (Label7, Windows-1251): the texts for the affirmative,
// the negative, the question and the negative question; PickExample takes the options'.
using ExampleRow = std::array<std::string_view, 4>;
std::string PickExample(const ExampleRow& row, const ConjugationOptions& options);

// What a tense makes of an infinitive and the options.
struct TenseForms {
  bool refused = false;  // no such combination: the sheet stays unfilled
  SheetLines lines;
  std::optional<std::string> heading;  // Label1 when the tense changes it (Windows-1254)
  std::optional<std::string> example;  // Label7 (Windows-1251); none leaves it as it was
};
// A refused combination; a tense may still set the example line (to empty it).
TenseForms Refused();

// What a generator hands back to the driver beside the filled work sheet.
struct TenseOutcome {
  std::optional<std::string> heading;  // Label1 when the tense changes it (Windows-1254)
  std::optional<std::string> example;  // Label7 (Windows-1251); none leaves it as it was
};

// A tense generator: fills the work sheet, loaded with the template, for an infinitive
// (lower-cased, ending in "mak"/"mek"). It clears SheetPending when the sheet is complete
// and leaves it set for a combination the tense does not form.
using TenseGenerator = TenseOutcome (*)(std::string_view infinitive, const ConjugationOptions& options,
                                        WorkSheet& sheet);

// Replaces every placeholder of the six lines by its slot's text.
void FillSheet(rtf::Document& sheet, const SheetLines& lines);

// The common end of a generator: fills the sheet and colours the ability suffix (which
// clears SheetPending), or leaves the sheet pending for a refused combination.
TenseOutcome WriteTense(const TenseForms& forms, const ConjugationOptions& options, WorkSheet& sheet);

}  // namespace tarvelo::conjugator
