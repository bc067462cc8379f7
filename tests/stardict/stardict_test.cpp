#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dictionary/document_phrases.h"
#include "platform/codepage.h"
#include "stardict/dictzip.h"
#include "stardict/stardict_book.h"

namespace tarvelo::stardict {
namespace {

std::uint32_t Big32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

std::size_t Little16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1]))
                                                     << 8;
}

// The records of an .idx (word, offset, size) or an .syn (word, index): a word ended by
// NUL, then one or two big-endian numbers.
struct Record {
  std::string word;
  std::uint32_t first = 0, second = 0;
};
std::vector<Record> Records(std::string_view file, bool two_numbers) {
  std::vector<Record> out;
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find('\0', at);
    Record r{std::string(file.substr(at, end - at)), Big32(file, end + 1)};
    at = end + 5;
    if (two_numbers) {
      r.second = Big32(file, at);
      at += 4;
    }
    out.push_back(r);
  }
  return out;
}

// Raw deflate data inflated on their own, as a reader inflates one chunk.
std::string Inflate(std::string_view deflated, int window_bits) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, window_bits), Z_OK);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  z.avail_in = static_cast<uInt>(deflated.size());
  std::string out;
  unsigned char buffer[1 << 16];
  int status = Z_OK;
  do {
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_SYNC_FLUSH);
    out.append(reinterpret_cast<char*>(buffer), sizeof buffer - z.avail_out);
  } while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
  inflateEnd(&z);
  return out;
}

// StarDict's order: ASCII letters without case first, then the bytes; what is not ASCII
// keeps its case (the reader's own folding deals with it).
TEST(StarDictOrder, ComparesAsciiWithoutCaseThenByBytes) {
  struct Case {
    std::string_view a, b;
    int sign;
  } cases[] = {
      {"abc", "ABD", -1}, {"ABC", "abc", -1}, {"abc", "abc", 0},
      {"ab", "abc", -1},  {"Z", "a", 1},      {"zz", "\xC3\xA7", -1},  // ç sorts after every ASCII letter
      {"_", "a", -1},  // '_' (0x5F) is below 'a' (0x61), though above 'A'
  };
  for (const Case& c : cases) {
    const int got = CompareWords(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(-((got > 0) - (got < 0)), (CompareWords(c.b, c.a) > 0) - (CompareWords(c.b, c.a) < 0));
  }
}

TEST(StarDictBook, WritesSortedIndexSynonymsAndOneLineIfoValues) {
  Book book;
  book.name = "Test";
  book.description = "first line\nsecond line\n";
  book.articles = {{"kitap", "книга\n"},
                   {" Ankara ", "Анкара\n"},
                   {"ev", "къща\n"},
                   {"", "dropped: no word\n"},
                   {std::string(kMaxWordBytes + 1, 'x'), "dropped: too long\n"},
                   {"ev", "second ev\n"}};
  book.synonyms = {{"kitabı", 0}, {"evler", 2}, {"kitabı", 0},  // the same twice: once
                   {"kitap", 0},  {"ev", 5},                    // the article's own word
                   {"lost", 3},   {"far", 99},                  // an article left out, none at all
                   {"  evi ", 5}, {"", 0}};
  const BookFiles files = WriteBook(book);

  const std::vector<Record> idx = Records(files.idx, true);
  ASSERT_EQ(idx.size(), 4u);
  const std::string dict = Inflate(std::string_view(files.dict_dz).substr(0), 16 + MAX_WBITS);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Ankara", "Анкара\n"}, {"ev", "къща\n"}, {"ev", "second ev\n"}, {"kitap", "книга\n"}};
  for (std::size_t k = 0; k < idx.size(); ++k) {
    EXPECT_EQ(idx[k].word, expected[k].first);
    EXPECT_EQ(dict.substr(idx[k].first, idx[k].second), expected[k].second) << idx[k].word;
  }

  const std::vector<Record> syn = Records(files.syn, false);
  std::vector<std::pair<std::string, std::uint32_t>> synonyms;
  for (const Record& r : syn) synonyms.emplace_back(r.word, r.first);
  EXPECT_EQ(synonyms, (std::vector<std::pair<std::string, std::uint32_t>>{{"evi", 2}, {"evler", 1}, {"kitabı", 3}}));

  EXPECT_NE(files.ifo.find("StarDict's dict ifo file\nversion=2.4.2\n"), std::string::npos);
  for (const std::string line : {"bookname=Test\n", "wordcount=4\n", "synwordcount=3\n", "sametypesequence=m\n",
                                 "description=first line<br>second line\n"})
    EXPECT_NE(files.ifo.find(line), std::string::npos) << line;
  EXPECT_NE(files.ifo.find("idxfilesize=" + std::to_string(files.idx.size()) + "\n"), std::string::npos);
}

TEST(StarDictBook, LeavesTheSynonymCountAndFileOutWithoutSynonyms) {
  Book book;
  book.articles = {{"a", "b\n"}};
  const BookFiles files = WriteBook(book);
  EXPECT_TRUE(files.syn.empty());
  EXPECT_EQ(files.ifo.find("synwordcount"), std::string::npos);
}

// Every chunk inflates on its own from the offset the header gives it, as readers jump
// to the chunk of an article; the whole file is plain gzip besides.
TEST(Dictzip, EachChunkInflatesOnItsOwnAndTheWholeIsGzip) {
  std::string data;
  std::uint32_t seed = 7;
  while (data.size() < 2 * kDictzipChunk + 1000) {
    seed = seed * 1103515245 + 12345;
    data += "word" + std::to_string(seed % 997) + (seed % 5 ? ' ' : '\n');
    if (seed % 3 == 0) data += static_cast<char>(seed >> 24);  // some bytes that do not compress
  }
  const std::string dz = Dictzip(data);
  ASSERT_GE(dz.size(), 22u);
  EXPECT_EQ(dz.substr(0, 4), std::string("\x1f\x8b\x08\x04", 4));
  EXPECT_EQ(dz.substr(12, 2), "RA");
  EXPECT_EQ(Little16(dz, 16), 1u);  // version
  EXPECT_EQ(Little16(dz, 18), kDictzipChunk);
  const std::size_t chunks = Little16(dz, 20);
  ASSERT_EQ(chunks, 3u);
  EXPECT_EQ(Little16(dz, 10), 10 + 2 * chunks);  // the extra field's length
  std::size_t at = 22 + 2 * chunks;
  for (std::size_t c = 0; c < chunks; ++c) {
    const std::size_t length = Little16(dz, 22 + 2 * c);
    EXPECT_EQ(Inflate(std::string_view(dz).substr(at, length), -MAX_WBITS),
              data.substr(c * kDictzipChunk, kDictzipChunk))
        << "chunk " << c;
    at += length;
  }
  EXPECT_EQ(Inflate(dz, 16 + MAX_WBITS), data);
  EXPECT_EQ(Inflate(Dictzip(""), 16 + MAX_WBITS), "");
}

}  // namespace
}  // namespace tarvelo::stardict

namespace tarvelo {
namespace {

// The phrase lines of a document in the shape the dictionary's documents have: a red "#",
// the Turkish phrase in the Turkish font, " - " and the translation; the possessive line
// and the synonyms line are no phrases.
TEST(DocumentPhrases, ReadsTheMarkedLinesOfADocument) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial CYR;}{\\f1\\fcharset162 Arial TUR;}}\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\n"
      "\\pard\\f0 \\cf1\\b #\\cf0\\b0 \\f1 el kitab\\'fd\\f0  - \\'ed\\'e0\\'f0\\'FA\\'f7\\'ed\\'e8\\'ea\\par\n"
      "\\cf1\\b %\\cf0\\b0 \\f1 kitap ==> kitab\\'fd\\par\n"
      "\\cf1\\b\\f0 \\'d1\\'e8\\'ed\\'ee\\'ed\\'e8\\'ec\\'e8:\\cf0\\b0 \\f1 eser\\par\n"
      "\\cf1\\b #\\cf0\\b0 \\f1 kitap kurdu - a - b\\par\n"
      "\\cf1\\b #\\cf0\\b0 \\f1 yaln\\'fdz ifade\\par\n"
      "\\cf1\\b #\\cf0\\b0\\par}";
  const auto tr = [](std::string_view s) { return FromUtf8(s, CodePage::Windows1254); };
  const auto bg = [](std::string_view s) { return FromUtf8(s, CodePage::Windows1251); };
  EXPECT_EQ(DocumentPhrases(rtf),
            (std::vector<DocumentPhrase>{
                {tr("el kitabı"), bg("наръчник")}, {tr("kitap kurdu"), bg("a - b")}, {tr("yalnız ifade"), ""}}));
  EXPECT_TRUE(DocumentPhrases("").empty());
}

}  // namespace
}  // namespace tarvelo
