#pragma once
// Helpers of the conjugator tests: Turkish text written in UTF-8, options written as words.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace tarvelo::conjugator::testing
