/*
 * Walks a frequency list one line at a time and hands each line's first field, with a running
 * rank, to a callback; a line with no form takes no rank.
 */
#include "suggest/frequency.h"

namespace tarvelo::suggest {

void ForEachRankedForm(std::string_view list, const std::function<void(std::string_view, std::uint32_t)>& visit) {
  std::uint32_t rank = 0;
  while (!list.empty()) {
    const std::size_t eol = list.find('\n');
    std::string_view line = list.substr(0, eol);
    list = eol == std::string_view::npos ? std::string_view() : list.substr(eol + 1);
    // The form ends at the first space, tab or carriage return, so a line ending in CRLF gives its
    // form without the \r.
    const std::size_t space = line.find_first_of(" \t\r");
    const std::string_view form = line.substr(0, space);
    if (form.empty()) continue;
    visit(form, rank++);
  }
}

}  // namespace tarvelo::suggest
