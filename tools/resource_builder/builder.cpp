/*
 * Turns two UTF-8 tab-separated sources into the dictionary's resources. ReadHalf checks each line
 * and converts the headword and translation to their code pages. It reads and checks any document,
 * then returns the entries sorted by WordSortCompare. Every fault throws SourceError through Fail,
 * with file:line:column. Build reads the Turkish half before the Bulgarian one. It joins each
 * half's headwords into DAT2 or DAT5 and builds the IDX indexes from those texts. It then appends
 * translations and documents to DAT4, DAT6 and DAT7, and writes one record per entry into DAT3 or
 * DAT1, in headword order, pointing at each entry's offset and length.
 */
#include "tools/resource_builder/builder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "dictionary/headword_index.h"
#include "dictionary/resource_format.h"
#include "dictionary/word_sort.h"
#include "platform/codepage.h"
#include "platform/rtf/rtf_document.h"

namespace tarvelo::builder {
namespace {

struct Entry {
  std::string headword;     // in the headword's code page
  std::string translation;  // in the other code page, CR LF line breaks
  std::string document;     // RTF, empty when none
};

// What differs between the two sources: the file name used in messages, the two code pages, and
// whether a third field may name a document.
struct Half {
  std::string_view file;
  CodePage headword_page;
  CodePage translation_page;
  bool documents_allowed;
};

// Where a refusal points: the file, the 1-based line and the line's text.
struct Place {
  std::string_view file;
  std::size_t line = 0;
  std::string_view text;
};

// A refusal at byte `offset` of the line, named by its 1-based column in characters
// (the line is well-formed UTF-8 up to any offset a refusal names).
[[noreturn]] void Fail(const Place& at, std::size_t offset, const std::string& reason) {
  // Counts the bytes before `offset` that are not UTF-8 continuation bytes (10xxxxxx). In
  // "ev\tкъщаş", offset 11 covers 3 one-byte and 4 two-byte characters, so the column is 1+7 = 8.
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < at.text.size(); ++i) {
    column += (static_cast<unsigned char>(at.text[i]) & 0xC0) != 0x80;
  }
  throw SourceError(std::string(at.file) + ":" + std::to_string(at.line) + ":" + std::to_string(column) + ": " +
                    reason);
}

// The byte offset of a field (a view into the line) within the line.
std::size_t OffsetOf(std::string_view field, const Place& at) {
  // Valid only for a view into at.text, as SplitTabs returns.
  return static_cast<std::size_t>(field.data() - at.text.data());
}

// How a character is named in a message: itself when printable, else U+XXXX.
std::string Shown(std::string_view utf8_char) {
  const auto b = static_cast<unsigned char>(utf8_char.front());
  // Only the first byte decides. Control characters are single bytes, so the code is the byte
  // itself; for example, CR gives U+000D.
  if (b >= 0x20 && b != 0x7F) return "'" + std::string(utf8_char) + "'";
  char code[8];
  std::snprintf(code, sizeof code, "U+%04X", b);
  return code;
}

// Refuses, at its column, the first malformed UTF-8, control character or character that
// `page` cannot hold in a field.
void CheckField(std::string_view field, CodePage page, std::string_view what, const Place& at) {
  std::size_t bad = 0;
  // Validity is checked first, so the loop below can take each character's length from its lead
  // byte alone.
  if (!IsValidUtf8(field, &bad)) Fail(at, OffsetOf(field, at) + bad, std::string(what) + " is not valid UTF-8");
  for (std::size_t i = 0; i < field.size();) {
    std::size_t len = 1;
    const auto b = static_cast<unsigned char>(field[i]);
    // Lead bytes 0xF0 and up start 4 bytes, 0xE0 and up 3, 0xC0 and up 2, and anything else 1.
    if (b >= 0xF0) len = 4; else if (b >= 0xE0) len = 3; else if (b >= 0xC0) len = 2;
    const std::string_view ch = field.substr(i, len);
    if (b < 0x20 || b == 0x7F) {
      Fail(at, OffsetOf(field, at) + i, std::string(what) + " contains the control character " + Shown(ch));
    }
    std::string one;
    // Converting one character at a time finds the exact one the page cannot hold, such as ş in a
    // Windows-1251 translation.
    if (!TryFromUtf8(ch, page, one)) {
      Fail(at, OffsetOf(field, at) + i, std::string(what) + ": character " + Shown(ch) + " is not in Windows-" +
                                            std::to_string(static_cast<int>(page)));
    }
    i += len;
  }
}

// "\n" becomes CR LF and "\\" a backslash (UTF-8 in, UTF-8 out).
std::string Unescape(std::string_view field, const Place& at) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    // Any other escape, or a lone backslash at the end, is refused at the backslash's column; for
    // example, "къща\\t" gives column 8.
    if (i + 1 < field.size() && field[i + 1] == 'n') {
      out += "\r\n";
    } else if (i + 1 < field.size() && field[i + 1] == '\\') {
      out += '\\';
    } else {
      Fail(at, OffsetOf(field, at) + i, "translation: a backslash must be followed by n or another backslash");
    }
    ++i;
  }
  return out;
}

// The index runs up to line.size(), so the last field is pushed even when it is empty: "ev\t"
// gives "ev" and "". The fields are views into `line`, so OffsetOf works on them.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == '\t') {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

// Refuses a file that is not plain UTF-8 text as a whole: a UTF-16 file or a byte-order
// mark would otherwise turn up as strange characters or field counts in its first line.
void CheckEncoding(std::string_view text, std::string_view file) {
  const Place start{file, 1, text};
  if (text.starts_with("\xEF\xBB\xBF")) Fail(start, 0, "the file begins with a byte-order mark; save it without one");
  // A NUL in either of the first two bytes is taken as UTF-16 without a byte-order mark, as in
  // "e\0v\0".
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
      (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'))) {
    Fail(start, 0, "the file is UTF-16; save it as UTF-8");
  }
}

std::vector<Entry> ReadHalf(std::string_view text, const Half& half, const Sources& sources) {
  CheckEncoding(text, half.file);
  std::vector<Entry> entries;
  // One entry per '\n' plus a final unterminated line is the most there can be.
  entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  // Keys are in the code pages, so duplicates are compared after conversion. The value is the
  // first line that had the pair.
  std::map<std::pair<std::string, std::string>, std::size_t> seen;  // (headword, translation) -> line
  std::size_t line_no = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_no;
    // The CR of a CR LF line end is dropped before the Place is built, so columns, the empty test
    // and the last field ignore it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const Place at{half.file, line_no, line};
    // Blank lines are skipped but still counted, so later line numbers match the file.
    if (line.empty()) continue;
    if (line.front() == '#') {
      // A comment holds no tab: a line that does is an entry whose headword starts with '#'.
      if (line.find('\t') != std::string_view::npos) {
        Fail(at, 0, "a line beginning with '#' is a comment, but this one has tab-separated fields; "
                    "headwords cannot begin with '#'");
      }
      continue;
    }

    const auto fields = SplitTabs(line);
    const std::size_t max_fields = half.documents_allowed ? 3 : 2;
    if (fields.size() < 2 || fields.size() > max_fields) {
      // With too many fields the column is the first extra field, and with too few it is the end
      // of the line; for example, "ev" gives offset 2, which is column 3.
      Fail(at, fields.size() > max_fields ? OffsetOf(fields[max_fields], at) : line.size(),
           "expected " + std::string(half.documents_allowed ? "2 or 3" : "2") + " tab-separated fields, found " +
               std::to_string(fields.size()));
    }
    Entry e;
    const std::string_view head = fields[0];
    if (head.empty()) Fail(at, 0, "empty headword");
    CheckField(head, half.headword_page, "headword", at);
    // Converted before the length test, so the limit counts code-page bytes, which are one per
    // character in these pages. The length is checked before the spaces.
    e.headword = FromUtf8(head, half.headword_page);
    if (e.headword.size() > kMaxHeadwordBytes) {
      Fail(at, 0, "headword is " + std::to_string(e.headword.size()) + " characters long, at most " +
                      std::to_string(kMaxHeadwordBytes) + " are allowed");
    }
    if (head.front() == ' ') Fail(at, 0, "headword has a leading space");
    if (head.back() == ' ') Fail(at, head.size() - 1, "headword has a trailing space");
    if (const std::size_t twice = head.find("  "); twice != std::string_view::npos) {
      Fail(at, twice, "headword has a double space");
    }

    const std::string_view translation = fields[1];
    CheckField(translation, half.translation_page, "translation", at);
    // CheckField runs on the raw field, so an encoding fault is reported before a bad backslash.
    // Unescaping comes before conversion.
    e.translation = FromUtf8(Unescape(translation, at), half.translation_page);
    // Tested after unescaping, so " \\n " counts as only spaces and line breaks. The column is the
    // start of the field.
    if (e.translation.find_first_not_of(" \r\n") == std::string::npos) {
      Fail(at, OffsetOf(translation, at),
           translation.empty() ? "empty translation" : "translation is only spaces and line breaks");
    }
    // The same headword with a different translation is kept as a second entry.
    const auto [first, added] = seen.emplace(std::pair(e.headword, e.translation), line_no);
    if (!added) {
      Fail(at, 0, "the same headword and translation as line " + std::to_string(first->second));
    }

    // An empty third field means the entry has no document.
    if (fields.size() == 3 && !fields[2].empty()) {
      const std::string name(fields[2]);
      const std::size_t column = OffsetOf(fields[2], at);
      if (!sources.read_document) Fail(at, column, "no documents can be read");
      std::string doc;
      try {
        doc = sources.read_document(name);
      } catch (const SourceError& err) {
        Fail(at, column, "document " + name + ": " + err.what());
      }
      while (!doc.empty() && (doc.back() == '\n' || doc.back() == '\r' || doc.back() == ' ')) doc.pop_back();
      if (const std::string why = CheckDocument(doc); !why.empty()) Fail(at, column, "document " + name + ": " + why);
      e.document = doc + "\r\n";
    }
    entries.push_back(std::move(e));
  }
  // With no entries the message points at column 1 of the last line read.
  if (entries.empty()) Fail(Place{half.file, line_no, {}}, 0, "no entries");
  // The positions are sorted, then each entry is moved into place once: cheaper than
  // sorting the entries themselves.
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The sort is stable, so equal headwords keep their source order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return dict::WordSortCompare(entries[a].headword, entries[b].headword, half.headword_page) < 0;
  });
  std::vector<Entry> sorted;
  sorted.reserve(entries.size());
  for (const std::size_t i : order) sorted.push_back(std::move(entries[i]));
  return sorted;
}

// CR LF goes between headwords, with none after the last.
std::string JoinHeadwords(const std::vector<Entry>& entries) {
  std::string out;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i) out += "\r\n";
    out += entries[i].headword;
  }
  return out;
}

std::int32_t Int32(std::size_t v, std::string_view what) {
  // Record fields are 32-bit, so any offset or length above 0x7FFFFFFF is refused.
  if (v > 0x7FFFFFFF) throw SourceError(std::string(what) + " exceeds 2 GiB");
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::string CheckDocument(std::string_view rtf) {
  // The checks run in order: the prefix, then the bytes (7-bit and no NUL), then brace balance,
  // then visible text. Only the first failure is reported.
  if (rtf.substr(0, 6) != "{\\rtf1") return "does not begin with {\\rtf1";
  for (unsigned char c : rtf) {
    if (c >= 0x80) return "contains a byte outside 7-bit ASCII (write it as \\'hh)";
    if (c == 0) return "contains a NUL byte";
  }
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '\\') {
      ++i;  // an escaped brace or backslash counts as text
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth < 0) return "has a closing brace without an opening one";
      // Depth returning to zero before the last byte means something follows the outer group. In
      // "{\rtf1 a}{\rtf1 b}" this happens at byte 8 of 18.
      if (depth == 0 && i + 1 != rtf.size()) return "has text after the group that the first brace opens";
    }
  }
  if (depth != 0) return "its braces do not balance";
  const std::u32string shown = rtf::Document::Parse(rtf).PlainText();
  // Plain text made only of whitespace counts as showing nothing.
  if (shown.find_first_not_of(U" \t\n\v") == std::u32string::npos) return "shows no text";
  return {};
}

Resources Build(const Sources& sources) {
  // Turkish headwords are in Windows-1254 and their translations in Windows-1251. Documents are
  // allowed only on this side.
  const Half turkish{sources.turkish_name, CodePage::Windows1254, CodePage::Windows1251, true};
  const Half bulgarian{sources.bulgarian_name, CodePage::Windows1251, CodePage::Windows1254, false};
  // If the Turkish half fails, the Bulgarian half is never read.
  const std::vector<Entry> tr = ReadHalf(sources.turkish, turkish, sources);
  const std::vector<Entry> bg = ReadHalf(sources.bulgarian, bulgarian, sources);

  Resources out;
  out["DAT2"] = JoinHeadwords(tr);
  out["DAT5"] = JoinHeadwords(bg);
  out["IDX2"] = dict::BuildHeadwordIndex(Direction::TurkishToBulgarian, out["DAT2"]);
  out["IDX5"] = dict::BuildHeadwordIndex(Direction::BulgarianToTurkish, out["DAT5"]);
  // References to std::map elements stay valid when later keys are inserted, so these survive the
  // out["DAT1"] and out["DAT7"] below.
  std::string& dat3 = out["DAT3"];
  std::string& dat4 = out["DAT4"];
  std::string& dat6 = out["DAT6"];
  for (const Entry& e : tr) {
    dict::TurkishEntryRecord r;
    // Offsets are the running sizes of the data. Without a document, has_info and the info fields
    // keep the record's default values.
    r.text_offset = Int32(dat4.size(), "DAT4");
    r.text_length = Int32(e.translation.size(), "a translation");
    dat4 += e.translation;
    if (!e.document.empty()) {
      r.has_info = 1;
      r.info_offset = Int32(dat6.size(), "DAT6");
      r.info_length = Int32(e.document.size(), "a document");
      dat6 += e.document;
    }
    dict::AppendRecord(dat3, r);
  }
  std::string& dat1 = out["DAT1"];
  std::string& dat7 = out["DAT7"];
  for (const Entry& e : bg) {
    dict::BulgarianEntryRecord r;
    // Bulgarian records carry only the translation's offset and length.
    r.text_offset = Int32(dat7.size(), "DAT7");
    r.text_length = Int32(e.translation.size(), "a translation");
    dat7 += e.translation;
    dict::AppendRecord(dat1, r);
  }
  return out;
}

}  // namespace tarvelo::builder
