#pragma once
// The search index of one headword list (resources IDX2 and IDX5), made when the resources
// are built so that opening the dictionary costs next to nothing and a search touches a
// few hundred headwords instead of all of them.
//
// Layout, all integers signed 32-bit little-endian:
//   header  count N, length of the longest line, block size B
//   lines   N pairs (offset, length): line i of the list, as SplitLines cuts it
//   order   N line numbers: the lines sorted by their bytes folded as the direction's search
//           folds them (the order of CompareText, equal lines by line number), cut into blocks of
//           B; within each block the line numbers are put in ascending order
//   firsts  ceil(N / B) line numbers: the first line of each block in the folded order
//
// The lines that start with a text under CompareText are consecutive in the folded
// order, so they fill a run of whole blocks plus parts of the two blocks at its ends; the
// first of them at or after a given line is found with a binary search over the blocks'
// first lines and one in each whole block.

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"

namespace tarvelo::dict {

inline constexpr std::size_t kHeadwordIndexHeader = 12;
inline constexpr std::size_t kHeadwordIndexBlock = 64;

// The index of the headword list resource of a direction.
std::string BuildHeadwordIndex(Direction d, std::string_view headword_text);

// The number of bytes of the index of `lines` lines in blocks of `block`.
std::size_t HeadwordIndexSize(std::size_t lines, std::size_t block);

}  // namespace tarvelo::dict
