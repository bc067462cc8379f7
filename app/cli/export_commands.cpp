#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/cli/cli.h"
#include "dictionary/dictionary_store.h"
#include "stardict/tarvelo_books.h"

namespace tarvelo::cli {

// Exit 0: both StarDict books written into DIR (made when missing); 1: DIR or a file in it
// could not be written; 64: bad command line.
int RunExport(const Args& args) {
  if (args.size() != 2 || args[0] != "stardict") return UsageError("usage: export stardict DIR");
  const std::filesystem::path dir = args[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir)) {
    std::cerr << "tarvelo-cli: cannot make the folder " << Shown(args[1], kShownPathCharacters) << ": "
              << (error ? error.message() : "a file of that name is in the way") << '\n';
    return 1;
  }
  const DictionaryStore& store = ShippedDictionary();
  for (Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
    const stardict::Book book = stardict::TarveloBook(store, d);
    stardict::SaveBook(stardict::WriteBook(book), dir, stardict::BookBasename(d));
    std::cout << stardict::BookBasename(d) << ": " << book.articles.size() << " headwords\n";
  }
  return 0;
}

}  // namespace tarvelo::cli
