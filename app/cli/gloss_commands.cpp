#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/cli/cli.h"
#include "dictionary/dictionary_store.h"
#include "platform/resources.h"
#include "suggest/gloss.h"
#include "suggest/suggestion_engine.h"

namespace tarvelo::cli {

// gloss tr|bg [FILE|-]: every word of a UTF-8 text (standard input without FILE or with
// "-"), one "word<TAB>headword<TAB>how<TAB>translation" a line. Exit 0; 1: the file could
// not be read or is not UTF-8 (nothing is printed then); 64: bad command line.
int RunGloss(const Args& args) {
  if (args.empty() || args.size() > 2 || (args[0] != "tr" && args[0] != "bg"))
    return UsageError("usage: gloss tr|bg [FILE|-]");
  const Direction d = args[0] == "tr" ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish;
  std::string text;
  if (args.size() == 1 || args[1] == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream file(args[1], std::ios::binary);
    std::ostringstream content;
    if (file) content << file.rdbuf();
    std::error_code ignored;
    if (!file || file.bad() || std::filesystem::is_directory(args[1], ignored)) {
      std::cerr << "tarvelo-cli: gloss: cannot read '" << Shown(args[1], kShownPathCharacters) << "'\n";
      return 1;
    }
    text = std::move(content).str();
  }

  const suggest::SuggestionEngine engine(ShippedDictionary(), EmbeddedResources());
  const suggest::Glosser glosser(ShippedDictionary(), engine);
  const suggest::GlossResult result = glosser.Gloss(d, text);
  if (!result.valid) {
    std::cerr << "tarvelo-cli: gloss: the text is not UTF-8 (a stray byte at offset " << result.error_at << ")\n";
    return 1;
  }
  std::string out;
  for (const suggest::GlossLine& line : result.lines) (out += suggest::FormatGlossLine(line)) += '\n';
  std::cout << out;
  return 0;
}

}  // namespace tarvelo::cli
