#include "dictionary/dictionary_store.h"

#include <algorithm>
#include <string>
#include <utility>

#include "dictionary/folding.h"
#include "dictionary/headword_index.h"
#include "dictionary/resource_format.h"

namespace tarvelo {
namespace {

std::string_view Require(const ResourceSet& resources, std::string_view name) {
  const auto bytes = resources.Find(dict::kResourceType, name);
  if (!bytes) throw StoreError("dictionary resource " + std::string(name) + " is missing");
  return *bytes;
}

// A piece [offset, offset + length) must lie inside a resource of `size` bytes.
void CheckPiece(std::string_view index_name, std::size_t record, std::string_view what, std::string_view target,
                std::int64_t offset, std::int64_t length, std::size_t size) {
  if (offset >= 0 && length >= 0 && offset + length <= static_cast<std::int64_t>(size)) return;
  throw StoreError("dictionary resource " + std::string(index_name) + " is damaged: record " + std::to_string(record) +
                   " puts its " + std::string(what) + " at offset " + std::to_string(offset) + ", length " +
                   std::to_string(length) + ", outside " + std::string(target) + " (" + std::to_string(size) +
                   " bytes)");
}

void CheckRecordCount(std::string_view index_name, std::size_t index_size, std::size_t record_size,
                      std::string_view list_name, std::size_t lines) {
  if (index_size % record_size != 0 || index_size / record_size != lines) {
    throw StoreError("dictionary resource " + std::string(index_name) + " is damaged: " + std::to_string(index_size) +
                     " bytes do not hold one " + std::to_string(record_size) + "-byte record for each of the " +
                     std::to_string(lines) + " lines of " + std::string(list_name));
  }
}

// The checks below go over every record of a large dictionary at each start, so they are
// written for the compiler to vectorise: 32-bit arithmetic, no branches. A piece fits when
// neither number is negative (no sign bit) and offset + length, which cannot then wrap,
// stays within the resource.
std::uint32_t PieceOutside(std::uint32_t offset, std::uint32_t length, std::uint32_t size) {
  return ((offset | length) >> 31) | static_cast<std::uint32_t>(offset + length > size);
}

std::uint32_t Size32(std::size_t size) { return static_cast<std::uint32_t>(std::min<std::size_t>(size, 0xFFFFFFFF)); }

std::uint32_t U32(std::string_view bytes, std::size_t at) { return static_cast<std::uint32_t>(dict::ReadInt32(bytes, at)); }

// Whether the (offset, length) pair at the start of every record of `index` lies inside a
// resource of `size` bytes.
bool PiecesFit(std::string_view index, std::size_t record_size, std::size_t size) {
  const std::uint32_t limit = Size32(size);
  const std::size_t records = index.size() / record_size;
  std::uint32_t bad = 0;
  for (std::size_t r = 0; r < records; ++r) {
    bad |= PieceOutside(U32(index, r * record_size), U32(index, r * record_size + 4), limit);
  }
  return bad == 0;
}

// Whether every Turkish record's HasInfo is 0 or 1 and the document of each that has one
// lies inside DAT6.
bool TurkishDocumentsFit(std::string_view index, std::size_t size) {
  const std::uint32_t limit = Size32(size);
  const std::size_t records = index.size() / dict::kTurkishRecordSize;
  std::uint32_t bad = 0;
  for (std::size_t r = 0; r < records; ++r) {
    const std::size_t at = r * dict::kTurkishRecordSize;
    const std::uint32_t has_info = U32(index, at + 16);
    bad |= (has_info & ~1u) | (has_info & PieceOutside(U32(index, at + 8), U32(index, at + 12), limit));
  }
  return bad == 0;
}

std::uint32_t Word(std::string_view bytes, std::size_t i) { return static_cast<std::uint32_t>(dict::ReadInt32(bytes, 4 * i)); }

[[noreturn]] void IndexDamaged(std::string_view index_name, std::string_view list_name, const std::string& why) {
  throw StoreError("dictionary resource " + std::string(index_name) + " is damaged: " + why + " (it indexes " +
                   std::string(list_name) + ")");
}

// Each line lies inside the list, the lines follow each other with a line break of one
// or two bytes between them, and they end where the list ends; the folded order and the
// blocks' first lines name lines of the list.
void CheckLines(std::string_view index_name, std::string_view text_name, std::string_view text,
                std::string_view lines, std::string_view order, std::string_view firsts, std::size_t n,
                std::int64_t longest) {
  const auto offset = [&](std::size_t i) { return U32(lines, 8 * i); };
  const auto length = [&](std::size_t i) { return U32(lines, 8 * i + 4); };
  const auto max_length = static_cast<std::uint32_t>(longest);
  std::uint32_t bad = static_cast<std::uint32_t>(offset(0) != 0) |
                      static_cast<std::uint32_t>(std::uint64_t{offset(n - 1)} + length(n - 1) != text.size());
  const std::uint32_t text_size = Size32(text.size());
  for (std::size_t i = 0; i < n; ++i) {
    bad |= PieceOutside(offset(i), length(i), text_size) | static_cast<std::uint32_t>(length(i) > max_length);
  }
  for (std::size_t i = 1; i < n; ++i) {
    const std::uint32_t gap = offset(i) - offset(i - 1) - length(i - 1);  // 1 or 2; wraps when negative
    bad |= static_cast<std::uint32_t>(gap - 1 > 1);
  }
  if (bad) IndexDamaged(index_name, text_name, "its lines do not cover the " + std::to_string(text.size()) + " bytes");
  std::uint32_t largest = 0;
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, Word(order, i));
  for (std::size_t i = 0; i < firsts.size() / 4; ++i) largest = std::max(largest, Word(firsts, i));
  if (largest >= n) IndexDamaged(index_name, text_name, "it names line " + std::to_string(largest) + " of " + std::to_string(n));
}

}  // namespace

namespace dict {
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}
}  // namespace dict

std::string FoldCedillas(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    switch (static_cast<unsigned char>(c)) {
      case 0xE7: case 0xC7: c = 'c'; break;  // ç Ç
      case 0xFE: case 0xDE: c = 's'; break;  // ş Ş
      default: break;
    }
  }
  return out;
}

std::string_view HeadwordList::operator[](std::size_t i) const {
  const auto offset = static_cast<std::size_t>(dict::ReadInt32(lines_, 8 * i));
  const auto length = static_cast<std::size_t>(dict::ReadInt32(lines_, 8 * i + 4));
  return std::string_view(text_.data() + offset, length);
}

std::string_view HeadwordList::at(std::size_t i) const {
  if (i >= count_) throw std::out_of_range("no headword " + std::to_string(i));
  return (*this)[i];
}

// The index was made from the list when the resources were built; here it is only checked
// to fit the list, in one pass without branches, so that no line and no line number it
// holds can lead outside the list.
void DictionaryStore::LoadList(const ResourceSet& resources, Direction d, std::string_view text_name,
                               std::string_view index_name, IndexedList& side) {
  const std::string_view text = Require(resources, text_name);
  std::string_view index;
  std::shared_ptr<const std::string> own_index;
  if (const auto stored = resources.Find(dict::kResourceType, index_name)) {
    index = *stored;
  } else {
    own_index = std::make_shared<const std::string>(dict::BuildHeadwordIndex(d, text));
    index = *own_index;
  }
  if (index.size() < dict::kHeadwordIndexHeader) IndexDamaged(index_name, text_name, "it has no header");
  const std::int64_t count = dict::ReadInt32(index, 0);
  const std::int64_t longest = dict::ReadInt32(index, 4);
  const std::int64_t block = dict::ReadInt32(index, 8);
  if (count < 1 || longest < 0 || block < 1 ||
      index.size() != dict::HeadwordIndexSize(static_cast<std::size_t>(count), static_cast<std::size_t>(block))) {
    IndexDamaged(index_name, text_name, std::to_string(index.size()) + " bytes do not hold the index of " +
                                            std::to_string(count) + " lines in blocks of " + std::to_string(block));
  }
  const auto n = static_cast<std::size_t>(count);
  const std::string_view lines = index.substr(dict::kHeadwordIndexHeader, 8 * n);
  const std::string_view order = index.substr(dict::kHeadwordIndexHeader + 8 * n, 4 * n);
  const std::string_view firsts = index.substr(dict::kHeadwordIndexHeader + 12 * n);

  // Each line lies inside the list, the lines follow each other with a line break of one
  // or two bytes between them, and they end where the list ends. Resources checked when
  // they were built are not gone through again at every start.
  if (!resources.CheckedWhenBuilt()) CheckLines(index_name, text_name, text, lines, order, firsts, n, longest);

  side.list.text_ = text;
  side.list.lines_ = lines;
  side.list.count_ = n;
  side.list.longest_ = static_cast<std::size_t>(longest);
  side.order = order;
  side.firsts = firsts;
  side.block = static_cast<std::size_t>(block);
  side.own_index = std::move(own_index);
}

void DictionaryStore::LoadTurkishHeadwords(const ResourceSet& resources) {
  LoadList(resources, Direction::TurkishToBulgarian, dict::kTurkishHeadwords, dict::kTurkishHeadwordIndex, turkish_);
}

void DictionaryStore::LoadBulgarianHeadwords(const ResourceSet& resources) {
  LoadList(resources, Direction::BulgarianToTurkish, dict::kBulgarianHeadwords, dict::kBulgarianHeadwordIndex,
           bulgarian_);
}

void DictionaryStore::OpenEntryStreams(const ResourceSet& resources) {
  turkish_index_ = Require(resources, dict::kTurkishIndex);
  turkish_texts_ = Require(resources, dict::kTurkishTexts);
  turkish_info_ = Require(resources, dict::kTurkishInfo);
  bulgarian_texts_ = Require(resources, dict::kBulgarianTexts);
  bulgarian_index_ = Require(resources, dict::kBulgarianIndex);

  // Every record is checked once, here or when the resources were built, so that reading
  // an entry never leaves its resource.
  CheckRecordCount(dict::kTurkishIndex, turkish_index_.size(), dict::kTurkishRecordSize, dict::kTurkishHeadwords,
                   turkish_.list.size());
  CheckRecordCount(dict::kBulgarianIndex, bulgarian_index_.size(), dict::kBulgarianRecordSize,
                   dict::kBulgarianHeadwords, bulgarian_.list.size());
  // A first pass without branches over every record; only a damaged resource is gone
  // over again to name the record. Resources checked when they were built skip it.
  const bool checked = resources.CheckedWhenBuilt();
  const bool turkish_fit = checked || (PiecesFit(turkish_index_, dict::kTurkishRecordSize, turkish_texts_.size()) &&
                                       TurkishDocumentsFit(turkish_index_, turkish_info_.size()));
  const bool bulgarian_fit =
      checked || PiecesFit(bulgarian_index_, dict::kBulgarianRecordSize, bulgarian_texts_.size());
  for (std::size_t i = 0; !turkish_fit && i < turkish_.list.size(); ++i) {
    const auto r = dict::ReadTurkishRecord(turkish_index_, i);
    CheckPiece(dict::kTurkishIndex, i, "translation", dict::kTurkishTexts, r.text_offset, r.text_length,
               turkish_texts_.size());
    if (r.has_info != 0 && r.has_info != 1) {
      throw StoreError("dictionary resource " + std::string(dict::kTurkishIndex) + " is damaged: record " +
                       std::to_string(i) + " has HasInfo " + std::to_string(r.has_info));
    }
    if (r.has_info == 1) {
      CheckPiece(dict::kTurkishIndex, i, "document", dict::kTurkishInfo, r.info_offset, r.info_length,
                 turkish_info_.size());
    }
  }
  for (std::size_t i = 0; !bulgarian_fit && i < bulgarian_.list.size(); ++i) {
    const auto r = dict::ReadBulgarianRecord(bulgarian_index_, i);
    CheckPiece(dict::kBulgarianIndex, i, "translation", dict::kBulgarianTexts, r.text_offset, r.text_length,
               bulgarian_texts_.size());
  }
  streams_open_ = true;
}

void DictionaryStore::Open(const ResourceSet& resources) {
  LoadTurkishHeadwords(resources);
  LoadBulgarianHeadwords(resources);
  OpenEntryStreams(resources);
}

TurkishEntry DictionaryStore::ReadTurkishEntry(std::size_t i) const {
  if (!streams_open_ || i >= turkish_.list.size()) throw std::out_of_range("no Turkish entry " + std::to_string(i));
  const auto r = dict::ReadTurkishRecord(turkish_index_, i);
  TurkishEntry entry;
  entry.translation = turkish_texts_.substr(static_cast<std::size_t>(r.text_offset), static_cast<std::size_t>(r.text_length));
  entry.has_info = r.has_info == 1;
  if (entry.has_info) {
    entry.info = turkish_info_.substr(static_cast<std::size_t>(r.info_offset), static_cast<std::size_t>(r.info_length));
  }
  return entry;
}

std::string_view DictionaryStore::ReadBulgarianEntry(std::size_t i) const {
  if (!streams_open_ || i >= bulgarian_.list.size()) throw std::out_of_range("no Bulgarian entry " + std::to_string(i));
  const auto r = dict::ReadBulgarianRecord(bulgarian_index_, i);
  return bulgarian_texts_.substr(static_cast<std::size_t>(r.text_offset), static_cast<std::size_t>(r.text_length));
}

std::optional<std::size_t> DictionaryStore::FindHeadword(Direction d, std::string_view text, std::size_t from) const {
  const IndexedList& side = Side(d);
  const HeadwordList& list = side.list;
  const std::size_t n = list.size();
  if (from >= n) return std::nullopt;
  if (text.empty()) return from;  // every headword starts with nothing
  const auto starts_with_text = [&](std::size_t k) {
    const std::string_view head = list[k];
    return head.size() >= text.size() && CompareText(d, text, head.substr(0, text.size())) == 0;
  };
  // Blocks [low, high) are those whose first line starts with the text; the lines that
  // do are the later ones of block low - 1, all of blocks low .. high - 2 and the earlier
  // ones of block high - 1.
  const std::size_t blocks = side.firsts.size() / 4;
  const auto first_against_text = [&](std::size_t b) {
    return CompareText(d, list[Word(side.firsts, b)].substr(0, text.size()), text);
  };
  std::size_t low = 0, high = blocks;
  for (std::size_t count = blocks; count > 0;) {  // the first block not before the text
    const std::size_t half = count / 2;
    if (first_against_text(low + half) < 0) { low += half + 1; count -= half + 1; } else { count = half; }
  }
  high = low;
  for (std::size_t count = blocks - low; count > 0;) {  // the first block after it
    const std::size_t half = count / 2;
    if (first_against_text(high + half) <= 0) { high += half + 1; count -= half + 1; } else { count = half; }
  }

  std::size_t best = n;
  const auto block_range = [&](std::size_t b) {
    return std::pair(b * side.block, std::min(n, (b + 1) * side.block));
  };
  const auto scan = [&](std::size_t b) {  // a block at an end of the run: test every line
    const auto [begin, end] = block_range(b);
    for (std::size_t i = begin; i < end; ++i) {
      const std::size_t k = Word(side.order, i);
      if (k >= from && k < best && starts_with_text(k)) best = k;
    }
  };
  if (low > 0) scan(low - 1);
  if (high > low) {
    for (std::size_t b = low; b + 1 < high; ++b) {  // whole blocks: the first line at or after `from`
      auto [begin, end] = block_range(b);
      if (Word(side.order, begin) >= best || Word(side.order, end - 1) < from) continue;
      while (begin < end) {
        const std::size_t mid = begin + (end - begin) / 2;
        if (Word(side.order, mid) < from) begin = mid + 1; else end = mid;
      }
      best = std::min<std::size_t>(best, Word(side.order, begin));
    }
    scan(high - 1);
  }
  if (best < n) return best;
  return std::nullopt;
}

}  // namespace tarvelo
