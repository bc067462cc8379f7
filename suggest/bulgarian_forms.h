#pragma once
// Bulgarian inflected forms traced back to their headwords by taking endings off and
// putting the headword's ending back: the definite article (градът, книгата, селото,
// жените), plurals (градове, книги, пътища, имена, момчета), adjectives (хубава, добра),
// the present tense of verbs (обичаш → обичам, пише → пиша) and a few irregular plurals
// (деца → дете). The fleeting vowel and я/е come back where the headword has them
// (вятърът, ветрове → вятър; бели → бял; петли → петел).
//
// All text is folded Windows-1251 (suggest::FoldCyrillic).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "suggest/form_reading.h"

namespace tarvelo::suggest {

class BulgarianForms {
 public:
  // The folded headwords of the Bulgarian list, in list order, and which of them are verbs
  // (only a verb is read through a verb ending, only a noun or adjective through the others).
  BulgarianForms(const std::vector<std::string>& folded_headwords, std::vector<bool> verbs);

  // Every reading of a folded word as an inflected form, at most one per headword (its
  // likeliest). A word that is itself a headword is not read as a form of that headword.
  std::vector<FormReading> Read(std::string_view folded) const;

 private:
  void Check(std::string_view candidate, std::string_view word, const std::string& analysis, int weight, bool verb,
             std::vector<FormReading>& out) const;
  std::vector<bool> verbs_;
  std::unordered_map<std::string, std::vector<std::uint32_t>> headwords_;
};

}  // namespace tarvelo::suggest
