#include "tools/resource_builder/builder.h"

#include <algorithm>
#include <vector>

#include "dictionary/resource_format.h"
#include "dictionary/word_sort.h"
#include "platform/codepage.h"

namespace tarvelo::builder {
namespace {

struct Entry {
  std::string headword;     // in the headword's code page
  std::string translation;  // in the other code page, CR LF line breaks
  std::string document;     // RTF, empty when none
};

struct Half {
  std::string_view file;
  CodePage headword_page;
  CodePage translation_page;
  bool documents_allowed;
};

[[noreturn]] void Fail(std::string_view file, std::size_t line, const std::string& reason) {
  throw SourceError(std::string(file) + ":" + std::to_string(line) + ": " + reason);
}

std::string Encode(std::string_view utf8, CodePage page, std::string_view what, std::string_view file,
                   std::size_t line) {
  std::string out;
  if (TryFromUtf8(utf8, page, out)) return out;
  // Name the first character that does not fit.
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = 1;
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b >= 0xF0) len = 4; else if (b >= 0xE0) len = 3; else if (b >= 0xC0) len = 2;
    const std::string_view ch = utf8.substr(i, len);
    std::string one;
    if (!TryFromUtf8(ch, page, one)) {
      Fail(file, line, std::string(what) + ": character '" + std::string(ch) + "' is not in Windows-" +
                           std::to_string(static_cast<int>(page)));
    }
    i += len;
  }
  Fail(file, line, std::string(what) + " is not valid UTF-8");
}

std::string Unescape(std::string_view text, std::string_view file, std::size_t line) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == 'n') {
      out += "\r\n";
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
    } else {
      Fail(file, line, "translation: a backslash must be followed by n or another backslash");
    }
    ++i;
  }
  return out;
}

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

std::vector<Entry> ReadHalf(std::string_view text, const Half& half, const Sources& sources) {
  std::vector<Entry> entries;
  std::size_t line_no = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    const auto fields = SplitTabs(line);
    const std::size_t max_fields = half.documents_allowed ? 3 : 2;
    if (fields.size() < 2 || fields.size() > max_fields) {
      Fail(half.file, line_no, "expected " + std::string(half.documents_allowed ? "2 or 3" : "2") +
                                   " tab-separated fields, found " + std::to_string(fields.size()));
    }
    Entry e;
    if (fields[0].empty()) Fail(half.file, line_no, "empty headword");
    e.headword = Encode(fields[0], half.headword_page, "headword", half.file, line_no);
    if (e.headword.size() > kMaxHeadwordBytes) {
      Fail(half.file, line_no, "headword is " + std::to_string(e.headword.size()) + " characters long, at most " +
                                   std::to_string(kMaxHeadwordBytes) + " are allowed");
    }
    if (e.headword.front() == ' ' || e.headword.back() == ' ' || e.headword.find("  ") != std::string::npos) {
      Fail(half.file, line_no, "headword has a leading, trailing or double space");
    }
    for (unsigned char c : e.headword) {
      if (c < 0x20) Fail(half.file, line_no, "headword contains a control character");
    }
    e.translation = Encode(Unescape(fields[1], half.file, line_no), half.translation_page, "translation", half.file,
                           line_no);
    if (e.translation.empty()) Fail(half.file, line_no, "empty translation");
    if (fields.size() == 3 && !fields[2].empty()) {
      const std::string name(fields[2]);
      if (!sources.read_document) Fail(half.file, line_no, "no documents can be read");
      std::string doc;
      try {
        doc = sources.read_document(name);
      } catch (const SourceError& err) {
        Fail(half.file, line_no, "document " + name + ": " + err.what());
      }
      while (!doc.empty() && (doc.back() == '\n' || doc.back() == '\r' || doc.back() == ' ')) doc.pop_back();
      if (const std::string why = CheckDocument(doc); !why.empty()) {
        Fail(half.file, line_no, "document " + name + ": " + why);
      }
      e.document = doc + "\r\n";
    }
    entries.push_back(std::move(e));
  }
  if (entries.empty()) Fail(half.file, line_no, "no entries");
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    return dict::WordSortCompare(a.headword, b.headword, half.headword_page) < 0;
  });
  return entries;
}

std::string JoinHeadwords(const std::vector<Entry>& entries) {
  std::string out;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i) out += "\r\n";
    out += entries[i].headword;
  }
  return out;
}

std::int32_t Int32(std::size_t v, std::string_view what) {
  if (v > 0x7FFFFFFF) throw SourceError(std::string(what) + " exceeds 2 GiB");
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::string CheckDocument(std::string_view rtf) {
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
      if (depth == 0 && i + 1 != rtf.size()) return "has text after the group that the first brace opens";
    }
  }
  if (depth != 0) return "its braces do not balance";
  return {};
}

Resources Build(const Sources& sources) {
  const Half turkish{sources.turkish_name, CodePage::Windows1254, CodePage::Windows1251, true};
  const Half bulgarian{sources.bulgarian_name, CodePage::Windows1251, CodePage::Windows1254, false};
  const std::vector<Entry> tr = ReadHalf(sources.turkish, turkish, sources);
  const std::vector<Entry> bg = ReadHalf(sources.bulgarian, bulgarian, sources);

  Resources out;
  out["DAT2"] = JoinHeadwords(tr);
  out["DAT5"] = JoinHeadwords(bg);
  std::string& dat3 = out["DAT3"];
  std::string& dat4 = out["DAT4"];
  std::string& dat6 = out["DAT6"];
  for (const Entry& e : tr) {
    dict::TurkishEntryRecord r;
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
    r.text_offset = Int32(dat7.size(), "DAT7");
    r.text_length = Int32(e.translation.size(), "a translation");
    dat7 += e.translation;
    dict::AppendRecord(dat1, r);
  }
  return out;
}

}  // namespace tarvelo::builder
