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

  std::vector<std::string> headwords_;
  std::unordered_map<std::string, std::vector<NounStem>> noun_stems_;       // by skeleton
  std::unordered_map<std::string, std::vector<std::uint32_t>> verb_stems_;  // by skeleton
};

}  // namespace tarvelo::suggest
