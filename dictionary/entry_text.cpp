/*
 * Builds the UTF-8 text of one entry from the store: the headword in its direction's code page,
 * the translation with its line breaks made uniform, and, for a Turkish entry with an information
 * document, the phrases found there. ArticleText then joins these into one block.
 */
#include "dictionary/entry_text.h"

#include "dictionary/document_phrases.h"

namespace tarvelo {
namespace {

// CR LF and lone CR become "\n", then trailing breaks are dropped, so "a\r\nb\r\r" gives "a\nb".
std::string Lines(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r') {
      out += '\n';
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else {
      out += utf8[i];
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace

EntryText EntryTextOf(const DictionaryStore& store, Direction d, std::size_t index) {
  EntryText e;
  e.headword = ToUtf8(store.Headword(d, index), HeadwordCodePage(d));
  if (d == Direction::BulgarianToTurkish) {
    e.translation = Lines(ToUtf8(store.ReadBulgarianEntry(index), TranslationCodePage(d)));
    return e;
  }
  const TurkishEntry entry = store.ReadTurkishEntry(index);
  e.translation = Lines(ToUtf8(entry.translation, TranslationCodePage(d)));
  if (entry.has_info) {
    for (const DocumentPhrase& p : DocumentPhrases(entry.info))
      e.phrases.push_back({ToUtf8(p.turkish, CodePage::Windows1254), ToUtf8(p.translation, CodePage::Windows1251)});
  }
  return e;
}

std::string ArticleText(const EntryText& entry) {
  std::string text = entry.translation + '\n';
  // The empty line between translation and phrases appears only when there are phrases.
  if (!entry.phrases.empty()) text += '\n';
  for (const EntryPhrase& p : entry.phrases) {
    text += p.phrase;
    if (!p.translation.empty()) text += " - " + p.translation;
    text += '\n';
  }
  return text;
}

}  // namespace tarvelo
