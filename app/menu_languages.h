#pragma once
// The four interface languages of the main window's menu bar: for each, the flag shown
// on the language button, the character set of the menu bar's font and the captions of
// the fourteen captioned menu positions. Plain data; the main window applies a column
// with ApplyMenuLanguage.

#include <array>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace tarvelo {

enum class MenuLanguage { English, Bulgarian, Turkish, German };

inline constexpr std::array<MenuLanguage, 4> kMenuLanguages = {
    MenuLanguage::English, MenuLanguage::Bulgarian, MenuLanguage::Turkish, MenuLanguage::German};

// Character sets of a font, as the menu bar's font names them.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kTurkishCharset = 162;
inline constexpr int kCyrillicCharset = 204;

// The code page in which a control with a font of this character set shows its bytes
// (0 ANSI → Windows-1252, 162 → Windows-1254, 204 → Windows-1251; others → Windows-1252).
CodePage CodePageOfCharset(int charset);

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

struct MenuLanguageColumn {
  int button_image = 0;  // index in the tool-button image list: the language's flag
  int charset = 0;       // character set of the menu bar's font
  MenuCaptions captions;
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
