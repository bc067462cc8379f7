#pragma once
// What a typed text may have meant when it is not exactly a headword: the headwords of a
// direction's list, best first, each with how it was found.
//
//   case      the text folded by the language's own rules (KİTAP → kitap, Книга → книга)
//   letters   Turkish letters typed without their marks or with the wrong ones (kiz → kız)
//   form      an inflected form (kitabı → kitap, gidiyorum → gitmek, децата → дете)
//   typo      one or two edits away (ktap → kitap), the more common word first
//   latin     Bulgarian written in Latin letters (hlyab → хляб, kniga → книга)
//   other language
//             a word of the other language: its translations, and the headwords whose
//             translation holds it (книга in the Turkish list → kitap)
//
// An exact headword comes first ("exact"); no suggestion is ever put before it. The text
// is UTF-8, as a widget, the clipboard or a terminal gives it: its script decides whether it
// is read in the list's own language or in the other one. The engine keeps no state
// between calls but the indexes it builds on first use, under a lock of its own, so
// Suggest may run on any thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/resources.h"

namespace tarvelo::suggest {

enum class Kind { Exact, Case, Letters, Form, Typo, OtherLanguage, Latin };
// "exact", "case", "letters", "form", "typo", "other language", "latin".
std::string_view KindName(Kind kind);

// A reading sure enough to show its entry at once: the text is the headword but for its
// letters' case or marks, one of its forms, or Bulgarian in Latin letters. A typo guess
// and a word of the other language stay suggestions.
bool IsConfidentReading(Kind kind);

struct Suggestion {
  std::size_t index = 0;  // in the direction's headword list
  Kind kind = Kind::Exact;
  std::string analysis;  // for a form, when known: "present, ben" (the list's code page)
};

struct SuggestResult {
  enum class Status {
    Ok,       // the text was read; `suggestions` may still be empty
    Empty,    // nothing but spaces and punctuation
    TooLong,  // longer than kMaxLength characters: no headword is near it
    InvalidUtf8,
    ForeignLetters,  // characters that neither Windows-1254 nor Windows-1251 holds
  };
  Status status = Status::Ok;
  std::vector<Suggestion> suggestions;
};

class SuggestionEngine {
 public:
  // A text of more characters than this is not read.
  static constexpr std::size_t kMaxLength = 64;

  // Builds the indexes over the store's two lists, each on its first use (so that a look-up
  // in one language builds one list); the store must outlive the engine.
  // The frequency lists are "form count" lines, most frequent first (UTF-8); either may be
  // empty, and then the list's headwords keep their dictionary order among equals.
  SuggestionEngine(const DictionaryStore& store, std::string_view turkish_frequencies,
                   std::string_view bulgarian_frequencies);
  // The same with the frequency lists of `resources` ("FREQ"/"TR", "FREQ"/"BG"), where present.
  SuggestionEngine(const DictionaryStore& store, const ResourceSet& resources);
  ~SuggestionEngine();

  // Without `with_typos`, no headword is looked for a letter or two away (a check that
  // reads many words and wants only the other ways).
  SuggestResult Suggest(Direction d, std::string_view utf8, std::size_t limit = 10, bool with_typos = true) const;

  // Builds every index now rather than on its first use (for a program that builds the
  // engine off its window's thread and looks up at once afterwards).
  void Prepare() const;

  // For a text that is a headword (the search box shows it found): the other headwords the
  // same letters may be, with Turkish letters restored, other marks or a circumflex
  // (sik: sık, şık; ilik: ılık; kar: kâr); nothing for the headword itself in other capitals.
  SuggestResult OtherSpellings(Direction d, std::string_view utf8, std::size_t limit = 10) const;

 private:
  struct List;
  struct Candidate;
  static std::unique_ptr<List> BuildList(const DictionaryStore& store, Direction d, std::string_view frequencies);
  void SameLanguage(const List& list, std::string_view text, bool with_typos, std::vector<Candidate>& out) const;
  // The checks and the reading of Suggest; `spellings_only`: OtherSpellings.
  SuggestResult Run(Direction d, std::string_view utf8, std::size_t limit, bool spellings_only, bool with_typos) const;
  void OtherLanguage(Direction d, std::string_view text, std::vector<Candidate>& out) const;

  const List& ListOf(Direction d) const;
  void IndexTranslations() const;

  const DictionaryStore& store_;
  std::string turkish_frequencies_, bulgarian_frequencies_;
  mutable std::once_flag turkish_once_, bulgarian_once_, translations_once_;
  mutable std::unique_ptr<List> turkish_, bulgarian_;
};

}  // namespace tarvelo::suggest
