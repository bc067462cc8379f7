/*
 * Reads a UTF-8 text word by word: it splits the text into words, joins neighbouring words into
 * multi-word headwords where it can, and asks the suggestion engine for the best reading of each
 * word or group, making one GlossLine with its place in the text. The constructor indexes each
 * direction's multi-word headwords by their folded first word, keeping the most words any of them
 * has; Gloss uses this to bound how many words it tries to join. Each distinct text is read once
 * through a memo. Words that start with digits are spelled as numbers. Headwords and translations
 * are converted between UTF-8 and the direction's code pages: Windows-1254 for Turkish,
 * Windows-1251 for Bulgarian.
 */
#include "suggest/gloss.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "dictionary/folding.h"
#include "numbers/speller.h"
#include "platform/codepage.h"
#include "suggest/letters.h"

namespace tarvelo::suggest {
namespace {

// Headwords are kept in the page of the text's language, and translations in the other page of the
// same pair.
CodePage HeadwordPage(Direction d) {
  return d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
}
CodePage TranslationPage(Direction d) {
  return d == Direction::TurkishToBulgarian ? CodePage::Windows1251 : CodePage::Windows1254;
}

// Both the constructor's keys and LongestStartingWith's lookups are folded here, so they compare
// equal.
std::string Folded(Direction d, std::string_view bytes) {
  return d == Direction::TurkishToBulgarian ? FoldTurkish(bytes) : FoldCyrillic(bytes);
}

// One character of UTF-8 at `at`: its code point and length (never past the end of `s`).
char32_t Decode(std::string_view s, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(s[at]);
  // The length comes from the lead byte (under 0x80 one byte, under 0xE0 two, under 0xF0 three,
  // else four) and is cut to the bytes that are left. Example: 0xD0 0xB0 gives length 2 and (0x10
  // << 6) | 0x30 = U+0430.
  length = std::min<std::size_t>(lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4, s.size() - at);
  // The mask 0x7F >> length keeps 5, 4 or 3 payload bits for a 2-, 3- or 4-byte lead.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
  return cp;
}

bool IsDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }

// Letters of the scripts the two languages are written in, their marks, and digits.
bool IsWordCharacter(char32_t cp) {
  if (cp < 0x80) return IsDigit(cp) || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
  if (cp >= 0xC0 && cp <= 0x24F) return cp != 0xD7 && cp != 0xF7;  // Latin letters, not × ÷
  // Combining marks U+0300…036F and Cyrillic U+0400…052F.
  return (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x400 && cp <= 0x52F);
}

// What joins two parts of one word: the apostrophe before a Turkish suffix, the hyphen
// of a Bulgarian compound.
bool IsJoiner(Direction d, char32_t cp) {
  if (d == Direction::TurkishToBulgarian) return cp == '\'' || cp == 0x2019;
  return cp == '-' || cp == 0x2010 || cp == 0x2011;
}

// The no-break space counts, so words split only by it still stand together.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0xA0; }

// An entry's text on one line: its line breaks and tabs become single spaces.
std::string OneLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    const bool space = c == '\n' || c == '\r' || c == '\t' || c == ' ';
    if (space) {
      // A run of whitespace becomes one space, and leading whitespace is dropped because nothing
      // has been written yet.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string Trimmed(std::string_view text) {
  // Only plain spaces are trimmed; a text of spaces alone gives an empty string.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

// `start` is the first byte of the word being read and `end` is the byte after its last word
// character. A joiner is passed over only when it directly follows a word character and a word
// character comes right after it. So по-добре stays one word, while по- gives по. The words are
// views into `utf8` and must not outlive it.
std::vector<std::string_view> SplitWords(Direction d, std::string_view utf8) {
  std::vector<std::string_view> words;
  std::size_t start = std::string_view::npos;  // of the word being read
  std::size_t end = 0;                         // after its last word character
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size(); i += length) {
    const char32_t cp = Decode(utf8, i, length);
    if (IsWordCharacter(cp)) {
      if (start == std::string_view::npos) start = i;
      end = i + length;
      continue;
    }
    // A joiner stays only between two word characters.
    if (start != std::string_view::npos && end == i && IsJoiner(d, cp) && i + length < utf8.size()) {
      std::size_t next_length = 0;
      // `end` is not moved past the joiner here, so a word never ends on one; the next word
      // character moves it on.
      if (IsWordCharacter(Decode(utf8, i + length, next_length))) continue;
    }
    if (start != std::string_view::npos) words.push_back(utf8.substr(start, end - start));
    start = std::string_view::npos;
  }
  if (start != std::string_view::npos) words.push_back(utf8.substr(start, end - start));
  return words;
}

// Counts Latin and Cyrillic letters, skipping digits and combining marks, and the larger count
// wins. On a tie the first letter decides, and with no letters at all `first` stays empty.
// Example: "Sofia София" has 5 of each, so its first letter makes it Turkish.
std::optional<Direction> DirectionOfScript(std::string_view utf8) {
  std::size_t latin = 0, cyrillic = 0;
  std::optional<Direction> first;
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size(); i += length) {
    const char32_t cp = Decode(utf8, i, length);
    if (!IsWordCharacter(cp) || IsDigit(cp) || (cp >= 0x300 && cp <= 0x36F)) continue;
    // After the filter above, a code point from U+0400 up can only be Cyrillic.
    const bool is_cyrillic = cp >= 0x400;
    ++(is_cyrillic ? cyrillic : latin);
    if (!first) first = is_cyrillic ? Direction::BulgarianToTurkish : Direction::TurkishToBulgarian;
  }
  if (latin == cyrillic) return first;  // none of either, or as many: the first letter's
  return latin > cyrillic ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish;
}

// A line with an empty headword is one nothing was read for, including a number too long to spell.
// Words that do not fit the headword page are skipped. Duplicates are caught after lowering the
// case, so two spellings that differ only in case are listed once.
std::vector<std::string> UnreadWords(Direction d, const GlossResult& result) {
  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  for (const GlossLine& line : result.lines) {
    if (!line.headword.empty()) continue;
    std::string bytes;
    if (!TryFromUtf8(line.word, HeadwordPage(d), bytes)) continue;
    std::string small = LowerCase(d, bytes);
    if (seen.insert(small).second) words.push_back(std::move(small));
  }
  return words;
}

std::string FormatGlossLine(const GlossLine& line) {
  return line.word + '\t' + line.headword + '\t' + line.how + '\t' + line.translation;
}

// For every headword of two to kMaxWords words, the largest word count is kept under its folded
// first word. Single-word headwords are not stored, and a lookup that finds nothing gives 1.
// Example: headwords "her şey" and a three-word one starting "her" leave 3 under "her".
Glosser::Glosser(const DictionaryStore& store, const SuggestionEngine& engine) : store_(store), engine_(engine) {
  for (Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
    auto& starts = d == Direction::TurkishToBulgarian ? turkish_starts_ : bulgarian_starts_;
    for (std::string_view head : store.Headwords(d)) {
      const std::size_t space = head.find(' ');
      if (space == std::string_view::npos) continue;
      const std::size_t words = static_cast<std::size_t>(std::count(head.begin(), head.end(), ' ')) + 1;
      if (words > kMaxWords) continue;
      std::size_t& most = starts[Folded(d, head.substr(0, space))];
      most = std::max(most, words);
    }
  }
}

std::size_t Glosser::LongestStartingWith(Direction d, std::string_view word) const {
  const auto& starts = d == Direction::TurkishToBulgarian ? turkish_starts_ : bulgarian_starts_;
  // The typed word goes from UTF-8 to the headword page and is folded like the keys. A word with
  // no multi-word headword gives 1, which means nothing is joined.
  const auto it = starts.find(Folded(d, FromUtf8(word, HeadwordPage(d))));
  return it == starts.end() ? 1 : it->second;
}

// The engine's best reading of `text` in the direction's own language. A group of words
// is taken only as a multi-word headword found without a typo: two words next to each
// other are not one word mistyped.
bool Glosser::Read(Direction d, std::string_view text, bool single_word, Reading& reading) const {
  // Only the single best suggestion is asked for.
  const SuggestResult result = engine_.Suggest(d, text, 1);
  if (result.status != SuggestResult::Status::Ok || result.suggestions.empty()) return false;
  const Suggestion& best = result.suggestions.front();
  // A text the engine takes for the other language counts as unread in this direction.
  if (best.kind == Kind::OtherLanguage) return false;
  // A group of words counts only as an exact-enough match to a headword that itself contains a
  // space; otherwise two words could be taken for one word with a typo.
  if (!single_word && (best.kind == Kind::Typo || store_.Headword(d, best.index).find(' ') == std::string_view::npos))
    return false;
  reading.index = best.index;
  reading.kind = best.kind;
  // Only a form reading carries an analysis. It comes in the headword list's code page and is
  // converted here.
  if (best.kind == Kind::Form) reading.analysis = ToUtf8(best.analysis, HeadwordPage(d));
  return true;
}

GlossLine Glosser::Line(Direction d, std::string_view text, const Reading& reading) const {
  GlossLine line;
  line.word = text;
  line.headword = ToUtf8(store_.Headword(d, reading.index), HeadwordPage(d));
  line.how = KindName(reading.kind);
  if (!reading.analysis.empty()) line.how += ": " + reading.analysis;
  line.entry = reading.index;
  line.kind = reading.kind;
  line.analysis = reading.analysis;
  // A Turkish entry gives its translation field and a Bulgarian entry its whole text. Either is
  // flattened to one line and converted from the other language's page.
  const std::string_view translation = d == Direction::TurkishToBulgarian
                                           ? store_.ReadTurkishEntry(reading.index).translation
                                           : store_.ReadBulgarianEntry(reading.index);
  line.translation = ToUtf8(OneLine(translation), TranslationPage(d));
  return line;
}

// A number of up to twelve digits (in Turkish also with its suffix: 1990'da) in the
// speller's words; anything longer is left unread.
GlossLine Glosser::Number(Direction d, std::string_view word) {
  GlossLine line;
  line.word = word;
  // Only the leading digits are spelled; a Turkish suffix after them is kept in `word` but not
  // read.
  const std::size_t digits = word.find_first_not_of("0123456789");
  const std::string_view number = word.substr(0, digits);
  // More than twelve digits leaves the headword empty, so the word is treated as unread and
  // UnreadWords lists it.
  if (number.size() > 12) return line;
  const SpelledNumber spelled = SpellNumber(number);
  const std::string turkish = ToUtf8(Trimmed(spelled.turkish), CodePage::Windows1254);
  const std::string bulgarian = ToUtf8(spelled.bulgarian, CodePage::Windows1251);
  const bool from_turkish = d == Direction::TurkishToBulgarian;
  // The headword is in the text's language and the translation in the other.
  line.headword = from_turkish ? turkish : bulgarian;
  line.how = "number";
  line.translation = from_turkish ? bulgarian : turkish;
  return line;
}

GlossResult Glosser::Gloss(Direction d, std::string_view utf8, const Progress& progress) const {
  GlossResult result;
  // Invalid UTF-8 gives no lines at all: only `valid` and `error_at` are set.
  if (!tarvelo::IsValidUtf8(utf8, &result.error_at)) {
    result.valid = false;
    return result;
  }
  const std::vector<std::string_view> words = SplitWords(d, utf8);
  // Whether only spaces stand between word i and word i + 1.
  const auto adjoining = [&](std::size_t i) {
    const std::size_t from = static_cast<std::size_t>(words[i].data() + words[i].size() - utf8.data());
    const std::size_t to = static_cast<std::size_t>(words[i + 1].data() - utf8.data());
    std::size_t length = 0;
    for (std::size_t k = from; k < to; k += length) {
      if (!IsSpace(Decode(utf8, k, length))) return false;
    }
    return true;
  };
  // A text repeats its words: each is read once.
  std::unordered_map<std::string, std::optional<Reading>> read;
  // try_emplace leaves an empty optional when the reading fails, so failures are remembered too.
  // The reference stays valid later because unordered_map elements do not move on rehash.
  const auto read_once = [&](const std::string& text, bool single_word) -> const std::optional<Reading>& {
    auto [it, fresh] = read.try_emplace(text);
    if (fresh) {
      Reading reading;
      if (Read(d, text, single_word, reading)) it->second = std::move(reading);
    }
    return it->second;
  };
  const auto offset_of = [&](std::size_t i) { return static_cast<std::size_t>(words[i].data() - utf8.data()); };
  // The line of words i … last, placed where they stand.
  const auto add = [&](GlossLine line, std::size_t i, std::size_t last) {
    line.offset = offset_of(i);
    // The length runs from the first word's start to the last word's end, including the spaces
    // between them.
    line.length = offset_of(last) + words[last].size() - line.offset;
    result.lines.push_back(std::move(line));
  };
  std::size_t next_report = Glosser::kProgressWords;
  for (std::size_t i = 0; i < words.size();) {
    if (progress && i >= next_report) {
      // The next report is counted from the current word, because `i` can jump ahead by several
      // words when they are joined.
      next_report = i + Glosser::kProgressWords;
      // The callback gets the byte offset of the word about to be read. Returning false ends the
      // gloss with `stopped` set and the lines made so far.
      if (!progress(offset_of(i))) {
        result.stopped = true;
        return result;
      }
    }
    const std::string_view word = words[i];
    const std::size_t digits = word.find_first_not_of("0123456789");
    // In Turkish, digits followed by an apostrophe (ASCII, or U+2019 as its UTF-8 bytes) are a
    // number with a suffix: for 1990'da, digits is 4 and word[4] is '\''.
    const bool suffixed = d == Direction::TurkishToBulgarian && digits != std::string_view::npos &&
                          (word[digits] == '\'' || word.substr(digits, 3) == "\xE2\x80\x99");
    // The word must start with a digit. Then it is a number either when it is all digits or when
    // it is a suffixed Turkish number; 12abc falls through to an ordinary reading.
    if (digits != 0 && (digits == std::string_view::npos || suffixed)) {
      add(Number(d, word), i, i);
      ++i;
      continue;
    }
    // The longest multi-word headword whose words stand here, then the word alone.
    std::size_t together = std::min(LongestStartingWith(d, word), words.size() - i);
    // The group is cut at the first gap that is not only spaces. Example: with 3 allowed and a
    // comma after the second word, together becomes 2.
    for (std::size_t k = 1; k < together; ++k) {
      if (!adjoining(i + k - 1)) together = k;
    }
    bool found = false;
    // Tries the longest group first and goes down to two words; the first group read wins and
    // takes all its words.
    for (std::size_t n = together; n >= 2 && !found; --n) {
      std::string joined(word);
      // The words are joined with single spaces, whatever spacing stood between them in the text,
      // to match how a headword is written.
      for (std::size_t k = 1; k < n; ++k) (joined += ' ') += words[i + k];
      if (const std::optional<Reading>& reading = read_once(joined, false)) {
        add(Line(d, joined, *reading), i, i + n - 1);
        i += n;
        found = true;
      }
    }
    if (found) continue;
    // A single word may also be read as a typo, which a group never is.
    if (const std::optional<Reading>& reading = read_once(std::string(word), true)) {
      add(Line(d, word, *reading), i, i);
    } else {
      // An unread line keeps an empty headword and kNoEntry; UnreadWords picks such lines out.
      GlossLine unread;
      unread.word = word;
      add(std::move(unread), i, i);
    }
    ++i;
  }
  // The final report gives the whole text's size. Its answer is not checked, since the reading is
  // already done.
  if (progress) progress(utf8.size());
  return result;
}

}  // namespace tarvelo::suggest
