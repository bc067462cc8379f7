#pragma once
// Helpers of the conjugator tests: Turkish text written in UTF-8, options written as words,
// and a verb run through the whole driver.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "conjugator/conjugate.h"
#include "conjugator/options.h"
#include "platform/codepage.h"

namespace tarvelo::conjugator::testing {

inline std::string Tr(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
inline std::string TrToUtf8(std::string_view bytes) { return ToUtf8(bytes, CodePage::Windows1254); }
inline std::string BgToUtf8(std::string_view bytes) { return ToUtf8(bytes, CodePage::Windows1251); }

// "neg q abil di" → Negative, Question, Ability, CompoundDi; "" → the defaults.
inline ConjugationOptions Opts(std::string_view words) {
  ConjugationOptions o;
  std::istringstream in{std::string(words)};
  for (std::string w; in >> w;) {
    if (w == "neg") o.Negative = true;
    else if (w == "q") o.Question = true;
    else if (w == "abil") o.Ability = true;
    else if (w == "di") o.Compound = CompoundDi;
    else if (w == "mis") o.Compound = CompoundMis;
    else if (w == "se") o.Compound = CompoundSe;
    else throw std::invalid_argument("unknown option word " + w);
  }
  o.CompoundTenses = o.Compound != CompoundNone;
  return o;
}

// "a, b, c" → {"a", "b", "c"}.
inline std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(", ", start);
    if (end == std::string_view::npos) end = list.size();
    out.emplace_back(list.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// A verb through the driver: the result, the work sheet and the six forms it reads (UTF-8).
struct Driven {
  Conjugation conjugation;
  WorkSheet sheet;
  std::vector<std::string> forms;
};

inline Driven Drive(Tense tense, std::string_view verb_utf8, const ConjugationOptions& options) {
  Driven r;
  r.conjugation = Conjugate(Tr(verb_utf8), tense, options, r.sheet);
  for (const std::string& f : SheetForms(r.sheet.document)) r.forms.push_back(TrToUtf8(f));
  return r;
}

// One row of a table of forms: a verb, its options as words, the six forms and the heading.
struct FormsCase {
  const char* verb;
  const char* options;
  const char* forms;  // ben, sen, o, biz, siz, onlar
  const char* heading = nullptr;  // the infinitive when not given
};

inline void CheckForms(Tense tense, std::initializer_list<FormsCase> cases) {
  for (const FormsCase& c : cases) {
    SCOPED_TRACE(std::string(TenseName(tense)) + " " + c.verb + " [" + c.options + "]");
    const Driven r = Drive(tense, c.verb, Opts(c.options));
    ASSERT_EQ(r.conjugation.status, Conjugation::Status::Sheet);
    EXPECT_EQ(r.forms, Split(c.forms));
    EXPECT_EQ(TrToUtf8(r.conjugation.heading), c.heading ? c.heading : c.verb);
  }
}

}  // namespace tarvelo::conjugator::testing
