/*
 * Checks a typed infinitive and, if it passes, fills the shared WorkSheet through the chosen
 * tense's generator and returns a Conjugation with status, heading, example and sheet RTF. The
 * checks run in a fixed order (empty, not ending in mak/mek, last word a noun, negative of a
 * negative infinitive), and the template is loaded only after all of them pass. SheetForms reads a
 * filled sheet back, taking the six person forms from lines whose text before the tab is the
 * expected pronoun.
 */
#include "conjugator/conjugate.h"

#include "conjugator/sound_rules.h"
#include "conjugator/tenses.h"
#include "conjugator/text_literals.h"
#include "conjugator/verb_phrase.h"
#include "platform/codepage.h"

namespace tarvelo::conjugator {
namespace {

// Only the last three bytes are compared, so "mak" alone passes here; HasTurkishStem then refuses
// it because no letter is left before the ending.
bool IsInfinitive(std::string_view text) { return text.ends_with("mak") || text.ends_with("mek"); }

// Drops leading spaces and any space that follows another, then trims trailing ones: "  gel
// iyorum " becomes "gel iyorum".
std::string Collapse(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The small letters of the Turkish alphabet in Windows-1254, with the circumflexed vowels.
constexpr std::string_view kTurkishLetters = "abc\xE7" "defg\xF0" "h\xFDijklmno\xF6prs\xFEtu\xFCvyz\xE2\xEE\xFB";

}  // namespace

bool HasTurkishStem(std::string_view infinitive) {
  if (!IsInfinitive(infinitive)) return false;
  // Spaces are skipped rather than refused so phrases pass, but a stem made only of spaces leaves
  // `letter` false and is refused.
  const std::string_view stem = infinitive.substr(0, infinitive.size() - 3);
  bool letter = false;
  for (const char c : stem) {
    if (c == ' ') continue;
    if (kTurkishLetters.find(c) == std::string_view::npos) return false;
    letter = true;
  }
  return letter;
}

std::string_view EmptyInputMessage() { return "Моля въведете глагол!"_bg; }
std::string_view NotInfinitiveMessage() { return "Моля въведете глагола в инфинитивната му форма!"_bg; }
std::string_view NotAVerbMessage() { return "Тази дума не е глагол, а съществително или прилагателно!"_bg; }
std::string_view AlreadyNegativeMessage() {
  return "Глаголът вече е отрицателен (-mamak/-memek): изберете утвърдителна форма!"_bg;
}

Conjugation Conjugate(std::string_view input, Tense tense, const ConjugationOptions& options, WorkSheet& worker) {
  Conjugation result;
  result.input = TurkishLower(input);
  // Cleared before any check, so a refused input never leaves the previous sheet in the worker.
  worker.Clear();
  if (result.input.empty()) {
    result.status = Conjugation::Status::EmptyInput;
    result.message = EmptyInputMessage();
    return result;
  }
  if (!IsInfinitive(result.input)) {
    result.status = Conjugation::Status::NotInfinitive;
    result.message = NotInfinitiveMessage();
    return result;
  }
  if (IsNotAVerb(SplitVerbPhrase(result.input).verb)) {
    result.status = Conjugation::Status::NotAVerb;
    result.message = NotAVerbMessage();
    return result;
  }
  // Set before the negative-of-negative check so that refusal also carries a heading; a generator
  // may replace it below.
  result.heading = result.input;
  if (AsksNegativeOfNegative(result.input, options)) {
    result.status = Conjugation::Status::NoCombination;
    result.message = AlreadyNegativeMessage();
    // The message is Windows-1251 bytes and is decoded before it goes into the refusal sheet.
    result.sheet_rtf = RefusalSheet(rtf::Decode(result.message, CodePage::Windows1251));
    return result;
  }

  worker.LoadTemplate();
  if (const TenseGenerator generator = GeneratorOf(tense)) {
    TenseOutcome outcome = generator(result.input, options, worker);
    if (outcome.heading) result.heading = std::move(*outcome.heading);
    result.example = std::move(outcome.example);
  } else {
    worker.Clear();  // no tense of ours: an empty sheet
    worker.SheetPending = false;
  }

  // A generator leaves SheetPending set when it refuses the combination; the no-generator branch
  // clears it, so an empty sheet finishes as Sheet.
  if (worker.SheetPending) {
    result.status = Conjugation::Status::NoCombination;
    result.sheet_rtf = NoCombinationSheet();
  } else {
    result.status = Conjugation::Status::Sheet;
    result.sheet_rtf = FinishSheet(worker.document);
  }
  return result;
}

std::array<std::string, 6> SheetForms(const rtf::Document& sheet) {
  static constexpr std::string_view kPronouns[] = {"ben", "sen", "o", "biz", "siz", "onlar"};
  std::array<std::string, 6> forms;
  const std::string text = SheetBytes(sheet.PlainText());
  std::size_t person = 0;
  std::size_t start = 0;
  // `start <= text.size()` lets a last line without a newline be read; the index advances only on
  // the expected pronoun, so other lines are skipped and a missing pronoun leaves that form and
  // every later one empty.
  while (start <= text.size() && person < 6) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
      if (Collapse(line.substr(0, tab)) == kPronouns[person]) forms[person++] = Collapse(line.substr(tab + 1));
    }
    start = end + 1;
  }
  return forms;
}

}  // namespace tarvelo::conjugator
