#pragma once
// The captions of the reading window and of its item in the Tools menu, in the four menu
// languages. Plain data, like the learner's texts; each text is handed out as bytes in the
// code page of the language's character set.

#include <string>

#include "app/menu_languages.h"
#include "platform/codepage.h"

namespace tarvelo {

struct ReadingTexts {
  CodePage page = CodePage::Windows1252;  // of every text below
  std::string menu_item;                  // the Tools menu's item…
  std::string title;                      // …and the window's title, without the ellipsis
  std::string by_script;                  // the direction box: the script decides
  std::string turkish_text, bulgarian_text;
  std::string open;         // the button that reads a file
  std::string open_failed;  // followed by the file's path
  std::string hint;         // in the entry pane before a word is pointed at
  std::string add_word;
  std::string unread_words;  // over the list of the words nothing was read for
  std::string add_unread;
  std::string added;        // followed by how many words were added
  std::string no_entry;     // the entry pane for a word nothing was read for
  std::string read_copied;  // the popup's tooltip for a copied text of several words
};

ReadingTexts ReadingTextsOf(MenuLanguage language);

}  // namespace tarvelo
