#pragma once
// Turkish inflected forms traced back to their headwords: nouns and adjectives with the
// plural, possessive, case and copula endings (buffer letters, softening and the dropped
// vowel undone: kitabı → kitap, ağzı → ağız, gözlerin → göz, okula → okul), and verbs in
// every form the conjugator makes of them (gidiyorum, geldi, yapmıyor → gitmek, gelmek,
// yapmak). A reading is only given when generating the headword's form again gives the
// word back; the words are compared without the marks of the letters, so "gozlerin" is
// read too, with `same_letters` false.
//
// All text is folded Windows-1254 (suggest::FoldTurkish).

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "suggest/form_reading.h"

namespace tarvelo::suggest {

class TurkishForms {
 public:
  // The folded headwords of the Turkish list, in list order.
  explicit TurkishForms(std::vector<std::string> folded_headwords);

  // Every reading of a folded word as an inflected form, at most one per headword (its
  // likeliest). A word that is itself a headword is not read as a form of that headword.
  std::vector<FormReading> Read(std::string_view folded) const;

 private:
  enum class StemShape : std::uint8_t { Plain, Softened, VowelDropped, Doubled, Buffered, CompoundPlural };
  struct NounStem {
    std::uint32_t headword;
    StemShape shape;
    std::string stem;  // with its letters' marks
  };
  static int ShapeWeight(StemShape shape);
  void ReadNoun(const NounStem& stem, std::string_view folded, std::string_view skeleton,
                std::vector<FormReading>& out) const;
  void ReadVerb(std::uint32_t verb, std::string_view folded, std::string_view skeleton,
                std::vector<FormReading>& out) const;
  // Every form the conjugator makes of a verb, in the order of its tenses, options and
  // persons. Typing a verb's form letter by letter reads the same verbs on every key, so
  // the forms of the verbs read last are kept (safe to call from any thread).
  struct VerbForm {
    std::string form;
    std::uint8_t tense, options, person;
  };
  using VerbForms = std::vector<VerbForm>;
  std::shared_ptr<const VerbForms> FormsOf(std::uint32_t verb) const;

  std::vector<std::string> headwords_;
  std::unordered_map<std::string, std::vector<NounStem>> noun_stems_;       // by skeleton
  std::unordered_map<std::string, std::vector<std::uint32_t>> verb_stems_;  // by skeleton
  static constexpr std::size_t kKeptVerbs = 32;
  mutable std::mutex kept_mutex_;
  mutable std::unordered_map<std::uint32_t, std::shared_ptr<const VerbForms>> kept_;
};

}  // namespace tarvelo::suggest
