#pragma once
// One reading of a typed word as an inflected form of a headword.

#include <cstddef>
#include <string>

namespace tarvelo::suggest {

struct FormReading {
  std::size_t headword = 0;  // index into the headword list
  std::string analysis;      // "plural, locative", "present, ben", ... (the list's code page)
  int weight = 0;            // the lower the likelier: fewer endings, verbs before copulas
  bool same_letters = true;  // the word matches with the marks of its letters too
  // The headword spells the stem otherwise than the form (бели → бял). Such a reading
  // is as likely as a plain one: it gives way only to an equally likely reading of a
  // headword that is used as often (бели → бял before беля, which is rarer).
  bool respelled = false;
};

}  // namespace tarvelo::suggest
