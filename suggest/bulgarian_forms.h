#pragma once
// Bulgarian inflected forms traced back to their headwords by taking endings off and
// putting the headword's ending back: the definite article (градът, книгата, селото,
// жените), plurals (градове, книги, пътища, имена, момчета, упражнения), adjectives
// (хубава, добра, българска), verbs in the present, the aorist and the imperfect and their
// past participle (обичаш → обичам, пише, писах, писал → пиша, четох → чета), the forms
// of съм (е, са, бях) and a few irregular plurals (деца → дете). The fleeting vowel and
// я/е come back where the headword has them (вятърът, ветрове → вятър; бели → бял;
// петли → петел; бойци → боец).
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
  // The folded headwords of the Bulgarian list, in list order, which of them are verbs (only
  // a verb is read through a verb ending, only a noun or adjective through the others) and
  // which are known to be adjectives (they take no article of a masculine noun: красива is
  // feminine, not "the" красив).
  BulgarianForms(const std::vector<std::string>& folded_headwords, std::vector<bool> verbs,
                 std::vector<bool> adjectives = {});

  // Every reading of a folded word as an inflected form, at most one per headword (its
  // likeliest). A word that is itself a headword is not read as a form of that headword.
  std::vector<FormReading> Read(std::string_view folded) const;

 private:
  void Check(std::string_view candidate, std::string_view word, const std::string& analysis, int weight, bool verb,
             int reads, std::vector<FormReading>& out) const;
  std::vector<bool> verbs_, adjectives_;
  std::unordered_map<std::string, std::vector<std::uint32_t>> headwords_;
};

}  // namespace tarvelo::suggest
