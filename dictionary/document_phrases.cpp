/*
 * Collects the phrase lines of an RTF document from its plain text. The text is cut at line feeds
 * and vertical tabs. Each line that starts with "#" loses the mark and any spaces after it, then
 * splits at its first " - " into a Windows-1254 phrase and a Windows-1251 translation.
 */
#include "dictionary/document_phrases.h"

#include "platform/rtf/rtf_document.h"

namespace tarvelo {

std::vector<DocumentPhrase> DocumentPhrases(std::string_view rtf) {
  constexpr std::u32string_view kMark = U"#";
  constexpr std::u32string_view kDash = U" - ";
  std::vector<DocumentPhrase> phrases;
  if (rtf.empty()) return phrases;
  const std::u32string text = rtf::Document::Parse(rtf).PlainText();
  std::u32string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(U"\n\v");
    std::u32string_view line = rest.substr(0, end);
    rest = end == std::u32string_view::npos ? std::u32string_view{} : rest.substr(end + 1);
    if (!line.starts_with(kMark)) continue;
    line.remove_prefix(kMark.size());
    while (!line.empty() && line.front() == U' ') line.remove_prefix(1);
    if (line.empty()) continue;
    // For "#  su - вода" the phrase is "su" and the translation "вода"; with no dash, npos keeps
    // the whole line as the phrase.
    const std::size_t dash = line.find(kDash);
    DocumentPhrase p;
    p.turkish = rtf::Encode(line.substr(0, dash), CodePage::Windows1254);
    if (dash != std::u32string_view::npos)
      p.translation = rtf::Encode(line.substr(dash + kDash.size()), CodePage::Windows1251);
    phrases.push_back(std::move(p));
  }
  return phrases;
}

}  // namespace tarvelo
