#pragma once
// The forms of Bulgarian nouns, adjectives and verbs.
//
// Nouns: the definite form (masculine full and short: градът, града), the plural and its
// definite form, the count form of masculine nouns (два града) and the vocative of the
// nouns of persons that have one (приятелю, майко). Adjectives: masculine, feminine,
// neuter and plural, each with its definite form. Verbs: present, aorist and imperfect in
// six persons, the future (ще + present), the imperative, the past active participle and,
// for transitive verbs, the past passive participle; reflexive verbs with се or си.
//
// All text is Windows-1251.

#include <functional>
#include <string_view>

#include "forms/word_form.h"

namespace tarvelo::forms {

WordForms BulgarianNounForms(std::string_view noun);
struct BulgarianLookups;
WordForms BulgarianAdjectiveForms(std::string_view adjective, const BulgarianLookups& lookups);
// `verb` is the first person singular of the present, with се or си after it for a
// reflexive verb ("смея се").
WordForms BulgarianVerbForms(std::string_view verb);

// Whether a word is a headword of the Bulgarian list.
using IsHeadword = std::function<bool(std::string_view)>;

// What the rules may ask the dictionary: whether a word is a Bulgarian headword (the
// adjective of an adverb, the verb of a participle), and whether a Turkish word is a noun
// (a headword whose document gives its possessive: вежлив is an adjective, архив a noun).
// Either may be empty.
struct BulgarianLookups {
  IsHeadword is_headword;
  std::function<bool(std::string_view turkish)> is_turkish_noun;
};

// Whether a headword is a verb (a Turkish infinitive translates it), an adjective (by its
// ending: -ски, -ен, … or a list of the plain ones) or a noun; phrases, names and adverbs
// (the neuter of an adjective that is a headword too: бързо) get no forms.
WordKind BulgarianKindOf(std::string_view headword, std::string_view translation, const BulgarianLookups& lookups = {});

// The forms of a Bulgarian headword; `translation` is its Turkish translation
// (Windows-1254).
Paradigm BulgarianParadigm(std::string_view headword, std::string_view translation,
                           const BulgarianLookups& lookups = {});

}  // namespace tarvelo::forms
