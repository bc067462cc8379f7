/*
 * Implements the conjugate command. It parses the flags into conjugation options, then asks the
 * conjugator either for a book of every tense (--all) or for the sheet of one tense, and prints
 * the result as RTF or as UTF-8 text. The verb is converted from UTF-8 to Windows-1254 before the
 * conjugator sees it, and the Windows-1254 and Windows-1251 output is converted back. Refused
 * input gives exit status 2 and a missing combination gives 3.
 */
#include <iostream>
#include <string>

#include "app/cli/cli.h"
#include "conjugator/conjugate.h"
#include "conjugator/conjugation_book.h"
#include "platform/codepage.h"

namespace tarvelo::cli {
namespace {

using conjugator::Conjugation;

constexpr const char* kUsage =
    "usage: conjugate INFINITIVE [--tense present|past|reported|aorist|future|conditional|optative|"
    "imperative|necessitative | --all] [--negative] [--question] [--ability] [--compound di|mis|se] [--rtf]";

// The driver refuses an empty text or one that does not end in "mak" or "mek"; its
// messages are the dialog's (in Bulgarian), the command says it as the others do.
int InputRefused(const std::string& verb, std::string_view driver_message) {
  // For an empty verb or a non-infinitive, the shared hint about the -mak/-mek endings follows. A
  // verb recognised as a noun or adjective ends its own line and returns without that hint.
  std::cerr << "tarvelo-cli: conjugate: ";
  if (driver_message == conjugator::EmptyInputMessage())
    std::cerr << "VERB is empty";
  else if (driver_message == conjugator::NotAVerbMessage()) {
    std::cerr << "'" << Shown(verb) << "' is a noun or an adjective, not a verb\n";
    return 2;
  } else
    std::cerr << "'" << Shown(verb) << "' is not a Turkish infinitive";
  std::cerr << ": give one ending in -mak or -mek, such as gelmek\n";
  return 2;
}

std::string Turkish(std::string_view bytes) { return ToUtf8(bytes, CodePage::Windows1254); }
std::string Bulgarian(std::string_view bytes) { return ToUtf8(bytes, CodePage::Windows1251); }

}  // namespace

int RunConjugate(const Args& args) {
  conjugator::ConjugationOptions options;
  conjugator::Tense tense = conjugator::Tense::Present;
  bool rtf = false;
  bool all = false;
  bool have_tense = false;
  bool have_verb = false;
  std::string verb;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--negative") {
      options.Negative = true;
    } else if (a == "--question") {
      options.Question = true;
    } else if (a == "--ability") {
      options.Ability = true;
    } else if (a == "--rtf") {
      rtf = true;
    } else if (a == "--all") {
      all = true;
    } else if (a == "--tense") {
      // A tense name must follow --tense; a missing or unknown name is a usage error, and
      // have_tense lets a later clash with --all be detected.
      if (++i == args.size() || !conjugator::TenseFromName(args[i], tense)) return UsageError(kUsage);
      have_tense = true;
    } else if (a == "--compound") {
      if (++i == args.size()) return UsageError(kUsage);
      if (args[i] == "di")
        options.Compound = conjugator::CompoundDi;
      else if (args[i] == "mis")
        options.Compound = conjugator::CompoundMis;
      else if (args[i] == "se")
        options.Compound = conjugator::CompoundSe;
      else
        return UsageError(kUsage);
      // Choosing any of the three compounds also turns on the compound tenses.
      options.CompoundTenses = true;
    } else if (a.size() > 1 && a.rfind("--", 0) == 0) {
      return UsageError(kUsage);
    } else if (!have_verb) {
      // The first argument that is not a flag is the verb; a second one is a usage error.
      verb = a;
      have_verb = true;
    } else {
      return UsageError(kUsage);
    }
  }
  // --all and --tense together are refused, since the book already holds every tense.
  if (!have_verb || (all && have_tense)) return UsageError(kUsage);
  if (all) {  // every tense in one document
    std::string message;
    const auto book = conjugator::ConjugationBook(FromUtf8(verb, CodePage::Windows1254), options, message);
    if (!book) return InputRefused(verb, message);
    std::cout << (rtf ? book->ToRtf() : book->PlainTextUtf8()) << '\n';
    return 0;
  }

  conjugator::WorkSheet worker;
  const Conjugation c = conjugator::Conjugate(FromUtf8(verb, CodePage::Windows1254), tense, options, worker);
  if (c.InputRefused()) return InputRefused(verb, c.message);
  // Even when the driver accepts the input, a stem with letters outside the Turkish alphabet is
  // refused with status 2.
  if (!conjugator::HasTurkishStem(c.input)) {
    std::cerr << "tarvelo-cli: conjugate: '" << Shown(verb)
              << "' has no Turkish stem: before -mak or -mek it needs letters of the Turkish alphabet"
                 " (and spaces) only\n";
    return 2;
  }
  if (c.status == Conjugation::Status::NoCombination) {
    // NoCombination exits 3. In text mode it prints the driver's Bulgarian message, or a fixed
    // Bulgarian notice when the driver gave none.
    if (rtf)
      std::cout << c.sheet_rtf << '\n';
    else
      std::cout << (c.message.empty() ? std::string("Не съществува такава комбинация!") : Bulgarian(c.message)) << '\n';
    return 3;
  }
  if (rtf) {
    std::cout << c.sheet_rtf << '\n';
    return 0;
  }
  static constexpr const char* kPronouns[] = {"ben", "sen", "o", "biz", "siz", "onlar"};
  // The text form reads the six person forms back out of the worksheet document the conjugator
  // filled. It prints them after the pronouns ben to onlar in order, then the example sentence, or
  // an empty line when there is none.
  const auto forms = conjugator::SheetForms(worker.document);
  std::cout << Turkish(c.heading) << '\n';
  for (std::size_t n = 0; n < 6; ++n) std::cout << kPronouns[n] << '\t' << Turkish(forms[n]) << '\n';
  std::cout << (c.example ? Bulgarian(*c.example) : std::string()) << '\n';
  return 0;
}

}  // namespace tarvelo::cli
