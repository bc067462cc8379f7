#pragma once
// The text of the help window in the four menu languages: what each part of the main
// window does, what it does by itself, the keyboard shortcuts and the credits and
// licences. Plain data; the README's "Keyboard" and "What the window does by itself"
// sections list the same rows in English. Texts are handed
// out as bytes in the code page of the language's character set.

#include <string>
#include <string_view>
#include <vector>

#include "app/menu_languages.h"
#include "platform/codepage.h"

namespace tarvelo {

struct HelpItem {
  std::string name;  // a part of the window, a key, a source of data
  std::string text;  // what it does, what it is
};

struct HelpText {
  CodePage page = CodePage::Windows1252;
  std::string title;
  std::string parts_heading;
  std::vector<HelpItem> parts;
  std::string behaviour_heading;
  std::vector<HelpItem> behaviour;
  std::string keys_heading;
  std::vector<HelpItem> keys;
  std::string credits_heading;
  std::string program_licence;  // the sentence naming the program's licence
  std::vector<HelpItem> credits;
};

// `code_licence` is the program's licence (an SPDX expression such as
// "LicenseRef-proprietary"); it is named in the credits as it is.
HelpText HelpTextOf(MenuLanguage language, std::string_view code_licence);

// The credits of the dictionary data alone, in English and UTF-8 (the StarDict export's).
std::vector<HelpItem> DataCredits();

}  // namespace tarvelo
