/*
 * Builds two fixed rich-text documents as plain strings by gluing raw-string lines together with
 * JoinLines. The template ends with a line end after its closing brace and the notice does not, so
 * anything that compares these bytes exactly must keep that difference.
 */
#pragma once
// The conjugator's two sheet documents, as it builds them, for the rich-text tests and
// benchmarks: the template whose placeholders a tense fills and the "no such
// combination" notice.

#include <string>

namespace tarvelo::rtf::testing {

// Adds an LF CR pair after each piece except, when after_last is false, the last. For example
// {"a", "b"} gives "a\n\rb", or "a\n\rb\n\r" with after_last true. An empty list gives an empty
// string either way.
inline std::string JoinLines(std::initializer_list<const char*> pieces, bool after_last) {
  std::string out;
  std::size_t i = 0;
  for (const char* p : pieces) {
    out += p;
    // When after_last is true the || skips ++i, which does no harm because the count is only used
    // to find the last piece.
    if (after_last || ++i < pieces.size()) out += "\n\r";  // LF CR, in this order
  }
  return out;
}

inline std::string SheetTemplate() {
  // Placeholders such as _STEM_, _MOD_ and _PER1_ stay in the text as they are, for a tense to
  // replace.
  return JoinLines(
      {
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
      },
      true);
}

inline std::string NoCombinationSheet() {
  // Unlike the template, no line end follows the closing brace.
  return JoinLines(
      {
          R"({\rtf1\ansi\ansicpg1251\deff0\deflang1026{\fonttbl{\f0\fswiss\fprq2\fcharset0 Lumetra;}})",
          R"({\colortbl ;\red255\green0\blue0;})",
          R"(\viewkind4\uc1\pard\cf1\lang1033\b\f0\fs20\par)",
          R"(\u1053?\u1077? \u1089?\u1098?\u1097?\u1077?\u1089?\u1090?\u1074?\u1091?\u1074?\u1072? \u1090?\u1072?\u1082?\u1072?\u1074?\u1072? \u1082?\u1086?\u1084?\u1073?\u1080?\u1085?\u1072?\u1094?\u1080?\u1103?!\cf0\lang1026\b0\f1\par)",
          R"(})",
      },
      false);
}

}  // namespace tarvelo::rtf::testing
