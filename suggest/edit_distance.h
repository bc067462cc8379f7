#pragma once
// How many single-letter edits (insert, delete, substitute, swap two neighbours) turn one
// word into another, counted only up to a limit.

#include <string_view>

namespace tarvelo::suggest {

// The edit distance of `a` and `b` (restricted Damerau–Levenshtein: a swap counts as one
// edit), or limit + 1 when it is greater than `limit`. Work grows with the length of the
// words times the limit, not with their product. Words of 95 bytes or more count as too far.
int EditDistance(std::string_view a, std::string_view b, int limit);

}  // namespace tarvelo::suggest
