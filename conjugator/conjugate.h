#pragma once
// The driver of a conjugation: checks the typed infinitive, loads the sheet template into
// the work sheet, runs the tense's generator and finishes the sheet as RTF for the
// visible sheet. The dialog and tarvelo-cli both go through it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "conjugator/options.h"
#include "conjugator/sheet.h"

namespace tarvelo::conjugator {

struct Conjugation {
  enum class Status {
    Sheet,          // a finished sheet
    NoCombination,  // the tense does not form the combination: NoCombinationSheet
    EmptyInput,     // message "Моля въведете глагол!"
    NotInfinitive,  // message "Моля въведете глагола в инфинитивната му форма!"
    NotAVerb,       // a noun that ends in -mak/-mek (parmak): message "Тази дума не е глагол, ..."
  };
  Status status = Status::EmptyInput;
  std::string input;  // the typed text lower-cased, as the input box shows it afterwards
  // For a sheet or no combination: Label1, the infinitive or a form the tense changed it to.
  std::string heading;
  std::optional<std::string> example;  // Label7 (Windows-1251); none leaves it as it was
  std::string sheet_rtf;  // for Sheet and NoCombination: the new document of the visible sheet
  // For the input errors, and for a refused combination that has a reason of its own
  // (the negative of a negative infinitive): what to tell the user (Windows-1251).
  std::string message;

  bool InputRefused() const {
    return status == Status::EmptyInput || status == Status::NotInfinitive || status == Status::NotAVerb;
  }
};

// The message texts (Windows-1251).
std::string_view EmptyInputMessage();
std::string_view NotInfinitiveMessage();
std::string_view NotAVerbMessage();
// The negative option with a negative infinitive (unutmamak), shown in place of the sheet.
std::string_view AlreadyNegativeMessage();

// Conjugates `input` (Windows-1254, as typed). Steps: lower-case it the Turkish way; empty
// the work sheet; refuse an empty text, or one whose last three letters are not "mak" or
// "mek" (nothing is trimmed), or whose last word is a noun (parmak); load the template and
// run the tense's generator; finish the sheet unless the generator left it pending. The
// words before the last one stay as typed in every form (yola çıkıyorum). The negative of
// a negative infinitive (unutmamak) is refused like a combination the tense does not form,
// with a sheet that says why. A tense that has no generator yet gives an empty sheet.
Conjugation Conjugate(std::string_view input, Tense tense, const ConjugationOptions& options, WorkSheet& worker);

// Whether a lower-cased infinitive (Windows-1254, ending in "mak" or "mek") has a stem
// the sound rules can work on: at least one letter before the ending, and nothing but
// letters of the Turkish alphabet (with â, î, û) and spaces ("yardım etmek").
bool HasTurkishStem(std::string_view infinitive);

// The six forms of a filled work sheet, ben … onlar, as its lines read after the tab:
// trimmed, inner runs of spaces made one (Windows-1254). Empty strings for a sheet
// without person lines.
std::array<std::string, 6> SheetForms(const rtf::Document& sheet);

}  // namespace tarvelo::conjugator
