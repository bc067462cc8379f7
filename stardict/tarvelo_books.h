#pragma once
// Tarvelo's dictionary as two StarDict books, Turkish→Bulgarian and Bulgarian→Turkish:
// every headword with its translation and the example phrases of its document; the
// spellings the search box reads as a headword (kağıt for kâğıt) and the forms of each
// headword (kitabı, kitaplar; книгата) lead to it as synonyms. The data's licence and
// credits make the description.

#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "stardict/stardict_book.h"

namespace tarvelo::stardict {

// The files' name without extension: "tarvelo-tr-bg", "tarvelo-bg-tr".
std::string BookBasename(Direction d);

Book TarveloBook(const DictionaryStore& store, Direction d);

}  // namespace tarvelo::stardict
