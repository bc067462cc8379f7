#pragma once
// What a learner keeps between sessions: the history of the entries looked at and the
// word book of starred entries. Both are lists, newest first, of entries of either
// direction; the history keeps its newest kMaxHistoryEntries, the word book every entry.
// Text is held 8-bit like the dictionary's: a Turkish headword in Windows-1254 with its
// Bulgarian translation in Windows-1251, and the other way round; the files hold UTF-8.
//
// Several programs may change one file (the window, the command line): each change is
// made, under the file's lock, to what the file holds at that moment, never by writing a
// list read earlier over it. A change is on the disk when the call returns, or, for a list
// that writes later (the window's), when its write has run.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/codepage.h"

namespace tarvelo::learning {

inline constexpr std::size_t kMaxHistoryEntries = 1000;

// The direction's tag and code pages, as everywhere (dictionary/direction.h).
using tarvelo::DirectionFromTag;
using tarvelo::DirectionTag;
using tarvelo::HeadwordCodePage;
using tarvelo::TranslationCodePage;

struct HistoryEntry {
  Direction direction = Direction::TurkishToBulgarian;
  std::string headword;      // 8-bit
  std::int64_t seen_at = 0;  // seconds since 1970
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

struct WordBookEntry {
  Direction direction = Direction::TurkishToBulgarian;
  std::string headword;     // 8-bit, the direction's headword code page
  std::string translation;  // 8-bit, the direction's translation code page; '\n' between lines
  friend bool operator==(const WordBookEntry&, const WordBookEntry&) = default;
};

// What writing one change found.
template <typename Entry>
struct ListWrite {
  bool ok = false;
  std::vector<Entry> entries;  // the file's list with the change, when ok
  std::string message;         // why it was not written, or a damaged file set aside on the way
};

// A list kept in one file.
template <typename Entry>
class LearnerList {
 public:
  // A change, made to the list the file holds when it is written.
  using Change = std::function<void(std::vector<Entry>&)>;
  // The write of one change: takes the lock, reads the file, changes, writes, lets go.
  using Write = std::function<ListWrite<Entry>()>;

  LearnerList(std::string path, std::size_t limit) : path_(std::move(path)), limit_(limit) {}

  const std::string& Path() const { return path_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // Why the file was set aside or cannot be read, or why the last change could not be
  // written (the list in memory keeps the change); empty when all is well.
  const std::string& Message() const { return message_; }

  // Reads the file, and removes what writers killed while writing left beside it. False
  // when the file is there but cannot be read, or its folder is not the user's own: the
  // list is then empty, Message() says why, and no change is saved to that file while it
  // stays so. A damaged file is moved aside (Message() says so) and the list starts empty.
  bool Open();
  bool Clear();

  // From now on each change is applied to the list in memory at once and its write is
  // handed to `post`, which must run the writes one at a time in the order given (on a
  // thread of its own, say) and hand each result to Settle on this list's thread.
  void WriteLater(std::function<void(Write)> post) { post_ = std::move(post); }
  // Takes back a write's result; once none is outstanding, the list in memory becomes the
  // file's (with what other programs added). Returns whether it was written.
  bool Settle(ListWrite<Entry> written);
  // Whether writes handed to `post` have not come back yet.
  bool Saving() const { return outstanding_ > 0; }

 protected:
  // Applies `change` to the list in memory and to the file.
  bool Apply(Change change);
  std::ptrdiff_t IndexOf(Direction d, std::string_view headword) const;
  // The change that puts `entry` first, dropping an older one of the same direction and
  // headword and whatever falls past the limit.
  Change PutFirst(Entry entry) const;

  std::string path_;
  std::size_t limit_;
  std::vector<Entry> entries_;
  std::string message_;
  std::function<void(Write)> post_;
  std::size_t outstanding_ = 0;
};

class History : public LearnerList<HistoryEntry> {
 public:
  explicit History(std::string path) : LearnerList(std::move(path), kMaxHistoryEntries) {}
  // The entry moves to the top when it is there already.
  bool Add(Direction d, std::string_view headword, std::int64_t seen_at);
};

class WordBook : public LearnerList<WordBookEntry> {
 public:
  explicit WordBook(std::string path) : LearnerList(std::move(path), std::numeric_limits<std::size_t>::max()) {}
  bool Contains(Direction d, std::string_view headword) const { return IndexOf(d, headword) >= 0; }
  bool Add(Direction d, std::string_view headword, std::string_view translation);
  bool Remove(Direction d, std::string_view headword);
  // Adds, in one change, the headwords of `d` the book does not hold yet, without a
  // translation, first and in the order given; those it holds keep their place. Returns
  // how many of them the list in memory did not hold.
  std::size_t AddMissing(Direction d, const std::vector<std::string>& headwords);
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
