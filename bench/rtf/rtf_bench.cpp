// Speed of the rich-text document. Targets: reading a 40 KB document under 1 ms;
// replacing every placeholder of the conjugation sheet under 50 µs.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/rtf/rtf_document.h"
#include "tests/rtf/sheets.h"

namespace tarvelo::rtf {
namespace {

// A dictionary-style document of about `bytes` bytes: Cyrillic and Turkish fonts,
// \'hh escapes, red bold section markers, a colour table.
std::string DictionaryDocument(std::size_t bytes) {
  std::string doc =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1026{\\fonttbl{\\f0\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
      "{\\f1\\fswiss\\fcharset162{\\*\\fname Arial;}Arial TUR;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue255;}\r\n"
      "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs20 @\\cf0\\b0  \\'e0\\'f0\\'e0\\'e1.\\par\r\n";
  const std::string line =
      "\\cf1\\b\\f0 #\\cf0\\b0 \\f1 abay\\'fd yakmak\\f0  - \\'e2\\'eb\\'fe\\'e1\\'e2\\'e0\\'ec \\'f1\\'e5 "
      "\\'e4\\'ee \\'f3\\'f8\\'e8 {\\cf2 (\\'f0\\'e0\\'e7\\'e3.)}\\par\r\n";
  while (doc.size() + line.size() + 8 < bytes) doc += line;
  doc += "\\par }\r\n";
  return doc;
}

void ReplaceToken(Document& doc, int count, std::u32string_view token, std::u32string_view replacement) {
  int start = 0;
  for (int k = 0; k < count; ++k) {
    const int p = doc.Find(token, start);
    start = p + 1;
    if (p >= 0) doc.Replace(p, static_cast<int>(token.size()), replacement);
  }
}

// Every placeholder of the sheet, the way a tense fills it.
void FillSheet(Document& doc) {
  ReplaceToken(doc, 6, U"_STEM_", U"gel");
  ReplaceToken(doc, 6, U"_ZAM_", U"iyor");
  ReplaceToken(doc, 6, U"_MOD_", U"");
  static constexpr std::u32string_view kPer[] = {U"_PER1_", U"_PER2_", U"_PER3_", U"_PER4_", U"_PER5_", U"_PER6_"};
  static constexpr std::u32string_view kPe[] = {U"_PE1_", U"_PE2_", U"_PE3_", U"_PE4_", U"_PE5_", U"_PE6_"};
  static constexpr std::u32string_view kEnd[] = {U"um", U"sun", U"", U"uz", U"sunuz", U"lar"};
  for (int n = 0; n < 6; ++n) ReplaceToken(doc, 1, kPer[n], kEnd[n]);
  ReplaceToken(doc, 6, U"_MU_", U"");
  ReplaceToken(doc, 6, U"_MO_", U"");
  for (int n = 0; n < 6; ++n) ReplaceToken(doc, 1, kPe[n], U"");
}

void BM_Parse40KB(benchmark::State& state) {
  const std::string rtf = DictionaryDocument(40 * 1024);
  for (auto _ : state) benchmark::DoNotOptimize(Document::Parse(rtf));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_Parse40KB)->Unit(benchmark::kMicrosecond);

void BM_Write40KB(benchmark::State& state) {
  const Document doc = Document::Parse(DictionaryDocument(40 * 1024));
  for (auto _ : state) benchmark::DoNotOptimize(doc.ToRtf());
}
BENCHMARK(BM_Write40KB)->Unit(benchmark::kMicrosecond);

void BM_FillSheet(benchmark::State& state) {
  const Document sheet = Document::Parse(testing::SheetTemplate());
  for (auto _ : state) {
    Document doc = sheet;
    FillSheet(doc);
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_FillSheet)->Unit(benchmark::kMicrosecond);

// A whole conjugation's rich-text work: load the template, fill it, colour the ability
// suffix, save it and read the saved sheet back.
void BM_ConjugationSheet(benchmark::State& state) {
  const std::string rtf = testing::SheetTemplate();
  for (auto _ : state) {
    Document doc = Document::Parse(rtf);
    FillSheet(doc);
    for (int from = 0, k = 0; k < 7; ++k) {
      const int p = doc.Find(U"ebil", from);
      if (p >= 0) doc.SetColor(p, 4, Color{0, 0, 255});
      from = p + 1;
    }
    benchmark::DoNotOptimize(Document::Parse(doc.ToRtf()));
  }
}
BENCHMARK(BM_ConjugationSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelo::rtf
