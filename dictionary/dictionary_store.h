#pragma once
// The dictionary as the rest of the program sees it: two headword lists, the entry
// readers and the one search primitive behind the search box. Filled once at start-up
// and only read afterwards. Everything is 8-bit text in its own code page: Turkish
// Windows-1254, Bulgarian Windows-1251; the store never converts between them.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources.h"

namespace tarvelo {

enum class Direction { TurkishToBulgarian, BulgarianToTurkish };

// A missing or damaged dictionary resource; the message names it and the record.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TurkishEntry {
  std::string_view translation;  // Windows-1251
  bool has_info = false;
  std::string_view info;  // RTF document, empty when !has_info
};

// Compares two byte strings folding only "a"–"z" to capitals; the difference of the
// first differing folded bytes (as unsigned values), else the difference of the lengths.
int CompareTextAscii(std::string_view a, std::string_view b);

// ç/Ç become "c" and ş/Ş become "s" (Windows-1254); nothing else changes.
std::string FoldCedillas(std::string_view text);

class DictionaryStore {
 public:
  DictionaryStore() = default;

  // The three start-up steps, in this order. They keep views into the resources,
  // which must outlive the store. They throw StoreError for a missing resource and,
  // in OpenEntryStreams, for a record that lies outside the resource it points into.
  void LoadTurkishHeadwords(const ResourceSet& resources);
  void LoadBulgarianHeadwords(const ResourceSet& resources);
  void OpenEntryStreams(const ResourceSet& resources);

  // All three steps.
  void Open(const ResourceSet& resources);

  const std::vector<std::string_view>& TurkishHeadwords() const { return turkish_headwords_; }
  const std::vector<std::string_view>& BulgarianHeadwords() const { return bulgarian_headwords_; }
  const std::vector<std::string_view>& Headwords(Direction d) const {
    return d == Direction::TurkishToBulgarian ? turkish_headwords_ : bulgarian_headwords_;
  }
  std::size_t Count(Direction d) const { return Headwords(d).size(); }
  std::string_view Headword(Direction d, std::size_t i) const { return Headwords(d).at(i); }

  // Entry i; throws std::out_of_range for an index past the list.
  TurkishEntry ReadTurkishEntry(std::size_t i) const;
  std::string_view ReadBulgarianEntry(std::size_t i) const;

  // The first headword at or after `from` that starts with `text` under CompareTextAscii.
  std::optional<std::size_t> FindHeadword(Direction d, std::string_view text, std::size_t from) const;

 private:
  std::vector<std::string_view> turkish_headwords_;
  std::vector<std::string_view> bulgarian_headwords_;
  std::string_view turkish_index_, turkish_texts_, turkish_info_;
  std::string_view bulgarian_texts_, bulgarian_index_;
  bool streams_open_ = false;
};

// The dictionary built into this program, opened on first use from EmbeddedResources()
// (defined by the tarvelo_resources library). Throws StoreError when it is damaged.
const DictionaryStore& ShippedDictionary();

}  // namespace tarvelo
