#include "dictionary/dictionary_store.h"

#include <string>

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

int CompareTextAscii(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    int x = static_cast<unsigned char>(a[i]);
    int y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    if (x >= 'a' && x <= 'z') x -= 0x20;
    if (y >= 'a' && y <= 'z') y -= 0x20;
    if (x != y) return x - y;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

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

void DictionaryStore::LoadTurkishHeadwords(const ResourceSet& resources) {
  turkish_headwords_ = dict::SplitLines(Require(resources, dict::kTurkishHeadwords));
}

void DictionaryStore::LoadBulgarianHeadwords(const ResourceSet& resources) {
  bulgarian_headwords_ = dict::SplitLines(Require(resources, dict::kBulgarianHeadwords));
}

void DictionaryStore::OpenEntryStreams(const ResourceSet& resources) {
  turkish_index_ = Require(resources, dict::kTurkishIndex);
  turkish_texts_ = Require(resources, dict::kTurkishTexts);
  turkish_info_ = Require(resources, dict::kTurkishInfo);
  bulgarian_texts_ = Require(resources, dict::kBulgarianTexts);
  bulgarian_index_ = Require(resources, dict::kBulgarianIndex);

  // Every record is checked once here, so that reading an entry never leaves its resource.
  CheckRecordCount(dict::kTurkishIndex, turkish_index_.size(), dict::kTurkishRecordSize, dict::kTurkishHeadwords,
                   turkish_headwords_.size());
  CheckRecordCount(dict::kBulgarianIndex, bulgarian_index_.size(), dict::kBulgarianRecordSize,
                   dict::kBulgarianHeadwords, bulgarian_headwords_.size());
  for (std::size_t i = 0; i < turkish_headwords_.size(); ++i) {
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
  for (std::size_t i = 0; i < bulgarian_headwords_.size(); ++i) {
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
  if (!streams_open_ || i >= turkish_headwords_.size()) throw std::out_of_range("no Turkish entry " + std::to_string(i));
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
  if (!streams_open_ || i >= bulgarian_headwords_.size()) throw std::out_of_range("no Bulgarian entry " + std::to_string(i));
  const auto r = dict::ReadBulgarianRecord(bulgarian_index_, i);
  return bulgarian_texts_.substr(static_cast<std::size_t>(r.text_offset), static_cast<std::size_t>(r.text_length));
}

std::optional<std::size_t> DictionaryStore::FindHeadword(Direction d, std::string_view text, std::size_t from) const {
  const auto& list = Headwords(d);
  for (std::size_t k = from; k < list.size(); ++k) {
    const std::string_view head = list[k];
    if (CompareTextAscii(text, head.substr(0, text.size())) == 0) return k;
  }
  return std::nullopt;
}

}  // namespace tarvelo
