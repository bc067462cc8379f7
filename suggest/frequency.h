#pragma once
// Word frequency lists: one "form count" a line, most frequent first (UTF-8).

#include <cstdint>
#include <functional>
#include <string_view>

namespace tarvelo::suggest {

// Calls `visit(form, rank)` for each line of the list in order, rank 0 for the first;
// lines without a form are skipped and do not take a rank.
void ForEachRankedForm(std::string_view list, const std::function<void(std::string_view, std::uint32_t)>& visit);

}  // namespace tarvelo::suggest
