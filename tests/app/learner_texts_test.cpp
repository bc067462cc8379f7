// The texts of the learner's controls and of the help window: every language's text is
// whole in the code page it is shown in, the help names the licences the data ask for,
// and the README's keyboard and behaviour tables are the help window's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/help_texts.h"
#include "app/learner_texts.h"
#include "app/reading_texts.h"

namespace tarvelo {
namespace {

// A character the code page cannot hold comes out as '?', and none of the texts asks.
void ExpectWhole(const std::string& text, const std::string& what) {
  // An empty text fails as well, so a text never filled in for some language is caught along with
  // one that lost characters.
  EXPECT_FALSE(text.empty()) << what;
  EXPECT_EQ(text.find('?'), std::string::npos) << what << ": " << text;
}

TEST(LearnerTexts, EveryTextIsWholeInItsCodePage) {
  for (MenuLanguage language : kMenuLanguages) {
    // The language's enum value as a number, used only to say in a failure message which language
    // failed.
    const std::string column = std::to_string(static_cast<int>(language));
    const LearnerTexts t = LearnerTextsOf(language);
    for (const std::string* text :
         {&t.history_menu, &t.history_empty, &t.clear_history, &t.word_book_item, &t.word_book_title, &t.add_star,
          &t.remove_star, &t.speak_headword, &t.speak_translation, &t.speak_number_turkish,
          &t.speak_number_bulgarian, &t.no_sound_device, &t.column_word, &t.column_translation,
          &t.column_direction, &t.open, &t.remove, &t.export_tsv, &t.export_done, &t.export_failed,
          &t.help_title}) {
      ExpectWhole(*text, "learner text, language " + column);
    }
    const ReadingTexts r = ReadingTextsOf(language);
    for (const std::string* text :
         {&r.menu_item, &r.title, &r.by_script, &r.turkish_text, &r.bulgarian_text, &r.open, &r.open_failed, &r.hint,
          &r.add_word, &r.unread_words, &r.add_unread, &r.added, &r.no_entry, &r.read_copied}) {
      ExpectWhole(*text, "reading text, language " + column);
    }
    const HelpText h = HelpTextOf(language, "MIT");
    for (const std::string* text :
         {&h.title, &h.parts_heading, &h.behaviour_heading, &h.keys_heading, &h.credits_heading}) {
      ExpectWhole(*text, "help heading, language " + column);
    }
    for (const auto* items : {&h.parts, &h.behaviour, &h.keys, &h.credits}) {
      for (const HelpItem& item : *items) {
        ExpectWhole(item.name, "help item, language " + column);
        ExpectWhole(item.text, "help item " + item.name + ", language " + column);
      }
    }
  }
}

// Passes an unusual licence name, so finding it in the program licence shows the argument is
// carried into the text rather than a fixed one.
TEST(HelpText, CreditsNameTheDataSourcesAndTheLicences) {
  for (MenuLanguage language : kMenuLanguages) {
    const HelpText h = HelpTextOf(language, "LicenseRef-test");
    EXPECT_NE(h.program_licence.find("LicenseRef-test"), std::string::npos);
    std::string credits;
    // Name and text are joined into one string, so a needed source or licence may appear in either
    // field of any credit row.
    for (const HelpItem& item : h.credits) credits += item.name + ' ' + item.text + '\n';
    for (const char* needed : {"Wiktionary", "WikDict", "FreeDict", "WordNet", "FrequencyWords", "CC BY-SA 3.0",
                               "CC BY-SA 4.0"}) {
      EXPECT_NE(credits.find(needed), std::string::npos) << needed << " in language " << static_cast<int>(language);
    }
    // Every language must have as many key and behaviour rows as English; the README comparison
    // below checks English only, so this extends it to all languages.
    EXPECT_EQ(h.keys.size(), HelpTextOf(MenuLanguage::English, "").keys.size());
    EXPECT_EQ(h.behaviour.size(), HelpTextOf(MenuLanguage::English, "").behaviour.size());
  }
}

// The rows "| name | text |" of a README section ("## Keyboard").
std::vector<HelpItem> ReadmeRows(const std::string& section) {
  // If the README cannot be opened, no row is read and the list comes back empty, so the size
  // check below fails unless the help list is empty too.
  std::ifstream in(TARVELO_README);
  std::vector<HelpItem> rows;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // Each "## " heading opens or closes the section: rows count only while the last heading seen
    // equals `section` exactly.
    if (line.rfind("## ", 0) == 0) inside = line == section;
    if (!inside || line.rfind("| ", 0) != 0 || line.rfind("|---", 0) == 0) continue;
    const auto middle = line.find(" | ");
    // For "| Ctrl+H | Opens history |" the first " | " is at 8, so the name is substr(2, 6) =
    // "Ctrl+H" and the text is substr(11, 26 - 13) = "Opens history"; a line shorter than middle +
    // 5 has no room for the closing " |" and is skipped.
    if (middle == std::string::npos || line.size() < middle + 5) continue;
    rows.push_back({line.substr(2, middle - 2), line.substr(middle + 3, line.size() - middle - 5)});
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the table's header
  return rows;
}

TEST(HelpText, ReadmeListsTheSameShortcutsAndBehaviour) {
  const HelpText english = HelpTextOf(MenuLanguage::English, "");
  const struct {
    const char* section;
    const std::vector<HelpItem>& help;
  } sections[] = {{"## Keyboard", english.keys}, {"## What the window does by itself", english.behaviour}};
  for (const auto& [section, help] : sections) {
    const std::vector<HelpItem> readme = ReadmeRows(section);
    // ASSERT ends the test on a count mismatch, so the loop below never indexes past the end of
    // `readme`.
    ASSERT_EQ(readme.size(), help.size()) << section;
    for (std::size_t i = 0; i < help.size(); ++i) {
      EXPECT_EQ(readme[i].name, help[i].name) << section << " row " << i;
      EXPECT_EQ(readme[i].text, help[i].text) << section << " row " << i;
    }
  }
}

}  // namespace
}  // namespace tarvelo
