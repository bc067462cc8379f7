#pragma once
// The reading window: a whole Turkish or Bulgarian text, pasted, typed or opened from a
// file, with every word the dictionary reads marked and the words nothing reads marked
// otherwise and listed beside it. Pointing at a word, clicking it or putting the text
// cursor on it shows its entry beside the text (headword, how the word was read,
// translation); "Add this word" keeps that entry in the word book, and the words nothing
// reads go into the word book all at once. A click keeps a word's entry on display while
// the pointer crosses other words on its way to the buttons. The direction is the one chosen in its box, or
// the one the text's script decides.
//
// The text is read by suggest::Glosser on a thread of its own while a progress bar runs:
// the text shows at once and can be read, scrolled and edited meanwhile; an edit reads it
// again. The window is a window of its own; the main window deletes it before its store.

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "app/reading_texts.h"
#include "app/suggestion_strip.h"
#include "suggest/gloss.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tarvelo {

class TKarpuz;

class ReadingWindow : public QWidget {
  Q_OBJECT

 public:
  // The direction box's items, top to bottom.
  enum class Choice { ByScript, Turkish, Bulgarian };

  ReadingWindow(TKarpuz* main_window, SharedSuggestionEngine engine);
  ~ReadingWindow() override;

  // Shows `text` in place of the one shown and reads it.
  void SetText(const QString& text);
  void Retitle(const ReadingTexts& texts);

  QComboBox* DirectionBox = nullptr;
  QPushButton* OpenButton = nullptr;
  QPlainTextEdit* Text = nullptr;
  QProgressBar* Progress = nullptr;  // shown while the text is being read
  QLabel* Headword = nullptr;
  QLabel* How = nullptr;
  QLabel* Translation = nullptr;
  QPushButton* AddWordButton = nullptr;
  QLabel* UnreadTitle = nullptr;
  QListWidget* UnreadList = nullptr;
  QPushButton* AddUnreadButton = nullptr;
  QLabel* Note = nullptr;  // what the last addition to the word book did

  // Whether a reading is under way, the direction of the last one and its lines.
  bool Reading() const;
  Direction TextDirection() const { return direction_; }
  const std::vector<suggest::GlossLine>& Lines() const { return lines_; }
  // The line whose words cover position `at` of the text (a QString index), if any.
  std::optional<std::size_t> LineAt(int at) const;
  // Where line `line` stands in the text: its first position and the one after it.
  std::pair<int, int> Span(std::size_t line) const;
  // The line whose entry the pane shows, if any.
  std::optional<std::size_t> ShownLine() const { return shown_; }

 signals:
  // A reading has come back and the text is marked.
  void read();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Worker;
  class Marks;
  struct Placed {
    int start = 0, end = 0;  // in the QString
  };

  void StartReading();
  void Progressed(unsigned generation, std::size_t bytes);
  void Finished(unsigned generation, suggest::GlossResult result);
  void ShowLine(std::optional<std::size_t> line);
  // The line of the word under a point of the text's viewport.
  std::optional<std::size_t> WordUnder(QPoint at) const;
  void ShowHint();
  void AddShownWord();
  void AddUnreadWords();
  void OpenFile();
  void TextEdited(int position, int removed, int added);
  void Say(const std::string& bytes_prefix, const QString& rest);

  TKarpuz* main_window_;
  std::unique_ptr<Worker> worker_;
  Marks* marks_ = nullptr;
  ReadingTexts texts_;
  QTimer edit_pause_;             // an edit reads the text again once typing pauses
  unsigned generation_ = 0;       // of the reading asked for last
  std::size_t reading_size_ = 0;  // its bytes, while it runs
  bool reading_ = false;
  Direction direction_ = Direction::TurkishToBulgarian;
  std::vector<suggest::GlossLine> lines_;
  std::vector<Placed> placed_;       // of lines_, in order
  std::vector<std::string> unread_;  // the words nothing read, as the word book keeps them
  std::optional<std::size_t> shown_;
  bool pinned_ = false;  // a click chose the entry on display
};

}  // namespace tarvelo
