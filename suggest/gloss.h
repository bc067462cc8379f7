#pragma once
// A whole text read word by word: each word of a Turkish or Bulgarian text with the
// headword the suggestion engine reads it as, how it was read and the headword's
// translation. Words that stand together as a multi-word headword (her şey, радвам се) are
// read as that headword, the longest first; numbers are spelled out by the number speller.
//
// The text is UTF-8 and so is every field of the result.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "suggest/suggestion_engine.h"

namespace tarvelo::suggest {

// The words of a text: runs of letters and digits. In Turkish an apostrophe between two
// letters or digits stays in the word (İstanbul'da, 1990'da); in Bulgarian a hyphen does
// (по-добре, някой-друг). Everything else separates words. The text must be valid UTF-8.
std::vector<std::string_view> SplitWords(Direction d, std::string_view utf8);

// The direction a text is read in when its script decides: Turkish for a text whose
// letters are mostly Latin, Bulgarian for one whose letters are mostly Cyrillic; none for
// a text without letters of either (digits, punctuation). Valid UTF-8 only.
std::optional<Direction> DirectionOfScript(std::string_view utf8);

struct GlossLine {
  std::string word;         // as it stands in the text (several words for a multi-word headword)
  std::string headword;     // empty when nothing fits; for a number, its words in the text's language
  std::string how;          // "exact", "case", "letters", "form: ANALYSIS", "typo", "number", or empty
  std::string translation;  // the entry's lines joined by spaces; for a number, its words in the other language
  // Where the word stands in the text: the byte offset of its first letter and the bytes up
  // to its last letter (over the spaces between the words of a multi-word headword).
  std::size_t offset = 0;
  std::size_t length = 0;
  // For a headword's line: its place in the direction's list, the way it was read and, for
  // a form, the reading (UTF-8). kNoEntry for a number and for a word nothing fits.
  static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);
  std::size_t entry = kNoEntry;
  Kind kind = Kind::Exact;
  std::string analysis;
};

// "word<TAB>headword<TAB>how<TAB>translation".
std::string FormatGlossLine(const GlossLine& line);

struct GlossResult {
  bool valid = true;  // false: the text is not UTF-8, and `error_at` is the offset of the fault
  std::size_t error_at = 0;
  std::vector<GlossLine> lines;
  bool stopped = false;  // the progress callback asked to stop: `lines` reads the text only so far
};

// The words of a glossed text that nothing was read for, each once, in the order they
// first stand in the text, in small letters by the language's rules and in the headword
// code page of `d` (as the word book keeps a headword). A word with letters that code page
// lacks is left out: it could not be kept.
std::vector<std::string> UnreadWords(Direction d, const GlossResult& result);

class Glosser {
 public:
  // Multi-word headwords are at most this many words long.
  static constexpr std::size_t kMaxWords = 4;

  // The store and the engine must outlive the glosser.
  Glosser(const DictionaryStore& store, const SuggestionEngine& engine);

  // Told the bytes of the text read so far, every kProgressWords words and once at the
  // end; returning false stops the reading there.
  using Progress = std::function<bool(std::size_t bytes_read)>;
  static constexpr std::size_t kProgressWords = 512;

  GlossResult Gloss(Direction d, std::string_view utf8, const Progress& progress = {}) const;

 private:
  struct Reading {
    std::size_t index = 0;
    Kind kind = Kind::Exact;
    std::string analysis;  // UTF-8
  };
  bool Read(Direction d, std::string_view text, bool single_word, Reading& reading) const;
  GlossLine Line(Direction d, std::string_view text, const Reading& reading) const;
  static GlossLine Number(Direction d, std::string_view word);
  // The most words of a multi-word headword that starts with a given (folded) first word.
  std::size_t LongestStartingWith(Direction d, std::string_view word) const;

  const DictionaryStore& store_;
  const SuggestionEngine& engine_;
  std::unordered_map<std::string, std::size_t> turkish_starts_, bulgarian_starts_;
};

}  // namespace tarvelo::suggest
