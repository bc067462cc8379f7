#pragma once
// What a start of the program asks for: `tarvelo WORD` starts the window on WORD (or, when
// a copy runs, has that copy show WORD), `tarvelo --bulgarian WORD` looks WORD up in the
// Bulgarian–Turkish direction. Without --bulgarian the word's first letter chooses the
// direction, as for a copied word (clipboard/clipboard_notice.h). Plain C++: the program
// entry and the single-instance socket use it.
//
// A later start passes its word to the running copy over the single-instance socket as
// one line: "show\n" alone, or "show\t" + tag ("tr", "bg" or empty) + "\t" + the word
// (UTF-8) + "\n".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/direction.h"

namespace tarvelo {

// The longest word a start passes on, in bytes; a longer one is cut at a character
// boundary (the look-up reads only its first 30 letters anyway).
inline constexpr std::size_t kMaxStartWordBytes = 512;
// The longest request line the running copy reads.
inline constexpr std::size_t kMaxShowRequestBytes = kMaxStartWordBytes + 16;

struct StartWord {
  std::string word;                    // UTF-8, no control characters
  std::optional<Direction> direction;  // none: the first letter chooses
  friend bool operator==(const StartWord&, const StartWord&) = default;
};

struct StartArguments {
  bool help = false;
  std::string error;  // a command line that was not understood, said in one line
  std::optional<StartWord> word;
};

// The arguments after the program's name (Qt's own already taken out): [--bulgarian]
// [--] WORD..., words joined by spaces. An empty or blank word is no word.
StartArguments ParseStartArguments(const std::vector<std::string>& args);

// The usage text of `tarvelo --help`.
std::string StartUsage();

// The line a later start sends.
std::string ShowRequest(const std::optional<StartWord>& word);

// A request line as received (with its "\n"): nullopt for anything else, which the
// running copy ignores; an engaged optional holding no word for a plain "show\n".
std::optional<std::optional<StartWord>> ReadShowRequest(std::string_view line);

}  // namespace tarvelo
