#pragma once
// What a learner keeps between sessions: the history of the entries looked at and the
// word book of starred entries. Both are lists, newest first, of entries of either
// direction, at most kMaxEntries long, and each change is on the disk when the call
// returns. Text is held 8-bit like the dictionary's: a Turkish headword in Windows-1254
// with its Bulgarian translation in Windows-1251, and the other way round; the files
// hold UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/codepage.h"

namespace tarvelo::learning {

inline constexpr std::size_t kMaxEntries = 1000;

// "tr" for Turkish→Bulgarian, "bg" for Bulgarian→Turkish, and back.
std::string_view DirectionTag(Direction d);
bool DirectionFromTag(std::string_view tag, Direction& d);

// The code page of a direction's headwords and of its translations.
CodePage HeadwordCodePage(Direction d);
CodePage TranslationCodePage(Direction d);

struct HistoryEntry {
  Direction direction = Direction::TurkishToBulgarian;
  std::string headword;     // 8-bit
  std::int64_t seen_at = 0;  // seconds since 1970
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

struct WordBookEntry {
  Direction direction = Direction::TurkishToBulgarian;
  std::string headword;     // 8-bit, the direction's headword code page
  std::string translation;  // 8-bit, the direction's translation code page; '\n' between lines
  friend bool operator==(const WordBookEntry&, const WordBookEntry&) = default;
};

// A list kept in one file. Open reads it (a damaged file is moved aside and the list
// starts empty; Message() says so); every change writes the whole file again.
template <typename Entry>
class LearnerList {
 public:
  explicit LearnerList(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // Why the file was set aside when it was opened, or why the last change could not be
  // written (the list in memory keeps the change); empty when all is well.
  const std::string& Message() const { return message_; }

  void Open();
  bool Clear() {
    entries_.clear();
    return Save();
  }

 protected:
  bool Save();
  // Puts `entry` first, dropping an older one of the same direction and headword and
  // whatever falls past kMaxEntries.
  void PutFirst(Entry entry);
  std::ptrdiff_t IndexOf(Direction d, std::string_view headword) const;

  std::string path_;
  std::vector<Entry> entries_;
  std::string message_;
};

class History : public LearnerList<HistoryEntry> {
 public:
  using LearnerList::LearnerList;
  // The entry moves to the top when it is there already.
  bool Add(Direction d, std::string_view headword, std::int64_t seen_at);
};

class WordBook : public LearnerList<WordBookEntry> {
 public:
  using LearnerList::LearnerList;
  bool Contains(Direction d, std::string_view headword) const { return IndexOf(d, headword) >= 0; }
  bool Add(Direction d, std::string_view headword, std::string_view translation);
  bool Remove(Direction d, std::string_view headword);
  // Adds the entry when it is missing, removes it when it is there; returns whether it
  // is in the word book afterwards.
  bool Toggle(Direction d, std::string_view headword, std::string_view translation);

  // UTF-8 TSV for flash-card programs and spreadsheets: front (headword), back
  // (translation, its lines kept), tag (direction: tr-bg or bg-tr), one card a record.
  // A field holding a tab, a quote or a line break is quoted with '"', quotes doubled.
  std::string ExportTsv() const;
};

// The files in DataFolder(): "history.tsv" and "wordbook.tsv".
std::string HistoryPath();
std::string WordBookPath();

}  // namespace tarvelo::learning
