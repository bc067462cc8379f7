#include "clipboard/clipboard_notice.h"

namespace tarvelo {
namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

}  // namespace

CodePage CopiedTextCodePage(std::u16string_view text) {
  if (!text.empty() && text[0] >= 0x0400 && text[0] <= 0x052F) return CodePage::Windows1251;
  return CodePage::Windows1254;
}

std::string ReadCopiedText(std::u16string_view text, std::size_t limit) {
  const CodePage page = CopiedTextCodePage(text);
  std::string out;
  out.reserve(limit < text.size() ? limit : text.size());
  for (std::size_t i = 0; i < text.size() && out.size() < limit; ++i) {
    const char16_t u = text[i];
    if (u == 0) break;
    unsigned char byte;
    if (IsSurrogate(u)) {
      // Every character outside the BMP is beyond both code pages: one "?" for the pair.
      if (IsHighSurrogate(u) && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
      out += '?';
    } else if (UnicodeToByte(u, page, byte)) {
      out += static_cast<char>(byte);
    } else {
      out += '?';
    }
  }
  return out;
}

Direction CopiedWordDirection(std::string_view word) {
  if (!word.empty() && static_cast<unsigned char>(word[0]) > 'z') return Direction::BulgarianToTurkish;
  return Direction::TurkishToBulgarian;
}

std::optional<CopiedWord> PlanClipboardLookup(const std::optional<std::u16string_view>& text) {
  if (!text) return std::nullopt;
  CopiedWord copied;
  copied.word = ReadCopiedText(*text);
  for (char& c : copied.word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  copied.direction = CopiedWordDirection(copied.word);
  return copied;
}

ClipboardActions DecideAfterLookup(const WindowAfterLookup& window) {
  ClipboardActions actions;
  actions.restore_main_window =
      window.search_box_found && window.main_window_visible && window.main_window_minimized;
  actions.show_popup = window.looked_up && !window.main_window_visible && window.turkish_selection &&
                       *window.turkish_selection == window.search_text;
  return actions;
}

}  // namespace tarvelo
