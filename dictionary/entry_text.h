#pragma once
// An entry as text leaves the program (tarvelo-cli, the StarDict export): headword,
// translation and the example phrases of its document, converted to UTF-8 here. Line
// breaks of a translation (CR LF, lone CR or LF) become "\n".

#include <cstddef>
#include <string>
#include <vector>

#include "dictionary/dictionary_store.h"

namespace tarvelo {

struct EntryPhrase {
  std::string phrase;       // Turkish
  std::string translation;  // Bulgarian
};

struct EntryText {
  std::string headword;
  std::string translation;  // lines separated by "\n", none at the end
  std::vector<EntryPhrase> phrases;
};

// Entry `index` of direction `d`; only Turkish entries have phrases.
EntryText EntryTextOf(const DictionaryStore& store, Direction d, std::size_t index);

// The entry as one text: the translation, then after an empty line one "phrase - translation"
// line a phrase; it ends with "\n".
std::string ArticleText(const EntryText& entry);

}  // namespace tarvelo
