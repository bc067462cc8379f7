#include <algorithm>
#include <iostream>
#include <string>

#include "app/cli/cli.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/direction.h"
#include "dictionary/entry_text.h"
#include "dictionary/folding.h"
#include "dictionary/search_rules.h"
#include "platform/codepage.h"

namespace tarvelo::cli {
namespace {

// The main window's view of WORD typed letter by letter into the search box of a fresh
// list: the same rules, so the same window.
bool TypeWord(const Args& args, Direction& d, std::string& word, WordListView& view) {
  if (args.size() != 2 || !DirectionFromTag(args[0], d)) return false;
  word = FromUtf8(args[1], HeadwordCodePage(d));
  view = TypeIntoSearchBox(ShippedDictionary(), d, word);
  return true;
}

// A JSON string: quotes, backslashes and control characters escaped; the rest is UTF-8
// as it is.
void PutJsonString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

// What the search box shows for one typed word.
struct LookupResult {
  int status = 2;  // 0: the found colour; 1: another headword is shown; 2: no headword starts with it
  std::size_t index = 0;
};

LookupResult LookUp(const DictionaryStore& store, Direction d, std::string_view word) {
  if (word.empty()) return {};
  const WordListView view = TypeIntoSearchBox(store, d, word);
  if ((!view.matched && !store.FindHeadword(d, word, 0)) || view.items.empty()) return {};
  return {view.found ? 0 : 1, view.window_start};
}

// One answer: as text the headword and the translation's lines, or as one line of JSON
// (headword null when no headword starts with the word).
void PutAnswer(std::string& out, const DictionaryStore& store, Direction d, std::string_view query,
               const LookupResult& r, bool json) {
  if (!json) {
    if (r.status == 2) return;
    const EntryText e = EntryTextOf(store, d, r.index);
    out += e.headword + '\n' + e.translation + '\n';
    return;
  }
  out += "{\"query\":";
  PutJsonString(out, query);
  if (r.status == 2) {
    out += ",\"headword\":null}\n";
    return;
  }
  const EntryText e = EntryTextOf(store, d, r.index);
  out += ",\"headword\":";
  PutJsonString(out, e.headword);
  out += r.status == 0 ? ",\"exact\":true" : ",\"exact\":false";
  out += ",\"translation\":";
  PutJsonString(out, e.translation);
  out += ",\"phrases\":[";
  for (std::size_t i = 0; i < e.phrases.size(); ++i) {
    out += i ? ",{\"phrase\":" : "{\"phrase\":";
    PutJsonString(out, e.phrases[i].phrase);
    out += ",\"translation\":";
    PutJsonString(out, e.phrases[i].translation);
    out += '}';
  }
  out += "]}\n";
}

// Words from standard input, one a line (CR LF too), each answered in turn; a block of
// text answers ends with an empty line, so that a word without a headword leaves one
// empty line. Exit status: the worst of the answers.
int LookUpLines(Direction d, bool json) {
  const DictionaryStore& store = ShippedDictionary();
  int worst = 0;
  std::string line, out;
  while (std::getline(std::cin, line)) {
    if (line.ends_with('\r')) line.pop_back();
    const bool utf8 = IsValidUtf8(line);
    const LookupResult r = utf8 ? LookUp(store, d, FromUtf8(line, HeadwordCodePage(d))) : LookupResult{};
    worst = std::max(worst, r.status);
    PutAnswer(out, store, d, utf8 ? std::string_view(line) : std::string_view(Shown(line, line.size())), r, json);
    if (!json) out += '\n';
    if (out.size() >= (1 << 16)) {
      std::cout << out;
      out.clear();
    }
  }
  std::cout << out << std::flush;
  if (std::cin.bad()) {
    std::cerr << "tarvelo-cli: cannot read standard input\n";
    return 1;
  }
  return worst;
}

}  // namespace

int RunList(const Args& args) {
  Direction d;
  std::string word;
  WordListView view;
  if (!TypeWord(args, d, word, view)) return UsageError("usage: list tr|bg WORD");
  for (std::string_view head : view.items) std::cout << ToUtf8(head, HeadwordCodePage(d)) << '\n';
  return 0;
}

// Exit 0: the box turns the found colour; 1: another headword is shown; 2: no headword
// starts with WORD. Without WORD (or with "-") the words come from standard input.
int RunLookup(const Args& all) {
  Args args;
  bool json = false;
  for (const std::string& a : all) {
    if (a == "--json") {
      json = true;
    } else {
      args.push_back(a);
    }
  }
  Direction d;
  if (args.empty() || args.size() > 2 || !DirectionFromTag(args[0], d))
    return UsageError("usage: lookup [--json] tr|bg [WORD|-]");
  if (args.size() == 1 || args[1] == "-") return LookUpLines(d, json);
  if (args[1].empty()) return UsageError("lookup: WORD is empty");
  const DictionaryStore& store = ShippedDictionary();
  const LookupResult r = LookUp(store, d, FromUtf8(args[1], HeadwordCodePage(d)));
  std::string out;
  PutAnswer(out, store, d, args[1], r, json);
  std::cout << out;
  if (r.status == 2) {
    std::cerr << "tarvelo-cli: no " << (d == Direction::TurkishToBulgarian ? "Turkish" : "Bulgarian")
              << " headword starts with '" << Shown(args[1]) << "'\n";
  }
  return r.status;
}

int RunInfo(const Args& args) {
  if (args.size() != 1) return UsageError("usage: info WORD");
  const std::string word = FromUtf8(args[0], CodePage::Windows1254);
  const DictionaryStore& store = ShippedDictionary();
  const auto& list = store.TurkishHeadwords();
  bool headword = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (CompareText(Direction::TurkishToBulgarian, word, list[i]) != 0) continue;
    headword = true;
    const TurkishEntry e = store.ReadTurkishEntry(i);
    if (!e.has_info) continue;
    std::cout << DocumentText(e.info);
    return 0;
  }
  std::cerr << "tarvelo-cli: " << (headword ? "no additional information for '" : "no Turkish headword '")
            << Shown(args[0]) << "'\n";
  return 2;
}

int RunStats(const Args& args) {
  if (!args.empty()) return UsageError("usage: stats");
  const DictionaryStore& store = ShippedDictionary();
  std::size_t documents = 0;
  for (std::size_t i = 0; i < store.TurkishHeadwords().size(); ++i) documents += store.ReadTurkishEntry(i).has_info;
  std::cout << "turkish " << store.TurkishHeadwords().size() << "\nbulgarian " << store.BulgarianHeadwords().size()
            << "\ndocuments " << documents << '\n';
  return 0;
}

}  // namespace tarvelo::cli
