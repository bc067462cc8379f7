#pragma once
// A learner's take-away of one verb: the sheets of all nine tenses in one rich-text
// document, each under a heading with the tense's Turkish and Bulgarian names, the
// sheet's colours kept and its example sentence below it.

#include <optional>
#include <string>
#include <string_view>

#include "conjugator/options.h"
#include "platform/rtf/rtf_document.h"

namespace tarvelo::conjugator {

struct TenseTitle {
  Tense tense;
  const char* turkish;    // UTF-8: "Şimdiki zaman"
  const char* suffix;     // "-iyor"
  const char* bulgarian;  // UTF-8: "Сегашно време"
};

// The nine tenses in the dialog's order.
const TenseTitle& TitleOf(Tense tense);

// The document for `infinitive` (Windows-1254, as typed), or nothing with the driver's
// message (Windows-1251) in `message` when the input is refused. A tense that does not
// form the chosen combination says so under its heading.
std::optional<rtf::Document> ConjugationBook(std::string_view infinitive, const ConjugationOptions& options,
                                             std::string& message);

// The sheet the dialog shows as one document to take away: the heading (Windows-1254),
// the sheet (its RTF, a finished sheet or the no-combination sheet) and the example
// sentence (Windows-1251) below it when there is one.
rtf::Document SheetToTakeAway(std::string_view heading, std::string_view sheet_rtf, std::string_view example);

}  // namespace tarvelo::conjugator
