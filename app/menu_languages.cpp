/*
 * Holds the menu captions and tool-bar tips of the four languages as UTF-8 literals, and defines
 * where the captioned items sit in the menu bar. MenuLanguageTable picks one language's column and
 * converts every string into the code page of that column's character set. MenuPositionText
 * renders a menu position for messages.
 */
#include "app/menu_languages.h"

namespace tarvelo {
namespace {

// Captions as they read, in UTF-8 for the reader of this file; MenuLanguageTable hands
// them out as bytes in the code page of the column's character set.
struct Column {
  // Matches the image of the same language in kLanguagePopupItems: English 9, Bulgarian 5, Turkish
  // 10, German 6.
  int button_image;
  int charset;
  // In the order of kMenuCaptionPositions: entry 0 goes to position 0, entry 3 ("English") to
  // 0/0/1, entry 12 to 2/2.
  std::array<const char*, kCaptionedPositions> captions;
  // In the order of the ToolBarButton enumerators, so tips[0] is the Turkish-to-Bulgarian
  // button's.
  std::array<const char*, kToolBarButtons> tips;
};

constexpr Column kEnglish = {9, kAnsiCharset,
    {"Dictionary", "Menu Language", "Bulgarian", "English", "German", "Turkish", "Exit",
     "Tools", "Counter", "Verbs", "Help", "Help", "What' this?", "About"},
    {"Turkish to Bulgarian", "Bulgarian to Turkish", "Previous word", "Next word", "Additional information",
     "Translation in Latin letters", "Numbers in words", "Verb conjugator", "Menu language", "Keyboard",
     "Help mode: what is this?"}};
constexpr Column kBulgarian = {5, kCyrillicCharset,
    {"Речник", "Език на менюто", "Български", "Английски", "Немски", "Турски", "Изход",
     "Инструменти", "Брояч", "Глаголи", "Помощ", "Помощ", "Какво е това?", "За програмата"},
    {"Турско-български", "Българско-турски", "Предишна дума", "Следваща дума", "Допълнителна информация",
     "Преводът с латински букви", "Числа с думи", "Спрежение на глаголи", "Език на менюто", "Клавиатура",
     "Помощ: какво е това?"}};
constexpr Column kTurkish = {10, kTurkishCharset,
    {"Sözlük", "Menü Dili", "Bulgarca", "İngilizce", "Almanca", "Türkçe", "Çıkış",
     "Araçlar", "Sayaç", "Fiiller", "Yardım", "Yardım", "Bu ne?", "Hakkında"},
    {"Türkçe-Bulgarca", "Bulgarca-Türkçe", "Önceki kelime", "Sonraki kelime", "Ek bilgi",
     "Çeviri Latin harfleriyle", "Sayılar yazıyla", "Fiil çekimi", "Menü dili", "Klavye",
     "Yardım: bu ne?"}};
constexpr Column kGerman = {6, kAnsiCharset,
    {"Wörterbuch", "Menüsprache", "Bulgarisch", "Englisch", "Deutsch", "Türkisch", "Beenden",
     "Werkzeug", "Zähler", "Verben", "Hilfe", "Hilfe", "Was ist das?", "Info"},
    {"Türkisch-Bulgarisch", "Bulgarisch-Türkisch", "Vorheriges Wort", "Nächstes Wort", "Zusatzinformationen",
     "Übersetzung in lateinischen Buchstaben", "Zahlen in Worten", "Verbkonjugation", "Menüsprache", "Tastatur",
     "Hilfemodus: Was ist das?"}};

// The order of kColumns must follow kMenuLanguages, because MenuLanguageIndex returns a place in
// that array. A value missing from kMenuLanguages gets index 0, which is English.
const Column& ColumnOf(MenuLanguage language) {
  static constexpr std::array<const Column*, 4> kColumns = {&kEnglish, &kBulgarian, &kTurkish, &kGerman};
  return *kColumns[MenuLanguageIndex(language)];
}

}  // namespace

// Each entry is {index path, depth}; indexes past depth are ignored. For example, {{0, 2, 0}, 2}
// is 0/2, the Exit item.
const std::array<MenuPosition, kCaptionedPositions> kMenuCaptionPositions = {{
    {{0, 0, 0}, 1}, {{0, 0, 0}, 2}, {{0, 0, 0}, 3}, {{0, 0, 1}, 3}, {{0, 0, 2}, 3},
    {{0, 0, 3}, 3}, {{0, 2, 0}, 2}, {{1, 0, 0}, 1}, {{1, 0, 0}, 2}, {{1, 2, 0}, 2},
    {{2, 0, 0}, 1}, {{2, 0, 0}, 2}, {{2, 2, 0}, 2}, {{2, 4, 0}, 2},
}};

// For {{0, 0, 2}, 3} the result is "0/0/2". Depth 0 gives an empty string.
std::string MenuPositionText(const MenuPosition& position) {
  std::string text;
  for (int level = 0; level < position.depth; ++level) {
    if (level > 0) text += '/';
    text += std::to_string(position.index[level]);
  }
  return text;
}

// Every caption and tip is converted through FromUtf8 with the column's page, so the result holds
// its own byte strings and no pointers into the table.
MenuLanguageColumn MenuLanguageTable(MenuLanguage language) {
  const Column& column = ColumnOf(language);
  MenuLanguageColumn out;
  out.button_image = column.button_image;
  out.charset = column.charset;
  const CodePage page = CodePageOfCharset(column.charset);
  for (int i = 0; i < kCaptionedPositions; ++i) out.captions[i] = FromUtf8(column.captions[i], page);
  for (int i = 0; i < kToolBarButtons; ++i) out.tips[i] = FromUtf8(column.tips[i], page);
  return out;
}

}  // namespace tarvelo
