#pragma once
// The rules of the search box and its word lists, without a window: where a scan may
// start, where the visible window of at most 101 headwords starts, when the list must be
// refilled, when the search box shows the found colour, what "next" and "previous" do at
// the window edges, and the states of the additional-information area. The main window
// and tarvelo-cli both run them, so that both show the same thing for the same typing.
//
// All text is 8-bit in the code page of the direction's headword list.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"

namespace tarvelo {

// A word list holds a window of at most this many consecutive headwords.
inline constexpr std::size_t kWindowSize = 101;
// "Previous" on the first item moves the window back this far: the top of the earlier
// window, whose last item is the headword before.
inline constexpr std::size_t kPreviousWindowStep = kWindowSize - 1;

// The number of items of a window starting at `start` in a list of `count` headwords.
std::size_t WindowLength(std::size_t count, std::size_t start);

// Where the scan for `text` may start, given the current window start of the list.
// Turkish: at the window start when it is at least 2 and
//   CompareText(FoldCedillas(text), FoldCedillas(P)) > 1;
// Bulgarian: at the window start when it is at least 2 and CompareText(P, text) < 1;
// otherwise at 0. P is the first len(text) bytes of the headword before the window.
// The answer decides where the search looks, so it is kept as it is even though a scan
// from 0 costs no more than one from the window.
std::size_t ScanStart(Direction d, const HeadwordList& headwords, std::string_view text, std::size_t window_start);
std::size_t ScanStart(Direction d, const std::vector<std::string_view>& headwords, std::string_view text,
                      std::size_t window_start);

// What one run of the search does to a word list.
struct SearchStep {
  std::size_t window_start = 0;  // the window start after the search (unchanged when nothing matched)
  bool matched = false;          // some headword starts with the text
  bool refill = false;           // the list must be refilled from window_start (its first
                                 // caption differs, or the window moved)
  bool found = false;            // the search box shows FoundColour
};

// The search for a non-empty `text` in the list of `d`, whose window now starts at
// `window_start` and whose item 0 has the caption `first_caption` (nothing for an empty
// list). Item 0 is selected afterwards; `found` compares the text with its caption, and
// is the one answer to "was the typed word found" for the box's colour, its Enter and
// the clipboard. The window starts at the first headword that starts with the text, or at
// one that follows within a window and equals the text more closely: byte for byte ("Nice"
// the city after "nice" many), but for the case of its letters (HAL: hal before hâl), or
// as a whole word under the comparison.
// `afresh`: the box was emptied since the last search, and the scan starts at headword 0
// whatever the window (a new word owes nothing to the one before it).
SearchStep RunSearch(const DictionaryStore& store, Direction d, std::string_view text, std::size_t window_start,
                     std::optional<std::string_view> first_caption, bool afresh = false);

// The state of a word list as a person typing sees it: the window start, the headwords
// in the list and whether the box shows FoundColour.
struct WordListView {
  std::size_t window_start = 0;
  std::vector<std::string_view> items;
  bool found = false;
  bool matched = false;  // the last search found a headword
};

// The most the search box holds: the longest headword of either direction. More could
// match nothing, and every keystroke then costs the same however much was typed or pasted.
std::size_t SearchBoxLength(const DictionaryStore& store);

// Types `text` byte by byte into an empty search box of a list that shows the window
// from 0 (the state after start-up or after a direction switch from it), running the
// search after each byte as the box does.
WordListView TypeIntoSearchBox(const DictionaryStore& store, Direction d, std::string_view text);

// "Next" and "previous" on the visible list.
struct ListMove {
  enum Kind { Select, Search } kind = Select;
  std::size_t item = 0;          // Select: the item to select
  std::size_t search_index = 0;  // Search: the headword (list index) to put into the box and search
};

// `selected`: the selected item, if any; `items`: the number of items in the list.
// The last item searches for its own headword (the window then starts there); otherwise
// the next item is selected (item 0 when none is selected).
ListMove NextMove(std::optional<std::size_t> selected, std::size_t items, std::size_t window_start);

// Item 0 moves the window back by kPreviousWindowStep (to 0 when it starts no further) and searches
// for the headword there; another item selects the item before it; with no item selected
// item 0 is selected.
ListMove PreviousMove(std::optional<std::size_t> selected, std::size_t window_start);

// The keys of the search box that move the selection of the visible list.
enum class ListKey { Down, Up, PageDown, PageUp };

// The item a list key selects in a list of `items` items of which `page` (at least 1)
// are in sight: one item or a page further, stopping at the first and the last item.
// With no item selected every key selects item 0; an empty list has nothing to select.
std::optional<std::size_t> ItemAfterListKey(ListKey key, std::optional<std::size_t> selected, std::size_t items,
                                            std::size_t page);

// The additional-information area of a Turkish entry.
enum class InfoState { None, Closed, Open };

// A Turkish entry with or without a document is shown.
InfoState InfoAfterTurkishEntry(InfoState current, bool has_info);
// A click on Panel4 or ToolButton1.
InfoState InfoAfterClick(InfoState current);
// The window was resized.
InfoState InfoAfterResize(InfoState current);

// What goes with each state: the indicator colour (0xRRGGBB) and the image of ToolButton1.
std::uint32_t InfoColour(InfoState s);
int InfoButtonImage(InfoState s);

// The search box colours (0xRRGGBB): found, and the plain window colour.
inline constexpr std::uint32_t kFoundColour = 0xC0DCC0;
inline constexpr std::uint32_t kWindowColour = 0xFFFFFF;

// The heights and tops of the entry panel, the information strip and the document when
// the area is collapsed or opened, from the height of the panel that holds them.
struct InfoGeometry {
  int panel3_height = 0;
  int panel2_top = 0;
  int panel2_height = 0;
  int document_height = 0;  // only set when opening
};
InfoGeometry CollapsedGeometry(int panel1_height);
InfoGeometry OpenedGeometry(int panel1_height, int panel3_height);

}  // namespace tarvelo
