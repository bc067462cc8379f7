/*
 * Keeps the learner's history and word book in UTF-8 files that start with a header line and hold
 * one tab-separated entry a line, converting each field to and from the 8-bit code pages of its
 * direction. Open reads a file into the list in memory. Every change goes through Apply, which
 * makes it in memory at once and builds a write that, under the file's lock, reads the file again,
 * makes the same change to what it holds and writes the result atomically. That write runs at once
 * or goes to the posting function, and Settle takes its result back.
 */
#include "learning/learner_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "learning/store_file.h"
#include "platform/codepage.h"
#include "platform/private_folder.h"

namespace tarvelo::learning {
namespace {

// The header line is passed to ReadStoreFile and written first by FileText; each list type has its
// own through HeaderOf.
constexpr std::string_view kHistoryHeader = "tarvelo history 1";
constexpr std::string_view kWordBookHeader = "tarvelo word book 1";

// The headword in the file's UTF-8, back in its code page.
bool ReadText(std::string_view field, CodePage page, std::string& out) {
  // False when either step fails, and the caller then turns the whole line away.
  std::string utf8;
  return UnescapeField(field, utf8) && TryFromUtf8(utf8, page, out);
}

std::string WriteText(std::string_view bytes, CodePage page) { return EscapeField(ToUtf8(bytes, page)); }

// A history line is three fields: the direction tag, the seconds as plain decimal digits (no sign)
// and the escaped headword; an empty headword is turned away.
bool ParseEntry(std::string_view line, HistoryEntry& e) {
  const auto f = SplitFields(line);
  if (f.size() != 3 || !DirectionFromTag(f[0], e.direction) || f[1].empty()) return false;
  std::int64_t seconds = 0;
  for (const char c : f[1]) {
    // Checked before multiplying so that seconds * 10 + 9 can never pass INT64_MAX.
    if (c < '0' || c > '9' || seconds > (INT64_MAX - 9) / 10) return false;
    seconds = seconds * 10 + (c - '0');
  }
  e.seen_at = seconds;
  return ReadText(f[2], HeadwordCodePage(e.direction), e.headword) && !e.headword.empty();
}

// Unlike the headword, the translation may be empty, as AddMissing writes it.
bool ParseEntry(std::string_view line, WordBookEntry& e) {
  const auto f = SplitFields(line);
  return f.size() == 3 && DirectionFromTag(f[0], e.direction) &&
         ReadText(f[1], HeadwordCodePage(e.direction), e.headword) && !e.headword.empty() &&
         ReadText(f[2], TranslationCodePage(e.direction), e.translation);
}

std::string FormatEntry(const HistoryEntry& e) {
  return std::string(DirectionTag(e.direction)) + '\t' + std::to_string(e.seen_at) + '\t' +
         WriteText(e.headword, HeadwordCodePage(e.direction));
}

std::string FormatEntry(const WordBookEntry& e) {
  return std::string(DirectionTag(e.direction)) + '\t' + WriteText(e.headword, HeadwordCodePage(e.direction)) + '\t' +
         WriteText(e.translation, TranslationCodePage(e.direction));
}

template <typename Entry>
std::string_view HeaderOf();
template <>
std::string_view HeaderOf<HistoryEntry>() {
  return kHistoryHeader;
}
template <>
std::string_view HeaderOf<WordBookEntry>() {
  return kWordBookHeader;
}

// The per-line check handed to ReadStoreFile.
template <typename Entry>
bool LineOk(std::string_view line) {
  Entry e;
  return ParseEntry(line, e);
}

// How long a writer waits for another one's change: a change takes milliseconds, so only
// a writer that hangs holding the lock makes one wait this long. Opening waits less: a
// window opens its lists on its own thread.
constexpr int kWriteLockWaitMs = 10000;
constexpr int kOpenLockWaitMs = 1000;

// The entries of a file's lines (each checked by LineOk), the first of a direction and
// headword kept, at most `limit`.
template <typename Entry>
std::vector<Entry> EntriesOf(const std::vector<std::string>& lines, std::size_t limit) {
  // Lines run newest first, so the first entry of a direction and headword is the newest and later
  // ones are dropped: lines A, B, A give A, B.
  std::vector<Entry> entries;
  for (const std::string& line : lines) {
    // Stops once `limit` distinct entries are kept.
    if (entries.size() == limit) break;
    Entry e;
    ParseEntry(line, e);
    const bool seen = std::any_of(entries.begin(), entries.end(), [&](const Entry& kept) {
      return kept.direction == e.direction && kept.headword == e.headword;
    });
    if (!seen) entries.push_back(std::move(e));
  }
  return entries;
}

template <typename Entry>
std::string FileText(const std::vector<Entry>& entries) {
  std::string text(HeaderOf<Entry>());
  text += '\n';
  for (const Entry& e : entries) {
    text += FormatEntry(e);
    text += '\n';
  }
  return text;
}

// One change written: under the file's lock the file is read again, the change made to
// what it holds and the result written. A file that cannot be read is never written over;
// a damaged one is set aside first.
template <typename Entry>
ListWrite<Entry> WriteChange(const std::string& path, std::size_t limit,
                             const typename LearnerList<Entry>::Change& change) {
  ListWrite<Entry> w;
  const std::string folder = FolderOf(path);
  // The folder is made and checked before the lock is taken.
  if (!MakeFolders(folder, w.message) || !CloseOwnFolder(folder, w.message)) return w;
  const StoreLock lock(path, kWriteLockWaitMs);
  if (!lock.Held()) {
    w.message = lock.Error();
    return w;
  }
  const StoreFileRead read = ReadStoreFile(path, HeaderOf<Entry>(), &LineOk<Entry>);
  if (read.state == StoreFileRead::State::Unreadable) {
    w.message = read.message;
    return w;
  }
  if (read.state == StoreFileRead::State::Damaged && !SetDamagedFileAside(path, w.message)) return w;
  // A missing file, or a damaged one just set aside, leaves the list empty, so the change is made
  // to an empty list.
  if (read.state == StoreFileRead::State::Read) w.entries = EntriesOf<Entry>(read.lines, limit);
  change(w.entries);
  std::string error;
  if (!WriteFileAtomically(path, FileText(w.entries), error)) {
    w.message = error;
    // `ok` stays false, so Settle keeps the list in memory, which already holds the change.
    w.entries.clear();
    return w;
  }
  w.ok = true;
  return w;
}

// One TSV field as spreadsheets and flash-card importers read it.
void AppendTsvField(std::string& out, std::string_view text) {
  // A field with none of tab, quote, CR or LF goes in bare; otherwise it is quoted with inner
  // quotes doubled: a"b becomes "a""b".
  if (text.find_first_of("\t\"\n\r") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

template <typename Entry>
bool LearnerList<Entry>::Open() {
  entries_.clear();
  message_.clear();
  const std::string folder = FolderOf(path_);
  struct stat st;
  // A missing folder is no error: the list stays empty. Any other stat failure goes on to
  // CloseOwnFolder.
  if (::stat(folder.c_str(), &st) != 0 && errno == ENOENT) return true;  // nothing kept yet
  if (!CloseOwnFolder(folder, message_)) {
    message_ = "Not reading " + path_ + ": " + message_ + ". No change is saved there.";
    return false;
  }
  // Without the lock (a folder that cannot be written, a writer that takes long) the file
  // is only read; the next change does the rest under the lock.
  const StoreLock lock(path_, kOpenLockWaitMs);
  // Holding the lock means no writer is in the middle of a write, so any temporary left beside the
  // file is stale.
  if (lock.Held()) RemoveStaleTemporaries(path_);
  const StoreFileRead read = ReadStoreFile(path_, HeaderOf<Entry>(), &LineOk<Entry>);
  switch (read.state) {
    case StoreFileRead::State::Missing: return true;
    case StoreFileRead::State::Unreadable: message_ = read.message; return false;
    case StoreFileRead::State::Damaged:
      if (!lock.Held()) {
        message_ = read.message + " It is moved aside at the next change.";
        return true;
      }
      // SetDamagedFileAside fills message_ and its result is Open's.
      return SetDamagedFileAside(path_, message_);
    case StoreFileRead::State::Read: entries_ = EntriesOf<Entry>(read.lines, limit_); return true;
  }
  return true;
}

template <typename Entry>
bool LearnerList<Entry>::Apply(Change change) {
  // The list in memory changes before the write, so the caller sees the change at once. The
  // counter goes up first so that Settle on the direct path brings it back down.
  change(entries_);
  ++outstanding_;
  // The write captures copies of the path and limit, so it refers to nothing in this object.
  Write write = [path = path_, limit = limit_, change = std::move(change)] {
    return WriteChange<Entry>(path, limit, change);
  };
  if (post_) {
    post_(std::move(write));
    return true;
  }
  return Settle(write());
}

template <typename Entry>
bool LearnerList<Entry>::Settle(ListWrite<Entry> written) {
  // With writes outstanding, a result lacks the changes still queued behind it. If two posted Adds
  // return in order, only the second, when the counter reaches zero, replaces the list, and it
  // holds both changes plus what other programs wrote.
  if (outstanding_ > 0) --outstanding_;
  message_ = std::move(written.message);
  if (written.ok && outstanding_ == 0) entries_ = std::move(written.entries);
  return written.ok;
}

template <typename Entry>
bool LearnerList<Entry>::Clear() {
  return Apply([](std::vector<Entry>& entries) { entries.clear(); });
}

template <typename Entry>
typename LearnerList<Entry>::Change LearnerList<Entry>::PutFirst(Entry entry) const {
  // The limit is copied so the change gives the same result when it runs in a write. With a limit
  // of 3, putting A first in [B, C, D] gives [A, B, C].
  return [entry = std::move(entry), limit = limit_](std::vector<Entry>& entries) {
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
      return e.direction == entry.direction && e.headword == entry.headword;
    });
    if (same != entries.end()) entries.erase(same);
    entries.insert(entries.begin(), entry);
    if (entries.size() > limit) entries.resize(limit);
  };
}

template <typename Entry>
std::ptrdiff_t LearnerList<Entry>::IndexOf(Direction d, std::string_view headword) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.direction == d && e.headword == headword; });
  // The position in the list in memory, or -1.
  return it == entries_.end() ? -1 : it - entries_.begin();
}

template class LearnerList<HistoryEntry>;
template class LearnerList<WordBookEntry>;

bool History::Add(Direction d, std::string_view headword, std::int64_t seen_at) {
  // An empty headword is refused without touching the list or the file.
  if (headword.empty()) return false;
  return Apply(PutFirst(HistoryEntry{d, std::string(headword), seen_at}));
}

bool WordBook::Add(Direction d, std::string_view headword, std::string_view translation) {
  if (headword.empty()) return false;
  std::string lines;  // the dictionary's CR LF (or lone CR) line breaks as '\n'
  for (std::size_t i = 0; i < translation.size(); ++i) {
    if (translation[i] != '\r') {
      lines += translation[i];
    } else if (i + 1 == translation.size() || translation[i + 1] != '\n') {
      lines += '\n';
    }
  }
  return Apply(PutFirst(WordBookEntry{d, std::string(headword), std::move(lines)}));
}

std::size_t WordBook::AddMissing(Direction d, const std::vector<std::string>& headwords) {
  std::vector<WordBookEntry> fresh;
  const auto holds = [d](const std::vector<WordBookEntry>& entries, const std::string& headword) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const WordBookEntry& e) { return e.direction == d && e.headword == headword; });
  };
  for (const std::string& headword : headwords) {
    // The candidates are checked against the list in memory and against each other, so a headword
    // repeated in `headwords` is added once.
    if (!headword.empty() && !Contains(d, headword) && !holds(fresh, headword)) fresh.push_back({d, headword, {}});
  }
  if (fresh.empty()) return 0;
  // Checked again against the file: another program may have added some meanwhile.
  Apply([fresh, holds](std::vector<WordBookEntry>& entries) {
    std::vector<WordBookEntry> added;
    for (const WordBookEntry& e : fresh) {
      if (!holds(entries, e.headword)) added.push_back(e);
    }
    // The new entries go in front in the order given; entries already held keep their place.
    entries.insert(entries.begin(), added.begin(), added.end());
  });
  // Counts the candidates against memory, even when the check against the file adds fewer.
  return fresh.size();
}

bool WordBook::Remove(Direction d, std::string_view headword) {
  // Only the list in memory is consulted: a headword it lacks gives true with no write.
  if (IndexOf(d, headword) < 0) return true;
  return Apply([d, headword = std::string(headword)](std::vector<WordBookEntry>& entries) {
    std::erase_if(entries, [&](const WordBookEntry& e) { return e.direction == d && e.headword == headword; });
  });
}

bool WordBook::Toggle(Direction d, std::string_view headword, std::string_view translation) {
  if (Contains(d, headword)) {
    // The results of Remove and Add are not checked; the return value tells what the list in
    // memory now holds.
    Remove(d, headword);
    return false;
  }
  Add(d, headword, translation);
  return true;
}

std::string WordBook::ExportTsv() const {
  std::string out;
  for (const WordBookEntry& e : entries_) {
    AppendTsvField(out, ToUtf8(e.headword, HeadwordCodePage(e.direction)));
    out += '\t';
    AppendTsvField(out, ToUtf8(e.translation, TranslationCodePage(e.direction)));
    out += '\t';
    // Any direction other than Turkish to Bulgarian is tagged "bg-tr".
    out += e.direction == Direction::TurkishToBulgarian ? "tr-bg" : "bg-tr";
    out += '\n';
  }
  return out;
}

std::string HistoryPath() {
  const std::string folder = DataFolder();
  // With no data folder the path is empty.
  return folder.empty() ? std::string() : folder + "/history.tsv";
}

std::string WordBookPath() {
  const std::string folder = DataFolder();
  return folder.empty() ? std::string() : folder + "/wordbook.tsv";
}

}  // namespace tarvelo::learning
