#pragma once
// The strip of suggestions in the main window's status bar: when the typed text is not
// exactly a headword, the headwords it may mean appear as clickable words, each with the
// way it was found in its tooltip (in the menu language). The suggestions are computed on
// a worker thread, never inside the keystroke that asked for them, and only the latest text
// asked for is shown. The engine is built on a worker thread at start-up; a request made
// before it is ready waits there, not in the window.

#include <QFutureWatcher>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/menu_languages.h"
#include "dictionary/dictionary_store.h"
#include "suggest/suggestion_engine.h"

class QToolButton;

namespace tarvelo {

using SharedSuggestionEngine = std::shared_future<std::shared_ptr<const suggest::SuggestionEngine>>;

// The engine over `store` and the frequency lists of `resources`, built on a worker thread
// once Start() is called: the first paint of the window needs none of it. Both must outlive
// the build. Whoever waits on Engine() must have called Start().
class SuggestionEngineBuild {
 public:
  SuggestionEngineBuild(const DictionaryStore& store, const ResourceSet& resources);
  // Waits for a build under way.
  ~SuggestionEngineBuild();
  SuggestionEngineBuild(const SuggestionEngineBuild&) = delete;
  SuggestionEngineBuild& operator=(const SuggestionEngineBuild&) = delete;

  // Starts the build; later calls do nothing.
  void Start();
  const SharedSuggestionEngine& Engine() const { return engine_; }

 private:
  const DictionaryStore& store_;
  const ResourceSet& resources_;
  std::promise<std::shared_ptr<const suggest::SuggestionEngine>> promise_;
  SharedSuggestionEngine engine_;
  std::future<void> build_;
};

class SuggestionStrip : public QWidget {
  Q_OBJECT
 public:
  // At most this many words fit the strip.
  static constexpr std::size_t kShown = 5;

  // `store` must outlive the strip's work: the owner calls Stop() before the store goes.
  SuggestionStrip(const DictionaryStore& store, SharedSuggestionEngine engine, QWidget* parent = nullptr);
  ~SuggestionStrip() override;

  // The suggestions for `text` in direction `d`, shown soon; an empty text clears the strip.
  // For a text the box shows found, only the other headwords its letters may be (sik: sık,
  // şık), SuggestionEngine::OtherSpellings.
  void Request(Direction d, const QString& text, bool found = false);
  // Empties the strip and forgets a request not yet served.
  void Clear();
  // The language of the tooltips; those shown are said again in it.
  void SetLanguage(MenuLanguage language);
  // Waits for the work under way and takes no more.
  void Stop();

  // The words shown, best first.
  const std::vector<QToolButton*>& Buttons() const { return buttons_; }
  // What they are: the suggestions shown, the direction and the text (UTF-8) they are for,
  // and whether that text was found (only its other spellings are shown then).
  const std::vector<suggest::Suggestion>& ShownSuggestions() const { return shown_; }
  Direction ShownDirection() const { return shown_direction_; }
  const std::string& ShownText() const { return shown_text_; }
  bool ShownForFoundText() const { return shown_found_; }

 public slots:
  // Shows the first suggestion for the latest text as if it had been chosen (computed at once
  // when the strip is not yet up to date); false when there is none.
  bool ChooseFirst();

 signals:
  // A suggestion was clicked (or chosen with ChooseFirst): headword `index` of `d`'s list.
  void Chosen(tarvelo::Direction d, std::size_t index);
  // The strip shows the suggestions of the latest request.
  void Shown();

 private:
  struct Job {
    std::uint64_t number = 0;
    Direction direction = Direction::TurkishToBulgarian;
    std::string utf8;
    bool found = false;
    suggest::SuggestResult Run(const suggest::SuggestionEngine& engine) const;
  };
  void StartNext();
  void Finished();
  void Show(const Job& job, const suggest::SuggestResult& result);
  void SayReasons();

  const DictionaryStore& store_;
  SharedSuggestionEngine engine_;
  QFutureWatcher<suggest::SuggestResult>* watcher_;
  MenuLanguage language_ = MenuLanguage::Turkish;
  bool stopped_ = false;
  std::uint64_t asked_ = 0;      // number of the latest request (or clearing)
  std::uint64_t shown_for_ = 0;  // the request the strip shows
  Job latest_;                   // the latest request
  bool waiting_ = false;         // latest_ is still to be started
  bool running_ = false;         // a job is on the worker
  Job running_job_;
  Direction shown_direction_ = Direction::TurkishToBulgarian;
  std::vector<suggest::Suggestion> shown_;
  std::string shown_text_;
  bool shown_found_ = false;
  std::vector<QToolButton*> pool_;     // kShown buttons, in their order in the strip
  std::vector<QToolButton*> buttons_;  // the first of them, one per word shown
};

}  // namespace tarvelo
