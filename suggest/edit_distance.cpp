#include "suggest/edit_distance.h"

#include <algorithm>
#include <cstdlib>
#include <array>

namespace tarvelo::suggest {
namespace {
// Longer words are never within a few edits of anything a person types into the box.
constexpr int kLongest = 96;
}  // namespace

int EditDistance(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  const int over = limit + 1;
  if (std::abs(n - m) > limit) return over;
  if (m >= kLongest) return over;
  // Three rows of the table, cells outside the band |i - j| <= limit kept at `over`.
  std::array<int, kLongest> before, prev, row;
  before.fill(over);
  prev.fill(over);
  for (int j = 0; j <= std::min(m, limit); ++j) prev[j] = j;
  for (int i = 1; i <= n; ++i) {
    row.fill(over);
    if (i <= limit) row[0] = i;
    int best = row[0];
    const int lo = std::max(1, i - limit), hi = std::min(m, i + limit);
    for (int j = lo; j <= hi; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int d = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, before[j - 2] + 1);
      row[j] = std::min(d, over);
      best = std::min(best, row[j]);
    }
    if (best > limit) return over;
    std::swap(before, prev);
    std::swap(prev, row);
  }
  return std::min(prev[m], over);
}

}  // namespace tarvelo::suggest
