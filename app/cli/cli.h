#pragma once
// tarvelo-cli: the command-line companion. Each command is a function over the
// arguments after its name; it writes UTF-8 and returns the exit status.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::cli {

using Args = std::vector<std::string>;

inline constexpr int kUsageError = 64;

// Prints "tarvelo-cli: message" and the usage line to standard error; returns 64.
int UsageError(std::string_view message);

// An argument (UTF-8) as a message quotes it: control characters escaped ("\e", "\x07",
// "\u009b", a byte that is not UTF-8 "\xff"), so that nothing a terminal acts on reaches
// it, and cut after `characters` characters with "..." after it (a word after 40, a file
// name after kShownPathCharacters).
inline constexpr std::size_t kShownPathCharacters = 256;
std::string Shown(std::string_view utf8, std::size_t characters = 40);

// The dictionary commands (dictionary_commands.cpp).
int RunLookup(const Args& args);
int RunList(const Args& args);
int RunInfo(const Args& args);
int RunStats(const Args& args);

// Key maps and transliteration (keyboard_commands.cpp).
int RunTranslit(const Args& args);
int RunKeys(const Args& args);

// The number speller (numbers_commands.cpp).
int RunSpell(const Args& args);

// The rich-text command (rtf_commands.cpp): an RTF file's text, or what our writer makes of it.
// Larger inputs are refused: the program's own documents are a few kilobytes.
inline constexpr std::size_t kMaxRtfBytes = std::size_t{64} << 20;
int RunRtf(const Args& args);
// The text of an RTF document as UTF-8 lines, one per paragraph.
std::string DocumentText(std::string_view rtf);

// Suggestions for a text that is not exactly a headword (suggest_commands.cpp).
int RunSuggest(const Args& args);
// Every word of a text with the headword it is read as (gloss_commands.cpp).
int RunGloss(const Args& args);

// The forms of a headword (forms_commands.cpp): declension, paradigms, as label<TAB>form lines.
int RunForms(const Args& args);

// The verb conjugator (conjugator_commands.cpp): the sheet of one tense as text or RTF.
int RunConjugate(const Args& args);

// The StarDict export (export_commands.cpp): both books into a folder.
int RunExport(const Args& args);

// The learner's word book (learning_commands.cpp): list, export as TSV, add a headword.
int RunWordBook(const Args& args);
// Speaks TEXT through the sound device, or writes the sound to a wave file.
int RunSay(const Args& args);

}  // namespace tarvelo::cli
