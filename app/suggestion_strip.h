#pragma once
// The strip of suggestions in the main window's status bar: when the typed text is not
// exactly a headword, the headwords it may mean appear as clickable words, each with the
// way it was found in its tooltip. The suggestions are computed on the next turn of the
// event loop, never inside the keystroke that asked for them, and only for the latest text
// asked for. The engine is built on a worker thread at start-up; until it is ready the strip
// waits without holding up the window.

#include <QString>
#include <QWidget>

#include <future>
#include <memory>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "suggest/suggestion_engine.h"

class QTimer;
class QToolButton;

namespace tarvelo {

using SharedSuggestionEngine = std::shared_future<std::shared_ptr<const suggest::SuggestionEngine>>;

// Builds the engine over `store` and the frequency lists of `resources` on a worker thread;
// both must outlive the result.
SharedSuggestionEngine BuildSuggestionEngine(const DictionaryStore& store, const ResourceSet& resources);

class SuggestionStrip : public QWidget {
  Q_OBJECT
 public:
  // At most this many words fit the strip.
  static constexpr std::size_t kShown = 5;

  SuggestionStrip(const DictionaryStore& store, SharedSuggestionEngine engine, QWidget* parent = nullptr);

  // The suggestions for `text` in direction `d`, shown soon; an empty text clears the strip.
  void Request(Direction d, const QString& text);
  // Empties the strip and forgets a request not yet served.
  void Clear();

  // The words shown, best first, and the headword (list index) of each.
  const std::vector<QToolButton*>& Buttons() const { return buttons_; }
  // Shows the first suggestion as if it had been chosen; false when the strip is empty.
  bool ChooseFirst();

 signals:
  // A suggestion was clicked (or chosen with ChooseFirst): headword `index` of `d`'s list.
  void Chosen(tarvelo::Direction d, std::size_t index);
  // The strip shows the suggestions of the latest request.
  void Shown();

 private:
  void Serve();
  void Show(Direction d, const suggest::SuggestResult& result);

  const DictionaryStore& store_;
  SharedSuggestionEngine engine_;
  QTimer* timer_;
  bool pending_ = false;
  Direction pending_direction_ = Direction::TurkishToBulgarian;
  QString pending_text_;
  Direction shown_direction_ = Direction::TurkishToBulgarian;
  std::vector<std::size_t> shown_;
  std::vector<QToolButton*> buttons_;
};

// The tooltip of a suggestion: how it was found ("form: present, ben").
QString SuggestionReason(const suggest::Suggestion& s, Direction d);

}  // namespace tarvelo
