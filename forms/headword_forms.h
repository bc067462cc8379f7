#pragma once
// The forms of a headword of the dictionary, in its own code page: Turkish nouns and
// adjectives declined (their documents give the possessive), Bulgarian nouns, adjectives
// and verbs (a verb is a headword translated by a Turkish infinitive).

#include <cstddef>
#include <optional>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "forms/word_form.h"

namespace tarvelo::forms {

// The forms of headword `index` of the list of direction `d`.
Paradigm HeadwordParadigm(const DictionaryStore& store, Direction d, std::size_t index);

// The index of the first headword written exactly as `word`, if any.
std::optional<std::size_t> FindExactHeadword(const DictionaryStore& store, Direction d, std::string_view word);

}  // namespace tarvelo::forms
