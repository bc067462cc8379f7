#include <iostream>

#include "app/cli/cli.h"
#include "dictionary/dictionary_store.h"
#include "forms/headword_forms.h"
#include "platform/codepage.h"
#include "platform/resources.h"

namespace tarvelo::cli {

// Exit 0: the headword's forms, one "label<TAB>form" a line (none for an invariable word),
// or with --all those of every headword as "headword<TAB>label<TAB>form";
// 2: WORD is not a headword; 64: bad command line.
int RunForms(const Args& args) {
  if (args.size() != 2 || (args[0] != "tr" && args[0] != "bg")) return UsageError("usage: forms tr|bg WORD");
  const Direction d = args[0] == "tr" ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish;
  const CodePage page = d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
  const DictionaryStore& store = ShippedDictionary();
  if (args[1] == "--all") {
    for (std::size_t i = 0; i < store.Count(d); ++i) {
      const std::string headword = ToUtf8(store.Headword(d, i), page);
      for (const forms::WordForm& f : forms::HeadwordParadigm(store, d, i).forms)
        std::cout << headword << '\t' << f.label << '\t' << ToUtf8(f.text, page) << '\n';
    }
    return 0;
  }
  const std::string word = FromUtf8(args[1], page);
  const std::optional<std::size_t> index = forms::FindExactHeadword(store, d, word);
  if (!index || ToUtf8(word, page) != args[1]) {
    std::cerr << "tarvelo-cli: forms: '" << args[1] << "' is not a headword\n";
    return 2;
  }
  for (const forms::WordForm& f : forms::HeadwordParadigm(store, d, *index).forms)
    std::cout << f.label << '\t' << ToUtf8(f.text, page) << '\n';
  return 0;
}

}  // namespace tarvelo::cli
