#pragma once
// What the conjugator takes for the verb of a typed infinitive.
//
//   * In a phrase the last word is the verb and the words before it stay as typed: every
//     rule (the aorist vowel, softening, ye/de, the irregular verbs) looks at the last word
//     alone (yola çıkmak → yola çıkar, geri gitmek → geri gidiyorum, yemek yemek → yemek
//     yiyeceğim).
//   * A negative infinitive (unutmamak) is conjugated as the negative of its verb
//     (unutmuyorum); its negative does not exist.
//   * A few headwords end in -mak/-mek but are nouns (parmak, ırmak): they are no verbs.
//   * A verb written as one word whose last part is a one-syllable verb takes that verb's
//     aorist (vazgeçmek → vazgeçer like geçer, alıkoymak → alıkoyar like koyar).
//
// Text is lower-cased Windows-1254.

#include <string>
#include <string_view>

#include "conjugator/options.h"
#include "conjugator/sheet_filling.h"

namespace tarvelo::conjugator {

struct VerbPhrase {
  std::string_view before;  // the words before the verb with the space after them, or empty
  std::string_view verb;    // the last word: the infinitive that is conjugated
};
VerbPhrase SplitVerbPhrase(std::string_view infinitive);

// Whether a one-word infinitive is the negative of a verb: -mamak/-memek after a stem
// with a vowel whose harmony the "ma"/"me" follows (unutmamak, yememek; not "mamak").
bool IsNegativeInfinitive(std::string_view verb);
// The verb a negative infinitive denies: unutmamak → unutmak.
std::string PositiveOf(std::string_view negative_infinitive);

// Whether a one-word infinitive is a noun or an adjective that only looks like a verb
// (parmak "finger", ırmak "river", damak "palate").
bool IsNotAVerb(std::string_view verb);

// The one-syllable verb a compound stem is built on (vazgeç → geç, alıkoy → koy,
// varsay → say), or the stem itself.
std::string_view AoristBase(std::string_view stem);

// Whether the options ask for a form the verb of `infinitive` does not have: the negative
// of a negative infinitive.
bool AsksNegativeOfNegative(std::string_view infinitive, const ConjugationOptions& options);

// The forms of a tense for a typed infinitive: `word` spells the last word (with the
// negative made part of the verb for a negative infinitive), and the words before it are
// put in front of the stem of every line that has a form, and of a changed heading.
TenseForms SpellPhrase(TenseForms (*word)(std::string_view, const ConjugationOptions&), std::string_view infinitive,
                       const ConjugationOptions& options);

}  // namespace tarvelo::conjugator
