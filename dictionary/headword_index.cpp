/*
 * Writes the search index of a headword list: the header, each line's offset and length, the line
 * numbers stably sorted by CompareText and cut into blocks, then each block's first line.
 * HeadwordIndexSize gives the exact byte count, which is used to reserve the output.
 */
#include "dictionary/headword_index.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "dictionary/folding.h"
#include "dictionary/resource_format.h"

namespace tarvelo::dict {

std::size_t HeadwordIndexSize(std::size_t lines, std::size_t block) {
  // For example, 100 lines in blocks of 64 take 12 + 12·100 + 4·2 = 1220 bytes.
  return kHeadwordIndexHeader + 12 * lines + 4 * ((lines + block - 1) / block);
}

std::string BuildHeadwordIndex(Direction d, std::string_view headword_text) {
  // Offsets and lengths are stored as signed 32-bit values, so a larger text cannot be indexed.
  if (headword_text.size() > 0x7FFFFFFF) throw std::length_error("a headword list exceeds 2 GiB");
  const std::vector<std::string_view> lines = SplitLines(headword_text);
  const std::size_t n = lines.size();
  const std::size_t block = kHeadwordIndexBlock;
  std::size_t longest = 0;
  for (const std::string_view line : lines) longest = std::max(longest, line.size());

  std::string out;
  out.reserve(HeadwordIndexSize(n, block));
  AppendInt32(out, static_cast<std::int32_t>(n));
  AppendInt32(out, static_cast<std::int32_t>(longest));
  AppendInt32(out, static_cast<std::int32_t>(block));
  for (const std::string_view line : lines) {
    AppendInt32(out, static_cast<std::int32_t>(line.data() - headword_text.data()));
    AppendInt32(out, static_cast<std::int32_t>(line.size()));
  }

  std::vector<std::int32_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    return CompareText(d, lines[static_cast<std::size_t>(a)], lines[static_cast<std::size_t>(b)]) < 0;
  });
  std::vector<std::int32_t> firsts;
  for (std::size_t start = 0; start < n; start += block) {
    const auto begin = order.begin() + static_cast<std::ptrdiff_t>(start);
    const auto end = order.begin() + static_cast<std::ptrdiff_t>(std::min(n, start + block));
    // The block's first line is taken before the block is sorted by line number; after the sort,
    // only firsts keeps the block's entry point in the folded order.
    firsts.push_back(*begin);
    std::sort(begin, end);
  }
  for (const std::int32_t line : order) AppendInt32(out, line);
  for (const std::int32_t line : firsts) AppendInt32(out, line);
  return out;
}

}  // namespace tarvelo::dict
