/*
 * Builds the sheet's fixed RTF texts and the helpers that fill, colour and finish a work sheet.
 * LoadTemplate copies a template parsed once into the work sheet and marks it pending.
 * ReplaceToken swaps placeholders found in the document's Unicode plain text, which SheetText
 * derives from Windows-1254 bytes. HighlightAbilitySuffix colours the ability suffix and clears
 * the pending flag. FinishSheet writes the RTF and, unless the text holds a code page 1251
 * character above ASCII, rewrites its code-page keywords to Turkish.
 */
#include "conjugator/sheet.h"

#include <algorithm>
#include <array>

#include "platform/codepage.h"

namespace tarvelo::conjugator {
namespace {

// Indexed by person - 1, so _PER1_ belongs to ben and _PER6_ to onlar.
constexpr std::array<std::string_view, 6> kPersonSlots = {"_PER1_", "_PER2_", "_PER3_",
                                                           "_PER4_", "_PER5_", "_PER6_"};
constexpr std::array<std::string_view, 6> kAfterParticleSlots = {"_PE1_", "_PE2_", "_PE3_",
                                                                  "_PE4_", "_PE5_", "_PE6_"};

// Each piece of the template is followed by LF CR (in this order).
std::string BuildSheetTemplate() {
  // In the plain text, "_\b0 PE1_" reads "_PE1_", because the control word \b0 and the space that
  // ends it are not text; the bold switched on at _MU_ covers only the first underscore of that
  // slot.
  static constexpr std::string_view kPieces[] = {
      R"({\rtf1\ansi\ansicpg1254\deff0\deflang1254{\fonttbl{\f0\fswiss\fprq2\fcharset162 Lumetra;}})",
      R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;\red255\green0\blue255;\red0\green128\blue0;})",
      R"(\viewkind4\uc1\pard\tx426\f0\fs20\par)",
      R"(\pard\tx710\lang1033\f1 ben\tab _STEM_\cf1 _ZAM_\cf2 _MOD_\cf3 _PER1_\f1  \cf4\b _MU_\cf3 _MO_\cf2 _\b0 PE1_\cf0\f0\par)",
      R"(sen \tab _STEM_\cf1 _ZAM_\cf2 _MOD_\cf3 _PER2_\f1  \cf4\b _MU_\cf3 _MO_\cf2 _\b0 PE2_\cf0\f0\par)",
      R"(o\tab _STEM_\cf1 _ZAM_\cf2 _MOD_\cf3 _PER3_\f1  \cf4\b _MU_\cf3 _MO_\cf2 _\b0 PE3_\cf0\f0\par)",
      R"(\par)",
      R"(biz\tab _STEM_\cf1 _ZAM_\cf2 _MOD_\cf3 _PER4_\f1  \cf4\b _MU_\cf3 _MO_\cf2 _\b0 PE4_\cf0\f0\par)",
      R"(siz\tab _STEM_\cf1 _ZAM_\cf2 _MOD_\cf3 _PER5_\f1  \cf4\b _MU_\cf3 _MO_\cf2 _\b0 PE5_\cf0\f0\par)",
      R"(onlar\tab _STEM_\cf1 _ZAM_\cf2 _MOD_\cf3 _PER6_\f1  \cf4\b _MU_\cf3 _MO_\cf2 _\b0 PE6_\cf0\f0\par)",
      R"(\pard\tx568\lang1026\f0\par)",
      R"(})",
  };
  // The last piece also gets its LF CR, so the template ends with a line break after the closing
  // brace.
  std::string out;
  for (std::string_view piece : kPieces) {
    out += piece;
    out += "\n\r";
  }
  return out;
}

// The pieces are joined by LF CR; nothing follows the last one.
std::string BuildNoCombinationSheet() {
  static constexpr std::string_view kPieces[] = {
      R"({\rtf1\ansi\ansicpg1251\deff0\deflang1026{\fonttbl{\f0\fswiss\fprq2\fcharset0 Lumetra;}})",
      R"({\colortbl ;\red255\green0\blue0;})",
      R"(\viewkind4\uc1\pard\cf1\lang1033\b\f0\fs20\par)",
      R"(\u1053?\u1077? \u1089?\u1098?\u1097?\u1077?\u1089?\u1090?\u1074?\u1091?\u1074?\u1072? )"
      R"(\u1090?\u1072?\u1082?\u1072?\u1074?\u1072? )"
      R"(\u1082?\u1086?\u1084?\u1073?\u1080?\u1085?\u1072?\u1094?\u1080?\u1103?!\cf0\lang1026\b0\f1\par)",
      R"(})",
  };
  // The separator goes only between pieces, so this text, unlike the template, ends right at the
  // closing brace.
  std::string out;
  for (std::string_view piece : kPieces) {
    if (!out.empty()) out += "\n\r";
    out += piece;
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The position of `text` at or after `from` that no digit follows, or npos.
std::size_t FindWhole(const std::string& rtf, std::string_view text, std::size_t from) {
  // A match followed by a digit is skipped, so searching for "fcharset204" passes over
  // "fcharset2040" and looks again one character further on.
  for (std::size_t p = rtf.find(text, from); p != std::string::npos; p = rtf.find(text, p + 1)) {
    const std::size_t end = p + text.size();
    if (end >= rtf.size() || !IsDigit(rtf[end])) return p;
  }
  return std::string::npos;
}

// The keyword with its number at p ("deflang1026").
std::string KeywordAt(const std::string& rtf, std::size_t p, std::size_t keyword_length) {
  // Takes the keyword's fixed length and then every digit after it; at "ansicpg1251}" with length
  // 7 this yields "ansicpg1251".
  std::size_t end = p + keyword_length;
  while (end < rtf.size() && IsDigit(rtf[end])) ++end;
  return rtf.substr(p, end - p);
}

void ReplaceWhole(std::string& rtf, std::string_view from, std::string_view to, bool all) {
  // The next search starts after the inserted text, so a replacement is not matched again; with
  // all false only the first whole match changes.
  for (std::size_t p = FindWhole(rtf, from, 0); p != std::string::npos; p = FindWhole(rtf, from, p + to.size())) {
    rtf.replace(p, from.size(), to);
    if (!all) return;
  }
}

}  // namespace

// at() throws std::out_of_range for a person outside 1 to 6.
std::string_view PersonSlot(int person) { return kPersonSlots.at(static_cast<std::size_t>(person - 1)); }
std::string_view AfterParticleEndingSlot(int person) {
  return kAfterParticleSlots.at(static_cast<std::size_t>(person - 1));
}

const std::string& SheetTemplate() {
  // A function-local static is built on the first call, and C++ initialises it only once, even
  // with concurrent first calls.
  static const std::string text = BuildSheetTemplate();
  return text;
}

const std::string& NoCombinationSheet() {
  static const std::string text = BuildNoCombinationSheet();
  return text;
}

std::string RefusalSheet(std::u32string_view sentence) {
  std::string text;
  for (const char32_t c : sentence) {
    if (c < 0x80) text += static_cast<char>(c);
    else text += "\\u" + std::to_string(static_cast<int>(c)) + "?";
  }
  return std::string(R"({\rtf1\ansi\ansicpg1251\deff0\deflang1026{\fonttbl{\f0\fswiss\fprq2\fcharset0 Lumetra;}})") +
         "\n\r" + R"({\colortbl ;\red255\green0\blue0;})" + "\n\r" + R"(\viewkind4\uc1\pard\cf1\lang1033\b\f0\fs20\par)" +
         "\n\r" + text + R"(\cf0\lang1026\b0\f1\par)" + "\n\r}";
}

void WorkSheet::LoadTemplate() {
  // Parsed once; every sheet starts from a copy.
  static const rtf::Document parsed = rtf::Document::Parse(SheetTemplate());
  // Assigns a copy of the parsed template, so slot replacements never reach the shared original.
  document = parsed;
  SheetPending = true;
}

// Leaves SheetPending as it was.
void WorkSheet::Clear() { document = rtf::Document::Parse("{\\rtf1\\ansi }"); }

std::u32string SheetText(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  // One character per byte, so the length of a converted token equals its byte length.
  for (char c : text) out += ByteToUnicode(static_cast<unsigned char>(c), CodePage::Windows1254);
  return out;
}

std::string SheetBytes(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    unsigned char b;
    // A character with no Windows-1254 byte is written as '?'.
    out += UnicodeToByte(c, CodePage::Windows1254, b) ? static_cast<char>(b) : '?';
  }
  return out;
}

void ReplaceToken(rtf::Document& sheet, int count, std::string_view token, std::string_view replacement) {
  const std::u32string what = SheetText(token);
  const std::u32string with = SheetText(replacement);
  int start = 0;
  for (int i = 0; i < count; ++i) {
    const int found = sheet.Find(what, start);
    // After a miss the next round searches from the top again, so with count 3 and one occurrence,
    // round one replaces it and rounds two and three both miss.
    start = found < 0 ? 0 : found + 1;
    if (found >= 0) sheet.Replace(found, static_cast<int>(what.size()), with);
  }
}

int FindInText(std::u32string_view text, std::u32string_view what, int from) {
  from = std::max(from, 0);
  if (what.empty() || static_cast<std::size_t>(from) >= text.size()) return -1;
  // Only 1000 characters from `from` are searched; a match that starts later, or runs past the
  // window's end, gives -1.
  const std::u32string_view window = text.substr(static_cast<std::size_t>(from), 1000);
  const std::size_t p = window.find(what);
  return p == std::u32string_view::npos ? -1 : from + static_cast<int>(p);
}

void ColorWord(rtf::Document& sheet, std::string_view word, rtf::Color color) {
  const std::u32string what = SheetText(word);
  if (what.empty()) return;
  const std::u32string text = sheet.PlainText();  // colouring leaves the text as it is
  int start = 0;
  // A miss resets the start to 0, so with two occurrences rounds 1 and 2 colour them, round 3
  // misses, and rounds 4 to 7 colour them again.
  for (int i = 0; i < 7; ++i) {
    const int found = FindInText(text, what, start);
    if (found < 0) {
      start = 0;
      continue;
    }
    sheet.SetColor(found, static_cast<int>(what.size()), color);
    start = found + 1;
  }
}

void HighlightAbilitySuffix(WorkSheet& sheet, bool ability) {
  if (ability) {
    // "ebil" also lies inside "yebil", so such a span is coloured more than once with the same
    // blue.
    for (std::string_view word : {"abil", "ebil", "yabil", "yebil"}) ColorWord(sheet.document, word, kBlue);
  }
  // Cleared with or without ability; a tense signals its sheet is complete by calling this.
  sheet.SheetPending = false;
}

std::string DeclareTurkishCodePage(std::string rtf) {
  if (const std::size_t p = rtf.find("ansicpg"); p != std::string::npos) {
    // Only the first \ansicpgN is rewritten; KeywordAt gives its number, for example "ansicpg1251"
    // becomes "ansicpg1254".
    ReplaceWhole(rtf, KeywordAt(rtf, p, 7), "ansicpg1254", false);
  }
  if (const std::size_t p = rtf.find("deflang"); p != std::string::npos) {
    // Every \deflang carrying the first one's number is rewritten, and those with other numbers
    // stay.
    ReplaceWhole(rtf, KeywordAt(rtf, p, 7), "deflang1254", true);
  }
  ReplaceWhole(rtf, "fcharset204", "fcharset162", true);
  return rtf;
}

std::string FinishSheet(const rtf::Document& sheet) {
  // The writer spells a character of a font without a declared character set (the
  // template's \f1) in the document's own code page, 1251. Declaring 1254 instead is safe
  // for every character 1251 does not hold (Turkish letters are then written as \uN),
  // but would turn one that it does hold (a Cyrillic letter, €) into another character;
  // such a sheet keeps the code page it was written in.
  for (char32_t c : sheet.PlainText()) {
    unsigned char byte;
    // ASCII is the same in both code pages and skipped; the first character above 0x80 that 1251
    // can encode keeps the sheet in code page 1251.
    if (c >= 0x80 && UnicodeToByte(c, CodePage::Windows1251, byte)) return sheet.ToRtf();
  }
  return DeclareTurkishCodePage(sheet.ToRtf());
}

}  // namespace tarvelo::conjugator
