/*
 * Implements the word book and say commands. Each word-book command opens a learning::WordBook at
 * its usual path, reports any message it gives, and then lists, exports or adds. say synthesizes a
 * wave in memory and either plays it or writes it to a file.
 */
#include <fstream>
#include <iostream>
#include <string>

#include "app/cli/cli.h"
#include "dictionary/dictionary_store.h"
#include "learning/learner_files.h"
#include "platform/codepage.h"
#include "platform/sound.h"
#include "platform/speech.h"

namespace tarvelo::cli {
namespace {

constexpr const char* kUsage = "usage: wordbook list | wordbook export FILE | wordbook add tr|bg HEADWORD";

// The word book as the program keeps it; a damaged file is reported and set aside. False
// (told) when the file is there but cannot be read.
bool OpenWordBook(learning::WordBook& book) {
  // Any message is printed whether or not the open succeeded, so a damaged file that was set aside
  // is reported while the command goes on.
  const bool read = book.Open();
  if (!book.Message().empty()) std::cerr << "tarvelo-cli: " << book.Message() << '\n';
  return read;
}

std::string OneLine(std::string_view utf8) {
  std::string out;
  // Newlines in a translation become " | " so that each entry stays on one tab-separated line.
  for (const char c : utf8) out += c == '\n' ? std::string(" | ") : std::string(1, c);
  return out;
}

int Add(const Args& args) {
  Direction d;
  if (args.size() != 3 || !DirectionFromTag(args[1], d)) return UsageError(kUsage);
  const DictionaryStore& store = ShippedDictionary();
  const std::string headword = FromUtf8(args[2], HeadwordCodePage(d));
  const auto& heads = store.Headwords(d);
  // The converted headword must equal a stored one byte for byte. The first match supplies the
  // translation from that direction's entry; no match exits 2.
  for (std::size_t i = 0; i < heads.size(); ++i) {
    if (heads[i] != headword) continue;
    const std::string_view translation =
        d == Direction::TurkishToBulgarian ? store.ReadTurkishEntry(i).translation : store.ReadBulgarianEntry(i);
    learning::WordBook book(learning::WordBookPath());
    // The book is opened only once the headword is found, so an unknown headword never touches the
    // file.
    if (!OpenWordBook(book)) return 1;
    const bool added = book.Add(d, headword, translation);
    // Why not, or a damaged file found and set aside on the way.
    if (!book.Message().empty()) std::cerr << "tarvelo-cli: " << book.Message() << '\n';
    return added ? 0 : 1;
  }
  std::cerr << "tarvelo-cli: wordbook: no headword '" << Shown(args[2]) << "'\n";
  return 2;
}

}  // namespace

int RunSay(const Args& args) {
  constexpr const char* kSayUsage = "usage: say tr|bg TEXT [--wav FILE]";
  std::string language, text, wav;
  // --wav takes the next argument as the file name and may stand anywhere. The first other
  // argument is the language, the second is the text, and a third is refused.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--wav") {
      if (++i == args.size()) return UsageError(kSayUsage);
      wav = args[i];
    } else if (language.empty()) {
      language = args[i];
    } else if (text.empty()) {
      text = args[i];
    } else {
      return UsageError(kSayUsage);
    }
  }
  if ((language != "tr" && language != "bg") || text.empty()) return UsageError(kSayUsage);
  std::string error;
  const auto sound =
      SynthesizeWave(language == "tr" ? SpeechLanguage::Turkish : SpeechLanguage::Bulgarian, text, error);
  if (!sound) {
    std::cerr << "tarvelo-cli: say: " << error << '\n';
    return 1;
  }
  if (wav.empty()) {  // to the sound device, when there is one
    // A missing sound device is only warned about; playback is still attempted and the exit status
    // stays 0.
    if (!HasSoundDevice()) std::cerr << "tarvelo-cli: say: no sound device; nothing is heard\n";
    DefaultSoundPlayer().Play(*sound);
    DefaultSoundPlayer().WaitIdle();
    return 0;
  }
  std::ofstream out(wav, std::ios::binary | std::ios::trunc);
  out << *sound;
  out.close();
  // Closing flushes the stream first, so a failed write shows in the stream state checked next.
  if (!out) {
    std::cerr << "tarvelo-cli: cannot write " << Shown(wav, kShownPathCharacters) << '\n';
    return 1;
  }
  return 0;
}

int RunWordBook(const Args& args) {
  if (args.empty()) return UsageError(kUsage);
  if (args[0] == "add") return Add(args);
  // list and export need exact argument counts; anything else, extra arguments included, falls
  // through to the usage error.
  if (args[0] == "list" && args.size() == 1) {
    learning::WordBook book(learning::WordBookPath());
    if (!OpenWordBook(book)) return 1;
    for (const learning::WordBookEntry& e : book.Entries()) {
      std::cout << DirectionTag(e.direction) << '\t' << ToUtf8(e.headword, HeadwordCodePage(e.direction)) << '\t'
                << OneLine(ToUtf8(e.translation, TranslationCodePage(e.direction))) << '\n';
    }
    return 0;
  }
  if (args[0] == "export" && args.size() == 2) {
    learning::WordBook book(learning::WordBookPath());
    if (!OpenWordBook(book)) return 1;
    const std::string tsv = book.ExportTsv();
    // A file name of "-" sends the TSV to standard output instead.
    if (args[1] == "-") {
      std::cout << tsv;
      return 0;
    }
    std::ofstream out(args[1], std::ios::binary | std::ios::trunc);
    out << tsv;
    out.close();
    if (!out) {
      std::cerr << "tarvelo-cli: cannot write " << Shown(args[1], kShownPathCharacters) << '\n';
      return 1;
    }
    return 0;
  }
  return UsageError(kUsage);
}

}  // namespace tarvelo::cli
