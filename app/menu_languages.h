#pragma once
// The four interface languages of the main window's menu bar: for each, the flag shown
// on the language button, the character set of the menu bar's font and the captions of
// the fourteen captioned menu positions. Plain data; the main window applies a column
// with ApplyMenuLanguage.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace tarvelo {

enum class MenuLanguage { English, Bulgarian, Turkish, German };

inline constexpr std::array<MenuLanguage, 4> kMenuLanguages = {
    MenuLanguage::English, MenuLanguage::Bulgarian, MenuLanguage::Turkish, MenuLanguage::German};

// The place of `language` in kMenuLanguages: the column of every four-language table.
constexpr std::size_t MenuLanguageIndex(MenuLanguage language) {
  for (std::size_t i = 0; i < kMenuLanguages.size(); ++i) {
    if (kMenuLanguages[i] == language) return i;
  }
  return 0;
}

// Character sets of a font, as the menu bar's font names them.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kTurkishCharset = 162;
inline constexpr int kCyrillicCharset = 204;

// A place in the menu bar: a path of 0-based indexes from the bar down, separators count.
struct MenuPosition {
  std::array<int, 3> index{};
  int depth = 0;
};

inline constexpr int kCaptionedPositions = 14;

// The captioned positions in the order of a caption list: 0, 0/0, 0/0/0, 0/0/1, 0/0/2,
// 0/0/3, 0/2, 1, 1/0, 1/2, 2, 2/0, 2/2, 2/4. Separators (0/1, 1/1, 2/1, 2/3) have none.
extern const std::array<MenuPosition, kCaptionedPositions> kMenuCaptionPositions;

// "0/0/2" and the like, for messages.
std::string MenuPositionText(const MenuPosition& position);

// The fourteen captions, each as bytes in the code page of the column's character set.
using MenuCaptions = std::array<std::string, kCaptionedPositions>;

// The tool-bar buttons, in the order of a column's tooltips.
enum class ToolBarButton {
  TurkishToBulgarian,  // ToolButton7
  BulgarianToTurkish,  // ToolButton8
  Previous,            // ToolButton12
  Next,                // ToolButton11
  Information,         // ToolButton1
  Transliterate,       // ToolButton19
  NumberSpeller,       // ToolButton4
  Conjugator,          // ToolButton6
  Language,            // ToolButton17
  Keyboard,            // ToolButton14
  HelpMode,            // ToolButton16
};
inline constexpr int kToolBarButtons = 11;

// The tooltips of the tool-bar buttons, as bytes in the code page of the column's
// character set.
using ToolBarTips = std::array<std::string, kToolBarButtons>;

struct MenuLanguageColumn {
  int button_image = 0;  // index in the tool-button image list: the language's flag
  int charset = 0;       // character set of the menu bar's font
  MenuCaptions captions;
  ToolBarTips tips;
};

// One column of the language table.
MenuLanguageColumn MenuLanguageTable(MenuLanguage language);

// The items of the language drop-down button: fixed captions (ASCII) in every language,
// the action each runs and its image.
struct LanguagePopupItem {
  std::string_view name;     // "N1"
  std::string_view caption;  // "BG Bulgarian"
  MenuLanguage language;
  int image;
};
inline constexpr std::array<LanguagePopupItem, 4> kLanguagePopupItems = {{
    {"N1", "BG Bulgarian", MenuLanguage::Bulgarian, 5},
    {"N2", "EN English", MenuLanguage::English, 9},
    {"N3", "DE Deutsch", MenuLanguage::German, 6},
    {"N4", "TR Turkish", MenuLanguage::Turkish, 10},
}};

}  // namespace tarvelo
