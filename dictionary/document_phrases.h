#pragma once
// The example phrases of a Turkish headword's information document: the lines that begin
// with the red "#" mark ("#el kitabı - наръчник"), each a Turkish phrase and its
// Bulgarian translation. tarvelo-cli and the StarDict export put them after the
// translation.

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct DocumentPhrase {
  std::string turkish;      // Windows-1254
  std::string translation;  // Windows-1251
  friend bool operator==(const DocumentPhrase&, const DocumentPhrase&) = default;
};

// The phrases of an RTF document in the order it gives them; a phrase line without the
// " - " between the phrase and its translation keeps its whole text as the phrase.
std::vector<DocumentPhrase> DocumentPhrases(std::string_view rtf);

}  // namespace tarvelo
