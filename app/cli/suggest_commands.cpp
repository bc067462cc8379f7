/*
 * Implements the suggest command: finds headwords near TEXT in the shipped dictionary for the tr
 * or bg direction and prints them, converting headwords and analyses from that direction's
 * headword code page to UTF-8.
 */
#include <iostream>
#include <string>

#include "app/cli/cli.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/direction.h"
#include "platform/codepage.h"
#include "platform/resources.h"
#include "suggest/suggestion_engine.h"

namespace tarvelo::cli {

// Exit 0: suggestions, one "headword<TAB>kind[<TAB>analysis]" a line, best first;
// 1: none (a reason on standard error when the text could not be read); 64: bad command line.
int RunSuggest(const Args& args) {
  Direction d;
  // A wrong argument count or an unrecognised direction tag is a usage error.
  if (args.size() != 2 || !DirectionFromTag(args[0], d)) return UsageError("usage: suggest tr|bg TEXT");
  const CodePage page = HeadwordCodePage(d);
  // An empty TEXT is refused before any engine is built.
  if (args[1].empty()) return UsageError("suggest: TEXT is empty");

  using Status = suggest::SuggestResult::Status;
  const suggest::SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  const suggest::SuggestResult result = engine.Suggest(d, args[1]);
  // Invalid UTF-8 exits through UsageError; text that is too long, has foreign letters or has no
  // letters exits with 1 and a message.
  switch (result.status) {
    case Status::InvalidUtf8:
      return UsageError("suggest: TEXT is not valid UTF-8");
    case Status::TooLong:
      std::cerr << "tarvelo-cli: suggest: TEXT is longer than " << suggest::SuggestionEngine::kMaxLength
                << " characters; no headword is near it\n";
      return 1;
    case Status::ForeignLetters:
      std::cerr << "tarvelo-cli: suggest: TEXT has letters that are neither Turkish nor Bulgarian\n";
      return 1;
    case Status::Empty:
      std::cerr << "tarvelo-cli: suggest: TEXT has no letters\n";
      return 1;
    case Status::Ok:
      break;
  }
  for (const suggest::Suggestion& s : result.suggestions) {
    // s.index is looked up among the headwords of direction d.
    std::cout << ToUtf8(ShippedDictionary().Headword(d, s.index), page) << '\t' << suggest::KindName(s.kind);
    if (!s.analysis.empty()) std::cout << '\t' << ToUtf8(s.analysis, page);
    std::cout << '\n';
  }
  // An Ok result with no suggestions still exits 1, without a message.
  return result.suggestions.empty() ? 1 : 0;
}

}  // namespace tarvelo::cli
