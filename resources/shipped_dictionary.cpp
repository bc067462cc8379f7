/*
 * Opens the embedded resources into a DictionaryStore on the first call and returns that same
 * store on every later call.
 */
#include "dictionary/dictionary_store.h"

namespace tarvelo {

const DictionaryStore& ShippedDictionary() {
  static const DictionaryStore store = [] {
    DictionaryStore s;
    s.Open(EmbeddedResources());
    return s;
  }();
  return store;
}

}  // namespace tarvelo
