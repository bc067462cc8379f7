// The reader's memory stays a small multiple of its input whatever the input's shape.
// This binary counts every allocation through its own operator new, so it holds only
// these tests.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/rtf/rtf_document.h"

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

// Each block carries its size in front, so delete knows what it frees.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t live = g_live += size;
  std::size_t peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void Release(void* p) noexcept {
  if (!p) return;
  void* block = static_cast<char*>(p) - kHeader;
  g_live -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace tarvelo::rtf {
namespace {

// The most the heap grows while reading `rtf` (the document included).
std::size_t PeakWhileParsing(const std::string& rtf) {
  const std::size_t before = g_live.load();
  g_peak = before;
  {
    const Document doc = Document::Parse(rtf);
    EXPECT_GT(doc.Length(), 0);
  }
  return g_peak.load() - before;
}

std::string Repeat(const std::string& piece, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + piece.size());
  while (out.size() < bytes) out += piece;
  return out;
}

std::string TabStops() {
  std::string out;
  for (int t = 1; t <= 32; ++t) out += "\\tx" + std::to_string(t * 100);
  return out;
}

TEST(RtfMemory, PeakIsASmallMultipleOfTheInput) {
  constexpr std::size_t kBytes = 2u << 20;
  // A 2-byte paragraph end makes a 32-byte paragraph, and a vector that grows holds its
  // old and new storage at once: 48 bytes a byte at worst. Copying the format into every
  // paragraph cost four times that.
  constexpr std::size_t kFactor = 48;
  struct Case {
    const char* name;
    std::string rtf;
  } cases[] = {
      {"empty paragraphs with 32 tab stops", "{\\rtf1\\pard" + TabStops() + " x" + Repeat("\\par", kBytes) + "}"},
      {"paragraphs ended by an escaped line feed", "{\\rtf1\\pard" + TabStops() + " x" + Repeat("\\\n", kBytes) + "}"},
      {"a new tab stop in every paragraph",
       [] {
         std::string out = "{\\rtf1 x";
         for (int t = 0; out.size() < kBytes; ++t) out += "\\pard\\tx" + std::to_string(t) + "\\par";
         return out + "}";
       }()},
      {"a new format in every character", "{\\rtf1 " + Repeat("\\i1a\\i0a", kBytes) + "}"},
      {"plain text", "{\\rtf1 " + std::string(kBytes, 'a') + "}"},
      {"groups nested as deep as kept", "{\\rtf1" + TabStops() + std::string(1u << 17, '{') + Repeat("a\\par", kBytes)},
  };
  for (const Case& c : cases) {
    const std::size_t peak = PeakWhileParsing(c.rtf);
    EXPECT_LE(peak, kFactor * c.rtf.size()) << c.name << ": " << peak / c.rtf.size() << " bytes a byte";
  }
}

TEST(RtfMemory, ParagraphsShareTheirFormat) {
  std::string rtf = "{\\rtf1\\pard" + TabStops() + " a";
  for (int k = 0; k < 1000; ++k) rtf += "\\par b";
  const Document doc = Document::Parse(rtf + "\\par\\pard\\tx5 c\\par\\pard" + TabStops() + " d}");
  ASSERT_EQ(doc.Paragraphs().size(), 1003u);
  EXPECT_EQ(doc.ParagraphFormats().size(), 3u);  // the default, 32 stops, one stop
  EXPECT_EQ(doc.Paragraphs().front().format, doc.Paragraphs().back().format);
  EXPECT_EQ(doc.FormatOf(doc.Paragraphs()[1001]).tab_stops, std::vector<int>{5});
}

}  // namespace
}  // namespace tarvelo::rtf
