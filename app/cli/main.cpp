/*
 * Runs tarvelo-cli. main checks that every argument after the command name is valid UTF-8, finds
 * the command in kCommands by name and calls its function with the remaining arguments. It turns
 * any std::exception into exit status 1. The same table drives the help text, so a command added
 * to it is both runnable and listed. Shown and UsageError, used by the commands, are defined here.
 */
#include <cstdio>
#include <iostream>
#include <string>

#include "app/cli/cli.h"
#include "platform/codepage.h"

namespace tarvelo::cli {
namespace {

// One row of the dispatch table: the name typed after tarvelo-cli, the function run with the
// arguments after it, and its help text, whose continuation lines are indented to line up with the
// descriptions.
struct Command {
  const char* name;
  int (*run)(const Args&);
  const char* usage;
};

constexpr Command kCommands[] = {
    {"lookup", RunLookup,
     "lookup [--json] tr|bg [WORD|-]\n"
     "                      the headword that typing WORD shows, and its translation; without WORD (or -)\n"
     "                      every line of standard input, each answer ended by an empty line; --json: one\n"
     "                      line of JSON an answer (query, headword, exact, translation, phrases)"},
    {"list", RunList, "list tr|bg WORD     the word-list window that typing WORD shows, one headword a line"},
    {"conjugate", RunConjugate,
     "conjugate VERB [--tense T | --all] [--negative] [--question] [--ability] [--compound di|mis|se] [--rtf]\n"
     "                      the conjugation sheet of a Turkish infinitive (T: present past reported aorist\n"
     "                      future conditional optative imperative necessitative; --all: every tense in one document)"},
    {"suggest", RunSuggest,
     "suggest tr|bg TEXT  up to 10 headwords TEXT may mean, best first: headword, how it was found\n"
     "                      (exact case letters form typo \"other language\") and for a form its analysis"},
    {"forms", RunForms,
     "forms tr|bg WORD|--all  the forms of a headword, one \"label<TAB>form\" a line: Turkish nouns\n"
     "                      declined, Bulgarian nouns, adjectives and verbs; none for an invariable word;\n"
     "                      --all: every headword's, as \"headword<TAB>label<TAB>form\""},
    {"gloss", RunGloss,
     "gloss tr|bg [FILE|-] every word of a UTF-8 text (standard input without FILE), one a line:\n"
     "                      word, headword, how it was read (exact case letters \"form: ANALYSIS\" typo\n"
     "                      number, or empty when nothing fits) and translation, separated by tabs"},
    {"info", RunInfo, "info WORD           the additional information of a Turkish headword"},
    {"rtf", RunRtf,
     "rtf FILE [--roundtrip] the text of an RTF file (- reads standard input), or our writer's RTF of it"},
    {"stats", RunStats, "stats               the number of headwords and documents"},
    {"translit", RunTranslit, "translit TEXT       Bulgarian TEXT in Latin letters of the Turkish alphabet"},
    {"keys", RunKeys, "keys turkish|bds|phonetic TEXT  what the key map makes of TEXT typed on a US keyboard"},
    {"wordbook", RunWordBook,
     "wordbook list|export FILE|add tr|bg HEADWORD\n"
     "                      the word book: its entries, a UTF-8 TSV of them (front, back, tag)\n"
     "                      for flash cards and spreadsheets (- is standard output), or one more"},
    {"say", RunSay,
     "say tr|bg TEXT [--wav FILE]  speaks TEXT with the Turkish or Bulgarian voice, or writes the\n"
     "                      sound to FILE as a wave file"},
    {"export", RunExport,
     "export stardict DIR  both dictionaries as StarDict books (tarvelo-tr-bg, tarvelo-bg-tr) into DIR, for\n"
     "                      GoldenDict, sdcv and e-readers"},
    {"spell", RunSpell, "spell NUMBER        NUMBER (up to 12 digits) in Turkish words, then in Bulgarian words"},
};

void PrintHelp(std::ostream& out) {
  out << "usage: tarvelo-cli COMMAND [ARGS]\n\nText is UTF-8 in and out. Commands:\n";
  for (const Command& c : kCommands) out << "  " << c.usage << '\n';
  out << "\nExit status:\n"
         "  0   done (lookup: the box shows the found colour)\n"
         "  1   lookup: another headword is shown; suggest: nothing found, or TEXT has no letters to go by;\n"
         "      gloss: the text is not UTF-8 (the offset of the first bad byte is given);\n"
         "      say: no sound could be made; any command: a file or the dictionary could not be read\n"
         "      or written\n"
         "  2   lookup, info, forms, wordbook add: no such headword or document; conjugate: not a Turkish\n"
         "      infinitive; spell: not a number\n"
         "  3   conjugate: the tense has no such combination\n"
         "  64  the command line was not understood (also an argument that is not UTF-8)\n";
}

}  // namespace

std::string Shown(std::string_view utf8, std::size_t limit) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto escaped = [](std::string_view prefix, unsigned char value) {
    return std::string(prefix) + kHex[value >> 4] + kHex[value & 0xF];
  };
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    // characters counts the code points shown so far. When the limit is reached with input left,
    // "..." replaces the rest, so a string of exactly limit characters is shown whole.
    if (characters++ == limit) {
      out += "...";
      break;
    }
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The length is taken from the lead byte and the slice is checked as UTF-8. A bad or truncated
    // sequence falls back to one byte, so a stray byte such as 0xff is escaped alone and the next
    // byte is read afresh.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::string_view character = utf8.substr(i, length);
    if (!tarvelo::IsValidUtf8(character)) character = utf8.substr(i, 1);
    i += character.size();
    // Escape gets its own short form; other C0 controls, DEL and stray bytes become \x followed by
    // two hex digits.
    if (lead == 0x1B) {
      out += "\\e";
    } else if (lead < 0x20 || lead == 0x7F || (lead >= 0x80 && character.size() == 1)) {
      out += escaped("\\x", lead);  // a control character, or a byte that is not UTF-8
    } else if (lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0) {
      out += escaped("\\u00", static_cast<unsigned char>(character[1]));  // U+0080 to U+009F
    } else {
      out += character;
    }
  }
  return out;
}

int UsageError(std::string_view message) {
  std::cerr << "tarvelo-cli: " << message << "\n(tarvelo-cli --help lists the commands)\n";
  return kUsageError;
}

}  // namespace tarvelo::cli

int main(int argc, char** argv) {
  using namespace tarvelo::cli;
  // With no command, the usage error exits 64; help requests go to standard output and exit 0.
  if (argc < 2) return UsageError("no command given");
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintHelp(std::cout);
    return 0;
  }
  // Arguments are checked before dispatch, so no command sees invalid UTF-8. The reported index
  // counts from 1 after the command name, and at is the byte offset of the first bad byte.
  for (int i = 2; i < argc; ++i) {
    std::size_t at = 0;
    if (!tarvelo::IsValidUtf8(argv[i], &at)) {
      return UsageError("argument " + std::to_string(i - 1) + " is not UTF-8 (a stray byte at offset " +
                        std::to_string(at) + ")");
    }
  }
  for (const Command& c : kCommands) {
    if (name == c.name) {
      // A command that throws is reported with its exception's message and exit status 1, which
      // the help text lists as a file or the dictionary that could not be read or written.
      try {
        return c.run(Args(argv + 2, argv + argc));
      } catch (const std::exception& e) {
        std::cerr << "tarvelo-cli: " << e.what() << '\n';
        return 1;
      }
    }
  }
  // The unknown name is passed through Shown, so control characters in it reach the terminal only
  // as escapes.
  return UsageError("unknown command '" + Shown(name) + "'");
}
