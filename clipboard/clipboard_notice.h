#pragma once
// What a clipboard change asks of the main window. The watcher drops the white space and
// punctuation around the copied word, picks the look-up direction from the script of its
// first letter (Cyrillic: Bulgarian, anything else: Turkish), reads it as 8-bit text in
// that direction's code page, keeps its first 30 bytes lowered by the direction's case
// rules (dictionary/folding.h), and after
// the search decides whether to restore the main window or to show the popup. The window
// does the work; these functions only decide.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "platform/codepage.h"

namespace tarvelo {

// How many bytes of a copied text reach the search box.
inline constexpr std::size_t kCopiedWordBytes = 30;

// True for the characters dropped around a copied word: white space (also the
// no-break and typographic spaces, a byte-order mark) and punctuation, ASCII or the
// quotation marks, dashes, ellipsis and inverted signs of running text.
bool IsSpaceOrPunctuation(char16_t u);

// The copied text without the white space and punctuation before its first other
// character.
std::u16string_view TrimLeadingSpaceAndPunctuation(std::u16string_view text);

// The direction a copied text is looked up in, by the script of its first character:
// BulgarianToTurkish when it is Cyrillic (U+0400–U+052F), otherwise — an empty text
// too — TurkishToBulgarian.
Direction CopiedTextDirection(std::u16string_view text);

// The first `limit` bytes of the text read as 8-bit text in `page`. A character the
// code page cannot hold, a lone surrogate and a character outside the Basic
// Multilingual Plane become "?". Reading stops at the first NUL. Only the prefix is
// looked at, so a huge text costs nothing.
std::string ReadCopiedText(std::u16string_view text, CodePage page, std::size_t limit = kCopiedWordBytes);

struct CopiedWord {
  std::string word;       // at most 30 bytes, lowered by the direction's case rules (ILIK → ılık)
  std::string as_copied;  // the same bytes with their capitals, to show and to suggest from
  Direction direction = Direction::TurkishToBulgarian;
  // A text of more than one word (white space between them): its first word the same
  // way, looked up when the whole is not a headword ("ne haber" is one). Empty for one word.
  std::string first_word;
  std::string first_as_copied;
};

// The look-up of one clipboard change: nothing when the clipboard holds no text,
// otherwise the word for the search box and its direction. White space and punctuation
// around the word are dropped (" kitap." looks up "kitap"), also after the cut to 30
// bytes. A text of several words also gives its first word. `direction`, when given, is
// taken instead of the one the first letter chooses (`tarvelo --bulgarian WORD`).
std::optional<CopiedWord> PlanClipboardLookup(const std::optional<std::u16string_view>& text,
                                              std::optional<Direction> direction = std::nullopt);

// The main window as it stands after the look-up (or, for a change without text, as
// the last search left it).
struct WindowAfterLookup {
  Direction direction = Direction::TurkishToBulgarian;  // of the look-up
  bool looked_up = true;                                // the clipboard held text and it was looked up
  bool search_box_found = false;                        // the search box has the found colour
  std::string_view search_text;                         // the search box's bytes
  // The caption of the selected item of the word list of the look-up's direction;
  // nothing when no item is selected.
  std::optional<std::string_view> selection;
  bool main_window_visible = true;  // false while hidden to the tray
  bool main_window_minimized = false;
};

struct ClipboardActions {
  bool restore_main_window = false;  // bring a minimized main window back
  bool show_popup = false;           // show the popup with the entry
};

// What the window does after the look-up: an exactly found word restores a minimized
// main window (after a change without text too, by the colour the last search left); a
// looked-up text that equals the selected caption of its direction's list under the
// direction's comparison (kağıt and kâğıt) shows the popup when the main window is hidden
// (to the tray). A hidden window is not restored:
// the popup is how it answers.
ClipboardActions DecideAfterLookup(const WindowAfterLookup& window);

}  // namespace tarvelo
