/*
 * Turns the command line into a start request, and carries that request as one text line from a
 * later start to the running copy. ParseStartArguments joins the non-option arguments into one
 * word, removes control characters and cuts the word to kMaxStartWordBytes. ShowRequest writes the
 * line, and ReadShowRequest checks a received line just as strictly, rejecting anything malformed.
 */
#include "app/start_request.h"

#include "platform/codepage.h"

namespace tarvelo {
namespace {

constexpr std::string_view kShow = "show";

// True for C0 controls, DEL and the C1 controls, which UTF-8 writes as 0xC2 followed by 0x80–0x9F;
// the text is taken to be valid UTF-8.
bool HasControlCharacters(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20 || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) return true;  // C1
  }
  return false;
}

// The first `limit` bytes, cut back to the start of a character.
std::string_view CutAtCharacter(std::string_view utf8, std::size_t limit) {
  if (utf8.size() <= limit) return utf8;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
  return utf8.substr(0, end);
}

}  // namespace

StartArguments ParseStartArguments(const std::vector<std::string>& args) {
  StartArguments result;
  StartWord word;
  std::string text;
  // Cleared by "--", after which every argument is part of the word, even one starting with '-'; a
  // lone "-" is always a word.
  bool options = true;
  for (const std::string& a : args) {
    if (options && a == "--") {
      options = false;
    } else if (options && (a == "--help" || a == "-h")) {
      result.help = true;
    } else if (options && a == "--bulgarian") {
      word.direction = Direction::BulgarianToTurkish;
    } else if (options && a.size() > 1 && a[0] == '-') {
      // The option is echoed only when it is printable UTF-8, so the one-line error never carries
      // raw bytes or line breaks.
      result.error = "unknown option '" + (IsValidUtf8(a) && !HasControlCharacters(a) ? a : std::string("?")) +
                     "' (tarvelo --help)";
      return result;
    } else {
      if (!IsValidUtf8(a)) {
        result.error = "the word is not UTF-8";
        return result;
      }
      if (!text.empty()) text += ' ';
      text += a;
    }
  }
  // Line breaks and tabs, as a selection may hold them, are spaces; the rest of the
  // control characters go.
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  std::string clean;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) continue;
    // A C1 control is two bytes, and both are skipped.
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      ++i;
      continue;
    }
    clean += text[i];
  }
  word.word = std::string(CutAtCharacter(clean, kMaxStartWordBytes));
  // A word of spaces only, or no word at all, leaves result.word empty; a --bulgarian given alone
  // is dropped with it.
  if (word.word.find_first_not_of(' ') != std::string::npos) result.word = std::move(word);
  return result;
}

std::string StartUsage() {
  return "usage: tarvelo [--bulgarian] [WORD]\n"
         "Starts Tarvelo, or brings the running window to the front. With WORD the window looks\n"
         "it up (its first letter chooses the direction; --bulgarian: Bulgarian-Turkish), so that\n"
         "a desktop shortcut can run: tarvelo \"$(xclip -o)\"\n";
}

std::string ShowRequest(const std::optional<StartWord>& word) {
  std::string line(kShow);
  if (word) {
    line += '\t';
    if (word->direction) line += DirectionTag(*word->direction);
    line += '\t';
    line += CutAtCharacter(word->word, kMaxStartWordBytes);
  }
  return line + '\n';
}

std::optional<std::optional<StartWord>> ReadShowRequest(std::string_view line) {
  if (line.size() > kMaxShowRequestBytes || !line.ends_with('\n')) return std::nullopt;
  line.remove_suffix(1);
  if (line == kShow) return std::optional<StartWord>{};
  if (!line.starts_with(kShow) || line.size() == kShow.size() || line[kShow.size()] != '\t') return std::nullopt;
  line.remove_prefix(kShow.size() + 1);
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  StartWord word;
  const std::string_view tag = line.substr(0, tab);
  if (!tag.empty()) {
    Direction d;
    if (!DirectionFromTag(tag, d)) return std::nullopt;
    word.direction = d;
  }
  const std::string_view text = line.substr(tab + 1);
  // The word must pass the same rules a start applies: not empty, within kMaxStartWordBytes, valid
  // UTF-8 and free of control characters.
  if (text.empty() || text.size() > kMaxStartWordBytes || !IsValidUtf8(text) || HasControlCharacters(text))
    return std::nullopt;
  word.word = std::string(text);
  return std::optional<StartWord>{std::move(word)};
}

}  // namespace tarvelo
