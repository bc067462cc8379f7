#include "stardict/tarvelo_books.h"

#include <unordered_set>

#include "app/help_texts.h"
#include "dictionary/entry_text.h"
#include "dictionary/folding.h"
#include "forms/headword_forms.h"

namespace tarvelo::stardict {
namespace {

std::string Description(Direction d, std::size_t headwords) {
  std::string text = d == Direction::TurkishToBulgarian ? "Tarvelo's Turkish-Bulgarian dictionary: "
                                                        : "Tarvelo's Bulgarian-Turkish dictionary: ";
  text += std::to_string(headwords) + " headwords";
  text += d == Direction::TurkishToBulgarian
              ? " with their Bulgarian translations and example phrases. A word's forms (kitabı, kitaplar) "
                "and its spelling without a circumflex (kağıt for kâğıt) lead to it as well.\n"
              : " with their Turkish translations. A word's forms (книгата, книги) lead to it as well.\n";
  text +=
      "\nThe dictionary data are licensed under the Creative Commons Attribution-ShareAlike 3.0 Unported "
      "licence (CC BY-SA 3.0), https://creativecommons.org/licenses/by-sa/3.0/\n\nCredits:\n";
  for (const HelpItem& credit : DataCredits()) text += credit.name + ": " + credit.text + '\n';
  return text;
}

// The word as StarDict readers compare it: without case, the way Unicode folds it (sdcv
// folds with g_utf8_casefold, which reads Turkish I as the capital of i, not of ı).
std::string ReaderKey(Direction d, std::string_view word) {
  std::string key = LowerCase(d, word);
  if (d == Direction::TurkishToBulgarian) {
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (word[k] == 'I') key[k] = 'i';
    }
  }
  return key;
}

}  // namespace

std::string BookBasename(Direction d) {
  return "tarvelo-" + std::string(DirectionTag(d)) + '-' + std::string(DirectionTag(OtherDirection(d)));
}

Book TarveloBook(const DictionaryStore& store, Direction d) {
  const CodePage page = HeadwordCodePage(d);
  const HeadwordList& headwords = store.Headwords(d);
  Book book;
  book.name = d == Direction::TurkishToBulgarian ? "Tarvelo Türkçe-Български" : "Tarvelo Български-Türkçe";
  book.description = Description(d, headwords.size());
  // A synonym that a reader cannot tell from a headword would hide it: sdcv shows a
  // synonym's article instead of the headword's (kar, "snow", under kâr's plain spelling;
  // Kanada under kanada, the dative of kanat), so such synonyms are left out.
  std::unordered_set<std::string> taken;
  for (std::string_view headword : headwords) taken.insert(ReaderKey(d, headword));
  for (std::size_t i = 0; i < headwords.size(); ++i) {
    const EntryText entry = EntryTextOf(store, d, i);
    book.articles.push_back({entry.headword, ArticleText(entry)});
    const auto lead_here = [&](std::string_view word) {
      if (!taken.contains(ReaderKey(d, word))) book.synonyms.push_back({ToUtf8(word, page), i});
    };
    lead_here(PlainLetters(d, headwords[i]));
    for (const forms::WordForm& form : forms::HeadwordParadigm(store, d, i).forms) {
      lead_here(form.text);
      lead_here(PlainLetters(d, form.text));
    }
  }
  return book;
}

}  // namespace tarvelo::stardict
