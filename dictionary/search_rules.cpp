#include "dictionary/search_rules.h"

#include <algorithm>

#include "dictionary/folding.h"

namespace tarvelo {

std::size_t WindowLength(std::size_t count, std::size_t start) {
  return start >= count ? 0 : std::min(kWindowSize, count - start);
}

namespace {

// How closely a headword that starts with the text under the folded comparison matches it:
// byte for byte, in all but the case of its letters (HAL: hal, not hâl), as a whole word
// under the comparison (kagıt: kâğıt, not a longer word before it), or only as a prefix.
int Closeness(Direction d, std::string_view text, std::string_view head) {
  if (head.size() != text.size()) return 0;
  if (head == text) return 3;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (LowerLetter(d, static_cast<unsigned char>(text[i])) != LowerLetter(d, static_cast<unsigned char>(head[i]))) {
      return 1;
    }
  }
  return 2;
}

// The headword to show for a hit at `hit`: among the headwords from there on that also
// start with the text, within one window, the closest to it (Closeness), the first of
// equally close ones ("Mısır" the country after "mısır" the corn for "Mısır").
std::size_t PreferExact(Direction d, const HeadwordList& list, std::string_view text, std::size_t hit) {
  const std::size_t end = std::min(list.size(), hit + kWindowSize);
  std::size_t best = hit;
  int best_closeness = -1;
  for (std::size_t k = hit; k < end; ++k) {
    const std::string_view head = list[k];
    if (head.size() < text.size() || CompareText(d, text, head.substr(0, text.size())) != 0) break;
    const int closeness = Closeness(d, text, head);
    if (closeness > best_closeness) {
      best = k;
      best_closeness = closeness;
      if (closeness == 3) break;
    }
  }
  return best;
}

// `before`: the headword before the window.
std::size_t ScanStartAfter(Direction d, std::string_view before_headword, std::string_view text,
                           std::size_t window_start) {
  const std::string_view before = before_headword.substr(0, text.size());
  if (d == Direction::TurkishToBulgarian) {
    return CompareText(d, FoldCedillas(text), FoldCedillas(before)) > 1 ? window_start : 0;
  }
  // The Bulgarian rule puts the operands the other way round and compares with 1.
  return CompareText(d, before, text) < 1 ? window_start : 0;
}

}  // namespace

std::size_t ScanStart(Direction d, const HeadwordList& headwords, std::string_view text, std::size_t window_start) {
  if (window_start < 2 || window_start > headwords.size()) return 0;
  return ScanStartAfter(d, headwords[window_start - 1], text, window_start);
}

std::size_t ScanStart(Direction d, const std::vector<std::string_view>& headwords, std::string_view text,
                      std::size_t window_start) {
  if (window_start < 2 || window_start > headwords.size()) return 0;
  return ScanStartAfter(d, headwords[window_start - 1], text, window_start);
}

SearchStep RunSearch(const DictionaryStore& store, Direction d, std::string_view text, std::size_t window_start,
                     std::optional<std::string_view> first_caption, bool afresh) {
  SearchStep step;
  const auto& list = store.Headwords(d);
  const std::size_t from = afresh ? 0 : ScanStart(d, list, text, window_start);
  const auto hit = store.FindHeadword(d, text, from);
  step.matched = hit.has_value();
  step.window_start = hit ? PreferExact(d, list, text, *hit) : window_start;
  if (step.window_start >= list.size()) {
    // Nothing to show: an empty list stays empty.
    step.window_start = window_start;
    return step;
  }
  const std::string_view head = list[step.window_start];
  // The list is refilled when its first caption differs from the new first headword, and
  // also when the window moved onto an equal headword (the two "müşteri"): keeping the old
  // items would show captions of other entries than the ones they open.
  step.refill = !first_caption || CompareText(d, head, *first_caption) != 0 || step.window_start != window_start;
  // Item 0 is selected afterwards: after a refill it is `head`, otherwise the old item 0,
  // which equals `head` under the comparison.
  step.found = CompareText(d, text, step.refill ? head : *first_caption) == 0;
  return step;
}

std::size_t SearchBoxLength(const DictionaryStore& store) {
  return std::max(store.Headwords(Direction::TurkishToBulgarian).Longest(),
                  store.Headwords(Direction::BulgarianToTurkish).Longest());
}

WordListView TypeIntoSearchBox(const DictionaryStore& store, Direction d, std::string_view text) {
  const auto& list = store.Headwords(d);
  WordListView view;
  auto fill = [&] {
    view.items.assign(list.begin() + static_cast<std::ptrdiff_t>(view.window_start),
                      list.begin() + static_cast<std::ptrdiff_t>(view.window_start +
                                                                  WindowLength(list.size(), view.window_start)));
  };
  fill();
  // Once the text is longer than every headword nothing can match any more, and a search
  // that matches nothing changes nothing: the bytes after that are not replayed.
  const std::size_t typed = std::min(text.size(), list.Longest() + 1);
  for (std::size_t n = 1; n <= typed; ++n) {
    std::optional<std::string_view> first;
    if (!view.items.empty()) first = view.items.front();
    const SearchStep step = RunSearch(store, d, text.substr(0, n), view.window_start, first, n == 1);
    view.window_start = step.window_start;
    if (step.refill) fill();
    view.found = step.found;
    view.matched = step.matched;
  }
  return view;
}

ListMove NextMove(std::optional<std::size_t> selected, std::size_t items, std::size_t window_start) {
  ListMove m;
  if (selected && items > 0 && *selected + 1 >= items) {
    m.kind = ListMove::Search;
    m.search_index = window_start + *selected;
    return m;
  }
  m.item = selected ? *selected + 1 : 0;
  return m;
}

ListMove PreviousMove(std::optional<std::size_t> selected, std::size_t window_start) {
  ListMove m;
  if (!selected) return m;  // select item 0
  if (*selected > 0) {
    m.item = *selected - 1;
    return m;
  }
  m.kind = ListMove::Search;
  m.search_index = window_start <= kPreviousWindowStep ? 0 : window_start - kPreviousWindowStep;
  return m;
}

std::optional<std::size_t> ItemAfterListKey(ListKey key, std::optional<std::size_t> selected, std::size_t items,
                                            std::size_t page) {
  if (items == 0) return std::nullopt;
  if (!selected) return 0;
  const std::size_t last = items - 1;
  const std::size_t from = std::min(*selected, last);
  const std::size_t step = key == ListKey::Down || key == ListKey::Up ? 1 : std::max<std::size_t>(page, 1);
  if (key == ListKey::Down || key == ListKey::PageDown) return std::min(from + step, last);
  return from > step ? from - step : 0;
}

InfoState InfoAfterTurkishEntry(InfoState current, bool has_info) {
  if (!has_info) return InfoState::None;
  return current == InfoState::Open ? InfoState::Open : InfoState::Closed;
}

InfoState InfoAfterClick(InfoState current) {
  switch (current) {
    case InfoState::Open: return InfoState::Closed;
    case InfoState::Closed: return InfoState::Open;
    case InfoState::None: break;
  }
  return InfoState::None;
}

InfoState InfoAfterResize(InfoState current) {
  return current == InfoState::Open ? InfoState::Closed : current;
}

std::uint32_t InfoColour(InfoState s) {
  switch (s) {
    case InfoState::None: return 0xFF0000;
    case InfoState::Closed: return 0x00C000;
    case InfoState::Open: return 0x0000FF;
  }
  return 0xFF0000;
}

int InfoButtonImage(InfoState s) {
  switch (s) {
    case InfoState::None: return 2;
    case InfoState::Closed: return 4;
    case InfoState::Open: return 3;
  }
  return 2;
}

InfoGeometry CollapsedGeometry(int panel1_height) {
  InfoGeometry g;
  g.panel2_height = 29;
  g.panel3_height = panel1_height - 48;
  g.panel2_top = g.panel3_height + 2;
  return g;
}

InfoGeometry OpenedGeometry(int panel1_height, int panel3_height) {
  InfoGeometry g;
  g.panel3_height = panel3_height / 2;
  g.panel2_top = g.panel3_height + 2;
  g.panel2_height = panel1_height - g.panel2_top - 19;
  g.document_height = g.panel2_height - 28;
  return g;
}

}  // namespace tarvelo
