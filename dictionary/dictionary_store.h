#pragma once
// The dictionary as the rest of the program sees it: two headword lists, the entry
// readers and the one search primitive behind the search box. Filled once at start-up
// and only read afterwards. Everything is 8-bit text in its own code page: Turkish
// Windows-1254, Bulgarian Windows-1251; the store never converts between them.

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/direction.h"
#include "platform/resources.h"

namespace tarvelo {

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

// ç/Ç become "c" and ş/Ş become "s" (Windows-1254); nothing else changes.
std::string FoldCedillas(std::string_view text);

// A headword list as a read-only sequence of views into its resource: line i of the list,
// found through the line table of its index.
class HeadwordList {
 public:
  class iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using reference = std::string_view;
    using pointer = void;

    iterator() = default;
    iterator(const HeadwordList* list, std::size_t i) : list_(list), i_(i) {}
    std::string_view operator*() const { return (*list_)[i_]; }
    std::string_view operator[](difference_type k) const { return (*list_)[i_ + static_cast<std::size_t>(k)]; }
    iterator& operator++() { ++i_; return *this; }
    iterator operator++(int) { iterator old = *this; ++i_; return old; }
    iterator& operator--() { --i_; return *this; }
    iterator operator--(int) { iterator old = *this; --i_; return old; }
    iterator& operator+=(difference_type k) { i_ += static_cast<std::size_t>(k); return *this; }
    iterator& operator-=(difference_type k) { i_ -= static_cast<std::size_t>(k); return *this; }
    friend iterator operator+(iterator it, difference_type k) { return it += k; }
    friend iterator operator+(difference_type k, iterator it) { return it += k; }
    friend iterator operator-(iterator it, difference_type k) { return it -= k; }
    friend difference_type operator-(const iterator& a, const iterator& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const iterator& a, const iterator& b) { return a.i_ <=> b.i_; }

   private:
    const HeadwordList* list_ = nullptr;
    std::size_t i_ = 0;
  };

  HeadwordList() = default;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t i) const;
  // Line i; throws std::out_of_range for an index past the list.
  std::string_view at(std::size_t i) const;
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[count_ - 1]; }
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, count_); }
  // The length of the longest headword.
  std::size_t Longest() const { return longest_; }

 private:
  friend class DictionaryStore;
  std::string_view text_;   // the headword resource
  std::string_view lines_;  // (offset, length) of each line
  std::size_t count_ = 0;
  std::size_t longest_ = 0;
};

class DictionaryStore {
 public:
  DictionaryStore() = default;

  // The three start-up steps, in this order. They keep views into the resources,
  // which must outlive the store. They throw StoreError for a missing resource, for a
  // search index that does not fit its headword list and, in OpenEntryStreams, for a
  // record that lies outside the resource it points into. The record-by-record part of
  // those checks is left to the builder for resources that were checked when built.
  void LoadTurkishHeadwords(const ResourceSet& resources);
  void LoadBulgarianHeadwords(const ResourceSet& resources);
  void OpenEntryStreams(const ResourceSet& resources);

  // All three steps.
  void Open(const ResourceSet& resources);

  const HeadwordList& TurkishHeadwords() const { return turkish_.list; }
  const HeadwordList& BulgarianHeadwords() const { return bulgarian_.list; }
  const HeadwordList& Headwords(Direction d) const { return Side(d).list; }
  std::size_t Count(Direction d) const { return Headwords(d).size(); }
  std::string_view Headword(Direction d, std::size_t i) const { return Headwords(d).at(i); }

  // Entry i; throws std::out_of_range for an index past the list.
  TurkishEntry ReadTurkishEntry(std::size_t i) const;
  std::string_view ReadBulgarianEntry(std::size_t i) const;

  // The first headword at or after `from` that starts with `text` under CompareText of the
  // direction (dictionary/folding.h).
  std::optional<std::size_t> FindHeadword(Direction d, std::string_view text, std::size_t from) const;

 private:
  struct IndexedList {
    HeadwordList list;
    std::string_view order;   // the folded order, in blocks
    std::string_view firsts;  // the first line of each block
    std::size_t block = 1;
    std::shared_ptr<const std::string> own_index;  // made here when the resources have none
  };
  const IndexedList& Side(Direction d) const { return d == Direction::TurkishToBulgarian ? turkish_ : bulgarian_; }
  static void LoadList(const ResourceSet& resources, Direction d, std::string_view text_name,
                       std::string_view index_name, IndexedList& side);

  IndexedList turkish_;
  IndexedList bulgarian_;
  std::string_view turkish_index_, turkish_texts_, turkish_info_;
  std::string_view bulgarian_texts_, bulgarian_index_;
  bool streams_open_ = false;
};

// The dictionary built into this program, opened on first use from EmbeddedResources()
// (defined by the tarvelo_resources library). Throws StoreError when it is damaged.
const DictionaryStore& ShippedDictionary();

}  // namespace tarvelo
