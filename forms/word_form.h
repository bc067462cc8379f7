#pragma once
// One form of a headword: a fixed English label that scripts can rely on ("plural",
// "possessive 1sg", "present 3pl", "masculine definite short") and the word as written in
// its language's code page (Turkish Windows-1254, Bulgarian Windows-1251).

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::forms {

struct WordForm {
  std::string label;
  std::string text;
  friend bool operator==(const WordForm&, const WordForm&) = default;
};

using WordForms = std::vector<WordForm>;

// The forms of one headword and what kind of word it was taken for.
enum class WordKind { None, Noun, ProperName, Adjective, Verb };

struct Paradigm {
  WordKind kind = WordKind::None;  // None: an invariable word (a particle, an adverb, a phrase)
  WordForms forms;
};

}  // namespace tarvelo::forms
