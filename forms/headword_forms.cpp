/*
 * Builds the forms of a dictionary headword. A Turkish headword is declined using its entry's
 * info. A Bulgarian one gets lookups that query the store's own lists. FindExactHeadword backs
 * both lookups by scanning forward from the first match.
 */
#include "forms/headword_forms.h"

#include "dictionary/folding.h"
#include "forms/bulgarian_paradigms.h"
#include "forms/turkish_declension.h"

namespace tarvelo::forms {

Paradigm HeadwordParadigm(const DictionaryStore& store, Direction d, std::size_t index) {
  const std::string_view headword = store.Headword(d, index);
  if (d == Direction::TurkishToBulgarian) {
    const TurkishEntry entry = store.ReadTurkishEntry(index);
    // An entry without info passes an empty document, so the declension falls back to its rules.
    return TurkishParadigm(headword, entry.has_info ? entry.info : std::string_view{});
  }
  BulgarianLookups lookups;
  lookups.is_headword = [&store](std::string_view word) {
    return FindExactHeadword(store, Direction::BulgarianToTurkish, word).has_value();
  };
  lookups.is_turkish_noun = [&store](std::string_view word) {
    const auto i = FindExactHeadword(store, Direction::TurkishToBulgarian, word);
    // A Turkish word counts as a noun only if it is an exact headword whose info yields a
    // possessive line.
    if (!i) return false;
    const TurkishEntry entry = store.ReadTurkishEntry(*i);
    return entry.has_info && PossessiveOfDocument(entry.info).has_value();
  };
  return BulgarianParadigm(headword, store.ReadBulgarianEntry(index), lookups);
}

std::optional<std::size_t> FindExactHeadword(const DictionaryStore& store, Direction d, std::string_view word) {
  // An empty word would prefix-match every headword, so it finds nothing.
  if (word.empty()) return std::nullopt;
  const std::optional<std::size_t> first = store.FindHeadword(d, word, 0);
  if (!first) return std::nullopt;
  const HeadwordList& list = store.Headwords(d);
  // The headwords that start with `word` follow the first one found.
  for (std::size_t i = *first; i < list.size() && CompareText(d, list[i].substr(0, word.size()), word) == 0; ++i) {
    // Within the run of prefix matches, only a byte-for-byte equal headword is returned.
    if (list[i] == word) return i;
  }
  return std::nullopt;
}

}  // namespace tarvelo::forms
