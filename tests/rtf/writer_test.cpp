#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtf/rtf_document.h"

namespace tarvelo::rtf {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::u32string U32(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += c;
    i += n;
  }
  return out;
}

// Fonts 0 Cyrillic, 1 Turkish, 2 Western; one paragraph a font.
Document Mixed(const std::vector<std::pair<int, std::string>>& paragraphs) {
  Document doc;
  doc.MutableFonts() = {{"Arial CYR", 204, 0}, {"Arial TUR", 162, 0}, {"Arial", 0, 0}};
  doc.MutableFontNumbers() = {0, 1, 2};
  for (const auto& [font, text] : paragraphs) {
    Paragraph p;
    CharFormat format;
    format.font = font;
    p.runs.push_back(Run{U32(text), format});
    doc.MutableParagraphs().push_back(p);
  }
  return doc;
}

// Every character outside ASCII goes as \uN, and its fallback is the byte the font's own
// character set reads as that character, or '?' where the set has none.
TEST(RtfWriter, WritesUnicodeWithAFallbackOfTheFontsCharset) {
  const struct {
    int font;
    const char* text;
    const char* written;
  } cases[] = {
      {0, "ж", R"(\u1078\'e6)"},
      {1, "ş", R"(\u351\'fe)"},
      {1, "ü", R"(\u252\'fc)"},
      {2, "ü", R"(\u252\'fc)"},
      {0, "ü", R"(\u252?)"},  // Cyrillic 1251 has no ü
      {1, "ж", R"(\u1078?)"},
      {2, "ı", R"(\u305?)"},
      {1, "€", R"(\u8364\'80)"},
      {1, "😀", R"(\u-10179?\u-8704?)"},  // a surrogate pair, each with its own fallback
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Document doc = Mixed({{c.font, c.text}});
    const std::string rtf = doc.ToRtf();
    EXPECT_NE(rtf.find(c.written), std::string::npos) << rtf;
    for (const char ch : rtf) ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << rtf;
    EXPECT_EQ(Document::Parse(rtf), doc) << rtf;
  }
}

// A reader that knows no \uN sees the fallbacks: in each font's own code page they give
// back the text wherever that code page holds it.
TEST(RtfWriter, FallbacksAloneReadInTheFontsCodePage) {
  const Document doc = Mixed({{0, "Съдържание: ж"}, {1, "Türkçe cümledir: ığüşöç"}, {2, "Müller"}});
  std::string rtf = doc.ToRtf();
  // Drop every \uN so that only its fallback is left.
  std::string fallback_only;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf.compare(i, 2, "\\u") == 0 && i + 2 < rtf.size() && (rtf[i + 2] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i + 2])))) {
      i += 2;
      while (i + 1 < rtf.size() && (rtf[i + 1] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i + 1])))) ++i;
      continue;
    }
    fallback_only += rtf[i];
  }
  EXPECT_EQ(Document::Parse(fallback_only).PlainTextUtf8(), "Съдържание: ж\nTürkçe cümledir: ığüşöç\nMüller");
}

// LibreOffice reads our output to the same text (where it is installed).
TEST(RtfWriter, LibreOfficeReadsTheSameText) {
  const char* soffice = "/usr/bin/soffice";
  if (!fs::exists(soffice)) GTEST_SKIP() << "LibreOffice is not installed (tools/install-deps.sh office)";
  std::string dir = (fs::temp_directory_path() / "writer-XXXXXX").string();
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const Document doc = Mixed({{0, "Това е българско изречение: ъгъл, щастие, юг, ягода."},
                              {1, "Türkçe cümledir: ığüşöç İĞÜŞÖÇ"},
                              {2, "Western: Müller, café, 10€"},
                              {1, "karışık: gözlük — очила"}});
  std::ofstream(fs::path(dir) / "mixed.rtf", std::ios::binary) << doc.ToRtf();
  const std::string command = "cd '" + dir + "' && HOME='" + dir + "' " + soffice +
                              " -env:UserInstallation=file://" + dir +
                              "/profile --headless --convert-to 'txt:Text (encoded):UTF8' mixed.rtf >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string text = ReadAll(fs::path(dir) / "mixed.txt");
  fs::remove_all(dir);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string lines;
  for (const char c : text) {
    if (c != '\r') lines += c;
  }
  while (!lines.empty() && lines.back() == '\n') lines.pop_back();
  EXPECT_EQ(lines, doc.PlainTextUtf8());
}

// Every document the dictionary ships reads back from our writer to the same document.
TEST(RtfWriter, ShippedDocumentsReadBackTheSame) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(TARVELO_SHIPPED_DOCUMENTS)) {
    if (entry.path().extension() != ".rtf") continue;
    const Document doc = Document::Parse(ReadAll(entry.path()));
    const Document again = Document::Parse(doc.ToRtf());
    ASSERT_EQ(again.PlainText(), doc.PlainText()) << entry.path();
    ASSERT_EQ(again, doc) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 1000);
}

}  // namespace
}  // namespace tarvelo::rtf
