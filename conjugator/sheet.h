#pragma once
// The conjugation sheet: a small rich-text document of six person lines (ben, sen, o — an
// empty line — biz, siz, onlar). A tense fills the placeholders of SheetTemplate() in a
// work sheet; each placeholder carries the colour of its slot, and the text put in its
// place takes that colour. The finished work sheet is written out as RTF for the visible
// sheet.
//
// Person line n reads, as plain text:
//   pronoun TAB _STEM_ _ZAM_ _MOD_ _PERn_ " " _MU_ _MO_ _PEn_
// (no characters between the placeholders but the one space before the particle).
//
// Text handed to these routines is 8-bit Windows-1254.

#include <string>
#include <string_view>

#include "platform/rtf/rtf_document.h"

namespace tarvelo::conjugator {

// The placeholders. _STEM_, _ZAM_, _MOD_, _MU_ and _MO_ occur once on each of the six
// lines, _PER1_ … _PER6_ and _PE1_ … _PE6_ once each, on the line of their person.
inline constexpr std::string_view kStemSlot = "_STEM_";  // stem (black)
inline constexpr std::string_view kTenseSlot = "_ZAM_";  // tense suffix (red)
inline constexpr std::string_view kModSlot = "_MOD_";    // compound suffix (blue)
inline constexpr std::string_view kParticleSlot = "_MU_";  // question particle (green, bold)
inline constexpr std::string_view kAfterParticleSlot = "_MO_";  // what continues it (magenta, bold)
std::string_view PersonSlot(int person);       // "_PER1_" … "_PER6_": ending before the particle (magenta)
std::string_view AfterParticleEndingSlot(int person);  // "_PE1_" … "_PE6_": ending after it (blue)

// The template of a sheet (RTF, Windows-1254, font "Lumetra"), built once.
const std::string& SheetTemplate();
// The document that says "Не съществува такава комбинация!" in red bold, built once.
const std::string& NoCombinationSheet();
// A document like NoCombinationSheet() that says `sentence` (characters below 0x80 as
// they are, the others as Unicode escapes).
std::string RefusalSheet(std::u32string_view sentence);

// The colours of the template's colour table.
inline constexpr rtf::Color kRed{255, 0, 0};
inline constexpr rtf::Color kBlue{0, 0, 255};
inline constexpr rtf::Color kMagenta{255, 0, 255};
inline constexpr rtf::Color kDarkGreen{0, 128, 0};

// The work sheet a tense fills. SheetPending is set when the template is loaded and
// cleared by the tense when its sheet is complete (HighlightAbilitySuffix); a tense that
// does not form the chosen combination leaves it set.
struct WorkSheet {
  rtf::Document document;
  bool SheetPending = false;

  void LoadTemplate();  // the template, parsed; sets SheetPending
  void Clear();         // an empty document
};

// From the top of the sheet, replaces up to `count` occurrences of `token` by
// `replacement`, which takes the format of the token's first character. Each round
// searches from one past the previous find (from the top after a miss).
void ReplaceToken(rtf::Document& sheet, int count, std::string_view token, std::string_view replacement);

// Colours the first seven occurrences of `word` (all, when there are fewer).
void ColorWord(rtf::Document& sheet, std::string_view word, rtf::Color color);

// The last step of every complete sheet: with ability, "abil", "ebil", "yabil" and "yebil"
// turn pure blue; then SheetPending is cleared.
void HighlightAbilitySuffix(WorkSheet& sheet, bool ability);

// The finished sheet as RTF for the visible sheet: the work sheet written out, declaring
// the Turkish code page 1254 (\ansicpg1254, \deflang1254) and character set 162 in place
// of the Cyrillic 204, so that its Turkish letters read right whatever the system's code page.
// A sheet holding a character of code page 1251 above ASCII (only odd input does) is
// written as it is, since declaring another code page would change that character.
std::string FinishSheet(const rtf::Document& sheet);
// The rewriting step of FinishSheet on its own: the first \ansicpgN becomes \ansicpg1254;
// every \deflangN with the number of the first one becomes \deflang1254; every
// \fcharset204 becomes \fcharset162. A keyword that is missing is left missing.
std::string DeclareTurkishCodePage(std::string rtf);

// Document::Find on a copy of the plain text: the first `what` at or after `from` that lies
// within the 1000 characters from `from`, or -1.
int FindInText(std::u32string_view text, std::u32string_view what, int from);

// 8-bit Windows-1254 text as the document's Unicode text, and back.
std::u32string SheetText(std::string_view text);
std::string SheetBytes(std::u32string_view text);

}  // namespace tarvelo::conjugator
