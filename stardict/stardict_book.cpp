/*
 * Builds the StarDict files of a Book and saves them. WriteBook trims and filters the words, sorts
 * the kept articles with CompareWords, appends their texts to one buffer whose offsets and lengths
 * go into .idx, and compresses that buffer with Dictzip. Synonyms are mapped through the sorted
 * positions, then sorted, deduplicated and written to .syn. The .ifo counts come from the filtered
 * data. SaveBook writes each file through a temporary file.
 */
#include "stardict/stardict_book.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "stardict/dictzip.h"

namespace tarvelo::stardict {
namespace {

void PutBig32(std::string& out, std::size_t value) {
  // The value is written big-endian as four bytes, so 0x01020304 appends bytes 01 02 03 04;
  // anything wider would be cut, so it throws instead.
  if (value > 0xFFFFFFFFu) throw std::length_error("stardict: an offset past 4 GiB");
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::string Trimmed(std::string_view word) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!word.empty() && space(word.front())) word.remove_prefix(1);
  while (!word.empty() && space(word.back())) word.remove_suffix(1);
  return std::string(word);
}

bool Takes(std::string_view word) {
  // A NUL would end the word early, since .idx and .syn close each word with '\0'.
  return !word.empty() && word.size() <= kMaxWordBytes && word.find('\0') == std::string_view::npos;
}

// An .ifo value is one line: line breaks become <br>, as readers show them.
std::string IfoValue(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "<br>";
    } else if (c != '\r') {
      out += c;
    }
  }
  while (out.ends_with("<br>")) out.resize(out.size() - 4);
  return out;
}

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
  // Only ASCII A–Z are folded; UTF-8 bytes of 0x80 and above compare as they are.
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = lower(static_cast<unsigned char>(a[i])), y = lower(static_cast<unsigned char>(b[i]));
    if (x != y) return x - y;
  }
  // When one word is a prefix of the other, the shorter word sorts first. Words equal without case
  // fall to a raw byte comparison, so "Apple" sorts before "apple".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int bytes = a.compare(b);
  return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
}

BookFiles WriteBook(const Book& book) {
  // The articles in StarDict's order; `position[i]` is where article i went.
  std::vector<std::string> words(book.articles.size());
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < book.articles.size(); ++i) {
    words[i] = Trimmed(book.articles[i].word);
    if (Takes(words[i])) order.push_back(i);
  }
  // A stable sort keeps articles with equal words in their input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return CompareWords(words[a], words[b]) < 0; });
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> position(book.articles.size(), kNone);
  // position maps an input index to its sorted index, which is what .syn stores; dropped articles
  // keep kNone.
  for (std::size_t k = 0; k < order.size(); ++k) position[order[k]] = k;

  BookFiles files;
  std::string dict;
  for (std::size_t i : order) {
    const std::string& text = book.articles[i].text;
    files.idx += words[i];
    files.idx += '\0';
    // The offset is the buffer's size before this text is appended, which is where the text starts
    // in the uncompressed .dict.
    PutBig32(files.idx, dict.size());
    PutBig32(files.idx, text.size());
    dict += text;
  }
  files.dict_dz = Dictzip(dict);

  std::vector<std::pair<std::string, std::size_t>> synonyms;  // word, position of its article
  for (const Synonym& s : book.synonyms) {
    // A synonym is dropped when its index is out of range or its article was left out.
    if (s.article >= position.size() || position[s.article] == kNone) continue;
    std::string word = Trimmed(s.word);
    if (!Takes(word) || word == words[s.article]) continue;
    synonyms.emplace_back(std::move(word), position[s.article]);
  }
  std::sort(synonyms.begin(), synonyms.end(), [](const auto& a, const auto& b) {
    const int c = CompareWords(a.first, b.first);
    // Ties on the word are broken by position, so exact duplicates end up adjacent. std::unique
    // then removes them, while the same word for different articles stays.
    return c != 0 ? c < 0 : a.second < b.second;
  });
  synonyms.erase(std::unique(synonyms.begin(), synonyms.end()), synonyms.end());
  for (const auto& [word, at] : synonyms) {
    files.syn += word;
    files.syn += '\0';
    PutBig32(files.syn, at);
  }

  files.ifo = "StarDict's dict ifo file\nversion=2.4.2\n";
  files.ifo += "bookname=" + IfoValue(book.name) + '\n';
  // wordcount counts only the kept articles, not book.articles.
  files.ifo += "wordcount=" + std::to_string(order.size()) + '\n';
  if (!synonyms.empty()) files.ifo += "synwordcount=" + std::to_string(synonyms.size()) + '\n';
  files.ifo += "idxfilesize=" + std::to_string(files.idx.size()) + '\n';
  if (!book.website.empty()) files.ifo += "website=" + IfoValue(book.website) + '\n';
  if (!book.description.empty()) files.ifo += "description=" + IfoValue(book.description) + '\n';
  files.ifo += "sametypesequence=m\n";
  return files;
}

void SaveBook(const BookFiles& files, const std::filesystem::path& dir, std::string_view basename) {
  const auto save = [&](std::string_view extension, const std::string& bytes) {
    const std::filesystem::path path = dir / (std::string(basename) + std::string(extension));
    const std::filesystem::path temporary = path.string() + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // errno is saved before fclose, which could change it; if fopen failed, this is fopen's error.
    int error = errno;
    if (f && std::fclose(f) != 0 && ok) {
      ok = false;
      error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
      ok = false;
      error = errno;
    }
    if (!ok) {
      // The temporary file goes on any failure. A failed rename leaves the previous file in place.
      std::remove(temporary.c_str());
      throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(error));
    }
  };
  save(".idx", files.idx);
  save(".dict.dz", files.dict_dz);
  std::error_code ignored;
  if (files.syn.empty()) {
    // An old .syn from an earlier save would otherwise stay next to the new files; a failed
    // removal is ignored.
    std::filesystem::remove(dir / (std::string(basename) + ".syn"), ignored);
  } else {
    save(".syn", files.syn);
  }
  // The .ifo last: a reader finds the book only once all of it is there.
  save(".ifo", files.ifo);
}

}  // namespace tarvelo::stardict
