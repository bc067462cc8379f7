/*
 * Keeps every text of the reading window and of its Tools menu item, per menu language, as UTF-8
 * literals. ReadingTextsOf converts one language's set into bytes of that language's code page and
 * records the page alongside the texts. Callers then decode the texts with that recorded page, as
 * ReadingWindow does through ToQString.
 */
#include "app/reading_texts.h"

#include <array>

namespace tarvelo {
namespace {

// The texts as they read, in UTF-8 for the reader of this file.
struct Column {
  // The character set whose code page every string of this column is converted into.
  int charset;
  // Carries the ellipsis, because the menu item opens a window.
  const char* menu_item;
  const char* title;
  const char* by_script;
  const char* turkish_text;
  // The file's path is appended right after it by ReadingWindow::Say, so each language ends this
  // with a space or a colon and a space.
  const char* bulgarian_text;
  const char* open;
  const char* open_failed;
  // Shown in the entry pane whenever no word has been shown yet.
  const char* hint;
  const char* add_word;
  // Caption over the list of words that no dictionary entry reads.
  const char* unread_words;
  const char* add_unread;
  // The number of words the word book actually took is appended after it.
  const char* added;
  // Shown in place of a translation when nothing reads the pointed word.
  const char* no_entry;
  // Tooltip of the clipboard popup when the copied text has several words.
  const char* read_copied;
};

// Aggregate initialisation is positional. Every string must stand in the same order as Column's
// fields, or it lands in the wrong field with no compile error.
constexpr Column kEnglish = {kAnsiCharset,
                             "Read a text...",
                             "Read a text",
                             "Language by its script",
                             "Turkish text",
                             "Bulgarian text",
                             "Open...",
                             "Could not open ",
                             "Paste or open a text, then point at a word to see its entry.",
                             "Add this word",
                             "Words not read",
                             "Add the unknown words to the word book",
                             "Words added to the word book: ",
                             "Nothing in the dictionary reads this word.",
                             "Click to read the whole text"};
constexpr Column kBulgarian = {kCyrillicCharset,
                               "Четене на текст...",
                               "Четене на текст",
                               "Езикът по писмеността",
                               "Турски текст",
                               "Български текст",
                               "Отваряне...",
                               "Не може да се отвори ",
                               "Поставете или отворете текст и посочете дума, за да видите нейната статия.",
                               "Добавяне на думата",
                               "Непрочетени думи",
                               "Добавяне на непознатите думи в тетрадката",
                               "Добавени думи в тетрадката: ",
                               "Речникът не разчита тази дума.",
                               "Щракнете, за да прочетете целия текст"};
// Uses the Turkish character set so that letters outside the ANSI set survive the conversion done
// in ReadingTextsOf.
constexpr Column kTurkish = {kTurkishCharset,
                             "Metin oku...",
                             "Metin oku",
                             "Dil yazısına göre",
                             "Türkçe metin",
                             "Bulgarca metin",
                             "Aç...",
                             "Açılamadı: ",
                             "Bir metin yapıştırın ya da açın, sonra bir kelimenin üzerine gelin.",
                             "Bu kelimeyi ekle",
                             "Okunamayan kelimeler",
                             "Bilinmeyen kelimeleri kelime defterine ekle",
                             "Kelime defterine eklenen: ",
                             "Sözlükte bu kelimeyi okuyan bir madde yok.",
                             "Metnin tamamını okumak için tıklayın"};
constexpr Column kGerman = {kAnsiCharset,
                            "Text lesen...",
                            "Text lesen",
                            "Sprache nach der Schrift",
                            "Türkischer Text",
                            "Bulgarischer Text",
                            "Öffnen...",
                            "Nicht zu öffnen: ",
                            "Einen Text einfügen oder öffnen, dann auf ein Wort zeigen.",
                            "Dieses Wort aufnehmen",
                            "Nicht gelesene Wörter",
                            "Die unbekannten Wörter ins Vokabelheft",
                            "Ins Vokabelheft aufgenommen: ",
                            "Kein Eintrag des Wörterbuchs liest dieses Wort.",
                            "Klicken, um den ganzen Text zu lesen"};

// kColumns must keep the order of kMenuLanguages, since MenuLanguageIndex returns a place in that
// array; an unlisted value falls back to English.
const Column& ColumnOf(MenuLanguage language) {
  static constexpr std::array<const Column*, 4> kColumns = {&kEnglish, &kBulgarian, &kTurkish, &kGerman};
  return *kColumns[MenuLanguageIndex(language)];
}

}  // namespace

// The page must be set before any conversion, because in_page reads t.page.
ReadingTexts ReadingTextsOf(MenuLanguage language) {
  const Column& c = ColumnOf(language);
  ReadingTexts t;
  t.page = CodePageOfCharset(c.charset);
  // Captures t by reference, so each conversion uses the page stored one line above.
  const auto in_page = [&t](const char* utf8) { return FromUtf8(utf8, t.page); };
  t.menu_item = in_page(c.menu_item);
  t.title = in_page(c.title);
  t.by_script = in_page(c.by_script);
  t.turkish_text = in_page(c.turkish_text);
  t.bulgarian_text = in_page(c.bulgarian_text);
  t.open = in_page(c.open);
  t.open_failed = in_page(c.open_failed);
  t.hint = in_page(c.hint);
  t.add_word = in_page(c.add_word);
  t.unread_words = in_page(c.unread_words);
  t.add_unread = in_page(c.add_unread);
  t.added = in_page(c.added);
  t.no_entry = in_page(c.no_entry);
  t.read_copied = in_page(c.read_copied);
  return t;
}

}  // namespace tarvelo
