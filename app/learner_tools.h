#pragma once
// What the main window offers a learner: a speak button beside the headword and one beside
// the translation, a star that keeps the entry in the word book, the History menu of the
// entries looked at (Ctrl+H), and the word book window (Tools menu). The lists themselves
// are learning::History and learning::WordBook; their files are read on first use, and
// their changes are written on a thread of their own (a write waits for the disk), all
// of them before the program ends.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/learner_texts.h"
#include "learning/learner_files.h"
#include "learning/write_queue.h"

class QAction;
class QMenu;
class QToolButton;

namespace tarvelo {

class TKarpuz;
class WordBookWindow;

class LearnerTools : public QObject {
  Q_OBJECT

 public:
  // Room the entry's labels leave at their right for the buttons, in pixels.
  static constexpr int kHeadwordRightMargin = 64;
  static constexpr int kTranslationRightMargin = 36;
  // An entry the user stopped on (TKarpuz::EntryStoppedOn) this long counts as looked at.
  static constexpr int kLookedAtMilliseconds = 1000;
  // How many of the newest entries the History menu lists.
  static constexpr int kHistoryMenuEntries = 20;

  explicit LearnerTools(TKarpuz* window);
  ~LearnerTools() override;

  QToolButton* SpeakHeadword = nullptr;
  QToolButton* SpeakTranslation = nullptr;
  QToolButton* Star = nullptr;
  QMenu* HistoryMenu = nullptr;
  QAction* WordBookItem = nullptr;  // in the Tools menu

  learning::History& History();
  learning::WordBook& WordBook();
  WordBookWindow* BookWindow() const;  // null until first shown
  LearnerTexts Texts() const;

  // Whether changes of the history or the word book are still on their way to the disk.
  bool Saving() const;
  // Waits until every change made so far is on the disk (or has failed).
  void FinishSaving();

  void ShowWordBook();
  void ToggleStar();
  // Into the word book from elsewhere (the reading window): an entry with its translation,
  // unless the book holds it; or words nothing read, without one (WordBook::AddMissing).
  // The star and the word book window follow. Return how many were added.
  std::size_t AddEntry(Direction d, std::string_view headword, std::string_view translation);
  std::size_t AddWords(Direction d, const std::vector<std::string>& words);
  // The star and its tooltip for the entry on display; called after the word book changed.
  void UpdateStar();

 private:
  void EntryShown();
  void RecordLook();
  void FillHistoryMenu();
  void OpenHistoryMenu();
  void Retitle();
  void PlaceButtons();
  void Speak(bool headword);
  // A message of the core about a file (set aside as damaged, or not written), shown in a
  // box at most once for each list.
  void TellOnce(const std::string& message, bool& told);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A write of the history or the word book has come back from the writing thread.
  void HistoryWritten(learning::ListWrite<learning::HistoryEntry> written);
  void WordBookWritten(learning::ListWrite<learning::WordBookEntry> written);

  TKarpuz* window_;
  std::unique_ptr<learning::History> history_;
  std::unique_ptr<learning::WordBook> book_;
  bool history_told_ = false, book_told_ = false;
  QTimer look_timer_;
  bool armed_ = false;  // entries shown while the window is being made are not looked at
  QAction* clear_history_ = nullptr;
  QPointer<WordBookWindow> book_window_;
  // The star, empty and filled: read once, as every entry shown sets one of them.
  QIcon star_icons_[2];
  learning::WriteQueue writes_;
};

}  // namespace tarvelo
