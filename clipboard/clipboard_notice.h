#pragma once
// What a clipboard change asks of the main window. The watcher reads the copied text as
// 8-bit text (Windows-1251 when its first character is Cyrillic, else Windows-1254),
// keeps its first 30 bytes with "A"–"Z" lowered, picks the look-up direction from the
// first byte, and after the search decides whether to restore the main window or to
// show the popup. The window does the work; these functions only decide.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "platform/codepage.h"

namespace tarvelo {

// How many bytes of a copied text reach the search box.
inline constexpr std::size_t kCopiedWordBytes = 30;

// The code page copied text is read in: Windows-1251 when its first character is
// Cyrillic (U+0400–U+052F), otherwise Windows-1254 (an empty text too).
CodePage CopiedTextCodePage(std::u16string_view text);

// The first `limit` bytes of the text read as 8-bit text in CopiedTextCodePage.
// A character the code page cannot hold, a lone surrogate and a character outside the
// Basic Multilingual Plane become "?". Reading stops at the first NUL, as reading text
// from the clipboard does. Only the prefix is looked at, so a huge text costs nothing.
std::string ReadCopiedText(std::u16string_view text, std::size_t limit = kCopiedWordBytes);

// The direction a copied word is looked up in: BulgarianToTurkish when its first byte
// lies above "z" (every Cyrillic letter, every Turkish letter outside ASCII and
// "{", "|", "}", "~"), otherwise — an empty word too — TurkishToBulgarian.
Direction CopiedWordDirection(std::string_view word);

struct CopiedWord {
  std::string word;  // at most 30 bytes; "A"–"Z" lowered, no other byte changed
  Direction direction = Direction::TurkishToBulgarian;
};

// The look-up of one clipboard change: nothing when the clipboard holds no text,
// otherwise the word for the search box and its direction.
std::optional<CopiedWord> PlanClipboardLookup(const std::optional<std::u16string_view>& text);

// The main window as it stands after the look-up (or, for a change without text, as
// the last search left it).
struct WindowAfterLookup {
  bool looked_up = true;          // the clipboard held text and it was looked up
  bool search_box_found = false;  // the search box has the found colour
  std::string_view search_text;   // the search box's bytes
  // The caption of the selected item of the Turkish list, whatever the direction;
  // nothing when no item is selected.
  std::optional<std::string_view> turkish_selection;
  bool main_window_visible = true;    // false while hidden to the tray
  bool main_window_minimized = false;
};

struct ClipboardActions {
  bool restore_main_window = false;  // bring a minimized main window back
  bool show_popup = false;           // show the popup with the entry
};

// What the window does after the look-up: an exactly found word restores a minimized
// main window (after a change without text too, by the colour the last search left); a
// looked-up text that equals the Turkish list's selected caption byte for byte shows the
// popup when the main window is hidden (to the tray). A hidden window is not restored:
// the popup is how it answers.
ClipboardActions DecideAfterLookup(const WindowAfterLookup& window);

}  // namespace tarvelo
