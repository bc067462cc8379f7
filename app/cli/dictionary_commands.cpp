#include <iostream>
#include <string>

#include "app/cli/cli.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/direction.h"
#include "dictionary/folding.h"
#include "dictionary/search_rules.h"
#include "platform/codepage.h"

namespace tarvelo::cli {
namespace {

// Line breaks of a piece (CR LF, lone CR or LF) become "\n".
std::string Lines(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r') {
      out += '\n';
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else {
      out += utf8[i];
    }
  }
  return out;
}

// The main window's view of WORD typed letter by letter into the search box of a fresh
// list: the same rules, so the same window.
bool TypeWord(const Args& args, Direction& d, std::string& word, WordListView& view) {
  if (args.size() != 2 || !DirectionFromTag(args[0], d)) return false;
  word = FromUtf8(args[1], HeadwordCodePage(d));
  view = TypeIntoSearchBox(ShippedDictionary(), d, word);
  return true;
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
// starts with WORD.
int RunLookup(const Args& args) {
  Direction d;
  std::string word;
  WordListView view;
  if (!TypeWord(args, d, word, view)) return UsageError("usage: lookup tr|bg WORD");
  if (word.empty()) return UsageError("lookup: WORD is empty");
  const DictionaryStore& store = ShippedDictionary();
  if ((!view.matched && !store.FindHeadword(d, word, 0)) || view.items.empty()) {
    std::cerr << "tarvelo-cli: no " << (d == Direction::TurkishToBulgarian ? "Turkish" : "Bulgarian")
              << " headword starts with '" << Shown(args[1]) << "'\n";
    return 2;
  }
  const std::size_t shown = view.window_start;
  const std::string_view text =
      d == Direction::TurkishToBulgarian ? store.ReadTurkishEntry(shown).translation : store.ReadBulgarianEntry(shown);
  std::cout << ToUtf8(view.items.front(), HeadwordCodePage(d)) << '\n'
            << Lines(ToUtf8(text, TranslationCodePage(d))) << '\n';
  return view.found ? 0 : 1;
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
