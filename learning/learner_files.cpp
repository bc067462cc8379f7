#include "learning/learner_files.h"

#include <algorithm>

#include "learning/store_file.h"
#include "platform/codepage.h"

namespace tarvelo::learning {
namespace {

constexpr std::string_view kHistoryHeader = "tarvelo history 1";
constexpr std::string_view kWordBookHeader = "tarvelo word book 1";

// The headword in the file's UTF-8, back in its code page.
bool ReadText(std::string_view field, CodePage page, std::string& out) {
  std::string utf8;
  return UnescapeField(field, utf8) && TryFromUtf8(utf8, page, out);
}

std::string WriteText(std::string_view bytes, CodePage page) { return EscapeField(ToUtf8(bytes, page)); }

bool ParseEntry(std::string_view line, HistoryEntry& e) {
  const auto f = SplitFields(line);
  if (f.size() != 3 || !DirectionFromTag(f[0], e.direction) || f[1].empty()) return false;
  std::int64_t seconds = 0;
  for (const char c : f[1]) {
    if (c < '0' || c > '9' || seconds > (INT64_MAX - 9) / 10) return false;
    seconds = seconds * 10 + (c - '0');
  }
  e.seen_at = seconds;
  return ReadText(f[2], HeadwordCodePage(e.direction), e.headword) && !e.headword.empty();
}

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
  return std::string(DirectionTag(e.direction)) + '\t' + WriteText(e.headword, HeadwordCodePage(e.direction)) +
         '\t' + WriteText(e.translation, TranslationCodePage(e.direction));
}

template <typename Entry>
std::string_view HeaderOf();
template <>
std::string_view HeaderOf<HistoryEntry>() { return kHistoryHeader; }
template <>
std::string_view HeaderOf<WordBookEntry>() { return kWordBookHeader; }

template <typename Entry>
bool LineOk(std::string_view line) {
  Entry e;
  return ParseEntry(line, e);
}

// One TSV field as spreadsheets and flash-card importers read it.
void AppendTsvField(std::string& out, std::string_view text) {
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

std::string_view DirectionTag(Direction d) { return d == Direction::TurkishToBulgarian ? "tr" : "bg"; }

bool DirectionFromTag(std::string_view tag, Direction& d) {
  if (tag == "tr") d = Direction::TurkishToBulgarian;
  else if (tag == "bg") d = Direction::BulgarianToTurkish;
  else return false;
  return true;
}

CodePage HeadwordCodePage(Direction d) {
  return d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
}
CodePage TranslationCodePage(Direction d) {
  return d == Direction::TurkishToBulgarian ? CodePage::Windows1251 : CodePage::Windows1254;
}

template <typename Entry>
void LearnerList<Entry>::Open() {
  entries_.clear();
  const StoreFileRead read = ReadStoreFile(path_, HeaderOf<Entry>(), &LineOk<Entry>);
  message_ = read.message;
  for (const std::string& line : read.lines) {
    Entry e;
    ParseEntry(line, e);
    if (IndexOf(e.direction, e.headword) < 0 && entries_.size() < kMaxEntries) entries_.push_back(std::move(e));
  }
}

template <typename Entry>
bool LearnerList<Entry>::Save() {
  std::string text(HeaderOf<Entry>());
  text += '\n';
  for (const Entry& e : entries_) {
    text += FormatEntry(e);
    text += '\n';
  }
  std::string error;
  const auto slash = path_.rfind('/');
  if ((slash == std::string::npos || slash == 0 || MakeFolders(path_.substr(0, slash), error)) &&
      WriteFileAtomically(path_, text, error)) {
    return true;
  }
  message_ = error;
  return false;
}

template <typename Entry>
void LearnerList<Entry>::PutFirst(Entry entry) {
  const auto at = IndexOf(entry.direction, entry.headword);
  if (at >= 0) entries_.erase(entries_.begin() + at);
  entries_.insert(entries_.begin(), std::move(entry));
  if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

template <typename Entry>
std::ptrdiff_t LearnerList<Entry>::IndexOf(Direction d, std::string_view headword) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.direction == d && e.headword == headword; });
  return it == entries_.end() ? -1 : it - entries_.begin();
}

template class LearnerList<HistoryEntry>;
template class LearnerList<WordBookEntry>;

bool History::Add(Direction d, std::string_view headword, std::int64_t seen_at) {
  if (headword.empty()) return false;
  PutFirst(HistoryEntry{d, std::string(headword), seen_at});
  return Save();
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
  PutFirst(WordBookEntry{d, std::string(headword), std::move(lines)});
  return Save();
}

bool WordBook::Remove(Direction d, std::string_view headword) {
  const auto at = IndexOf(d, headword);
  if (at < 0) return true;
  entries_.erase(entries_.begin() + at);
  return Save();
}

bool WordBook::Toggle(Direction d, std::string_view headword, std::string_view translation) {
  if (Contains(d, headword)) {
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
    out += e.direction == Direction::TurkishToBulgarian ? "tr-bg" : "bg-tr";
    out += '\n';
  }
  return out;
}

std::string HistoryPath() {
  const std::string folder = DataFolder();
  return folder.empty() ? std::string() : folder + "/history.tsv";
}

std::string WordBookPath() {
  const std::string folder = DataFolder();
  return folder.empty() ? std::string() : folder + "/wordbook.tsv";
}

}  // namespace tarvelo::learning
