#pragma once
// A StarDict 2.4.2 dictionary ("book"): its .ifo, .idx, .dict.dz and .syn files, which
// GoldenDict, sdcv, KOReader and the other StarDict readers open. Articles are plain
// UTF-8 text (sametypesequence=m); synonyms are further words that lead to an article.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::stardict {

// The longest word the format takes, in bytes.
inline constexpr std::size_t kMaxWordBytes = 255;

struct Article {
  std::string word;  // UTF-8
  std::string text;  // UTF-8, lines ended by '\n'
};

struct Synonym {
  std::string word;     // UTF-8
  std::size_t article;  // index into Book::articles
};

struct Book {
  std::string name;         // the book's title in a reader's list
  std::string description;  // lines ended by '\n'
  std::string website;
  std::vector<Article> articles;
  std::vector<Synonym> synonyms;
};

struct BookFiles {
  std::string ifo, idx, dict_dz, syn;  // syn is empty when the book has no synonyms
};

// StarDict's order of words: ASCII letters compared without case, then byte by byte.
int CompareWords(std::string_view a, std::string_view b);

// The files of `book`. Articles keep their order among equal words. A word is trimmed of
// spaces; an article whose word is then empty or longer than kMaxWordBytes is left out, and
// so is a synonym that is, that names no article or repeats its article's word or another
// synonym of the same article.
BookFiles WriteBook(const Book& book);

// Writes the files as DIR/BASENAME.ifo, .idx, .dict.dz and (when there are synonyms) .syn,
// each through a temporary file renamed into place; throws std::runtime_error naming the
// file that could not be written.
void SaveBook(const BookFiles& files, const std::filesystem::path& dir, std::string_view basename);

}  // namespace tarvelo::stardict
