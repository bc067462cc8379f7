#pragma once
// The captions of the learner's controls — the History menu, the word book, the speak
// buttons and the star — in the four menu languages. Plain data, like the menu
// languages' table; each text is handed out as bytes in the code page of the language's
// character set.

#include <string>

#include "app/menu_languages.h"
#include "platform/codepage.h"

namespace tarvelo {

struct LearnerTexts {
  CodePage page = CodePage::Windows1252;  // of every text below
  std::string history_menu;               // the menu bar's title
  std::string history_empty;              // the item standing for an empty history
  std::string clear_history;
  std::string word_book_item;             // the Tools menu's item and the window's title…
  std::string word_book_title;            // …which has no ellipsis
  std::string add_star;                   // the star's tooltip while the entry is not in the book
  std::string remove_star;                // … and while it is
  std::string speak_headword;
  std::string speak_translation;
  std::string speak_number_turkish;       // the number speller's two buttons
  std::string speak_number_bulgarian;
  std::string no_sound_device;            // the status-bar note, shown once
  std::string column_word, column_translation, column_direction;
  std::string open, remove, export_tsv;
  std::string export_done;                // followed by the file's path
  std::string export_failed;              // followed by the reason
  std::string help_title;
};

LearnerTexts LearnerTextsOf(MenuLanguage language);

}  // namespace tarvelo
