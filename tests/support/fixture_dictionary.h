#pragma once
// A small dictionary built by the resource builder from sources written in a test.

#include <map>
#include <string>

#include "dictionary/dictionary_store.h"
#include "platform/resources.h"

namespace tarvelo::testing {

struct FixtureSources {
  std::string turkish;    // UTF-8 lines "headword\ttranslation[\tdocument]"
  std::string bulgarian;  // UTF-8 lines "headword\ttranslation"
  std::map<std::string, std::string> documents;
};

// The DATS resources the builder makes of the sources.
MemoryResources BuildFixture(const FixtureSources& sources);

// A fixture of a few dozen entries with the shape of the real dictionary: "aba" first
// with a document, "aç" before "acaba", two "müşteri", "Германия", "а" and "яхта".
const FixtureSources& SmallDictionary();

// The four Turkish and three Bulgarian entries the learner's tools are tried on (aba, ev,
// kitap with two senses, okul; а, книга, къща), built once.
const MemoryResources& LearnerDictionary();

}  // namespace tarvelo::testing
