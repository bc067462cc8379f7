/*
 * Holds the learner captions of each menu language as UTF-8 literals and hands out one language's
 * set as bytes in its code page. ColumnOf picks the language's table by MenuLanguageIndex;
 * LearnerTextsOf derives the code page from that table's character set and recodes every caption
 * into it through FromUtf8. The four tables are constexpr data, so each call builds its
 * LearnerTexts anew from them.
 */
#include "app/learner_texts.h"

namespace tarvelo {
namespace {

// The texts as they read, in UTF-8 for the reader of this file.
struct Column {
  // The character set decides the code page of every text in the column; English and German share
  // kAnsiCharset and so the same page.
  int charset;
  const char* history_menu;
  const char* history_empty;
  const char* clear_history;
  const char* word_book_item;
  const char* word_book_title;
  const char* add_star;
  const char* remove_star;
  const char* speak_headword;
  const char* speak_translation;
  const char* speak_number_turkish;
  const char* speak_number_bulgarian;
  const char* no_sound_device;
  const char* column_word;
  const char* column_translation;
  const char* column_direction;
  const char* open;
  const char* remove;
  const char* export_tsv;
  const char* export_done;
  const char* export_failed;
  const char* help_title;
};

// The tables are filled by position, so the order of values must follow the order of the fields in
// Column; a field added or moved shifts every text after it.
constexpr Column kEnglish = {
    kAnsiCharset, "History", "(empty)", "Clear history", "Word book...", "Word book",
    "Add to the word book", "Remove from the word book", "Speak the word", "Speak the translation",
    "Speak the Turkish words", "Speak the Bulgarian words",
    "No sound device: words cannot be heard.", "Word", "Translation", "Direction",
    "Open", "Remove", "Export...", "Exported to ", "Could not export: ", "Tarvelo help"};
// Cyrillic texts go with kCyrillicCharset, so they are recoded into the Cyrillic code page.
constexpr Column kBulgarian = {
    kCyrillicCharset, "История", "(празно)", "Изчистване на историята", "Тетрадка с думи...", "Тетрадка с думи",
    "Добавяне в тетрадката", "Премахване от тетрадката", "Произнасяне на думата", "Произнасяне на превода",
    "Произнасяне на турските думи", "Произнасяне на българските думи",
    "Няма звуково устройство: думите не могат да се чуят.", "Дума", "Превод", "Посока",
    "Отваряне", "Премахване", "Износ...", "Записано в ", "Неуспешен износ: ", "Помощ за Tarvelo"};
// Letters such as "ç" and "ş" go with kTurkishCharset, so they are recoded into the Turkish code
// page.
constexpr Column kTurkish = {
    kTurkishCharset, "Geçmiş", "(boş)", "Geçmişi temizle", "Kelime defteri...", "Kelime defteri",
    "Kelime defterine ekle", "Kelime defterinden çıkar", "Kelimeyi seslendir", "Çeviriyi seslendir",
    "Türkçe sözcükleri seslendir", "Bulgarca sözcükleri seslendir",
    "Ses aygıtı yok: kelimeler duyulamaz.", "Kelime", "Çeviri", "Yön",
    "Aç", "Çıkar", "Dışa aktar...", "Kaydedildi: ", "Dışa aktarılamadı: ", "Tarvelo yardım"};
// Umlauts such as "ö" and "ü" are recoded into the code page of kAnsiCharset.
constexpr Column kGerman = {
    kAnsiCharset, "Verlauf", "(leer)", "Verlauf löschen", "Vokabelheft...", "Vokabelheft",
    "Ins Vokabelheft aufnehmen", "Aus dem Vokabelheft entfernen", "Wort vorlesen", "Übersetzung vorlesen",
    "Türkische Wörter vorlesen", "Bulgarische Wörter vorlesen",
    "Kein Tonausgabegerät: Wörter sind nicht zu hören.", "Wort", "Übersetzung", "Richtung",
    "Öffnen", "Entfernen", "Exportieren...", "Exportiert nach ", "Export fehlgeschlagen: ", "Hilfe zu Tarvelo"};

const Column& ColumnOf(MenuLanguage language) {
  // The array assumes MenuLanguageIndex returns 0 for English, 1 for Bulgarian, 2 for Turkish and
  // 3 for German; another order would hand out another language's texts.
  static constexpr std::array<const Column*, 4> kColumns = {&kEnglish, &kBulgarian, &kTurkish, &kGerman};
  return *kColumns[MenuLanguageIndex(language)];
}

}  // namespace

LearnerTexts LearnerTextsOf(MenuLanguage language) {
  const Column& c = ColumnOf(language);
  LearnerTexts t;
  // The page is set first because the lambda below reads it from t.
  t.page = CodePageOfCharset(c.charset);
  // t is captured by reference, so every conversion uses the page just set.
  const auto in_page = [&t](const char* utf8) { return FromUtf8(utf8, t.page); };
  t.history_menu = in_page(c.history_menu);
  t.history_empty = in_page(c.history_empty);
  t.clear_history = in_page(c.clear_history);
  t.word_book_item = in_page(c.word_book_item);
  t.word_book_title = in_page(c.word_book_title);
  t.add_star = in_page(c.add_star);
  t.remove_star = in_page(c.remove_star);
  t.speak_headword = in_page(c.speak_headword);
  t.speak_translation = in_page(c.speak_translation);
  t.speak_number_turkish = in_page(c.speak_number_turkish);
  t.speak_number_bulgarian = in_page(c.speak_number_bulgarian);
  t.no_sound_device = in_page(c.no_sound_device);
  t.column_word = in_page(c.column_word);
  t.column_translation = in_page(c.column_translation);
  t.column_direction = in_page(c.column_direction);
  t.open = in_page(c.open);
  t.remove = in_page(c.remove);
  t.export_tsv = in_page(c.export_tsv);
  t.export_done = in_page(c.export_done);
  t.export_failed = in_page(c.export_failed);
  t.help_title = in_page(c.help_title);
  return t;
}

}  // namespace tarvelo
