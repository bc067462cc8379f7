#include "app/suggestion_strip.h"

#include <QHBoxLayout>
#include <QPromise>
#include <QThreadPool>
#include <QToolButton>

#include <algorithm>

#include "app/suggestion_reasons.h"
#include "clipboard/clipboard_notice.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {

namespace {

// One more than fits: an exact headword is not shown as a suggestion of itself.
constexpr std::size_t kAsked = SuggestionStrip::kShown + 1;

}  // namespace

SuggestionEngineBuild::SuggestionEngineBuild(const DictionaryStore& store, const ResourceSet& resources)
    : store_(store), resources_(resources), engine_(promise_.get_future().share()) {}

SuggestionEngineBuild::~SuggestionEngineBuild() {
  if (build_.valid()) build_.wait();
}

void SuggestionEngineBuild::Start() {
  if (build_.valid()) return;
  build_ = std::async(std::launch::async, [this] {
    try {
      auto engine = std::make_shared<const suggest::SuggestionEngine>(store_, resources_);
      engine->Prepare();  // every index, here off the window's thread
      promise_.set_value(std::move(engine));
    } catch (...) {
      promise_.set_exception(std::current_exception());
    }
  });
}

SuggestionStrip::SuggestionStrip(const DictionaryStore& store, SharedSuggestionEngine engine, QWidget* parent)
    : QWidget(parent),
      store_(store),
      engine_(std::move(engine)),
      watcher_(new QFutureWatcher<suggest::SuggestResult>(this)) {
  setObjectName("SuggestionStrip");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(6);
  // The words' buttons are made once and reused: a keystroke that changes the suggestions
  // sets their texts instead of building and styling new buttons.
  for (std::size_t i = 0; i < kShown; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString("Suggestion%1").arg(i));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet("QToolButton { color: #0645ad; text-decoration: underline; border: none; padding: 0 2px; }");
    b->hide();
    connect(b, &QToolButton::clicked, this, [this, i] {
      if (i < shown_.size()) emit Chosen(shown_direction_, shown_[i].index);
    });
    layout->addWidget(b);
    pool_.push_back(b);
  }
  layout->addStretch(1);
  connect(watcher_, &QFutureWatcherBase::finished, this, &SuggestionStrip::Finished);
}

SuggestionStrip::~SuggestionStrip() { Stop(); }

void SuggestionStrip::Stop() {
  stopped_ = true;
  waiting_ = false;
  watcher_->waitForFinished();
}

suggest::SuggestResult SuggestionStrip::Job::Run(const suggest::SuggestionEngine& engine) const {
  return found ? engine.OtherSpellings(direction, utf8, kAsked) : engine.Suggest(direction, utf8, kAsked);
}

void SuggestionStrip::Request(Direction d, const QString& text, bool found) {
  if (text.isEmpty()) {
    Clear();
    return;
  }
  latest_ = {++asked_, d, text.toStdString(), found};
  waiting_ = true;
  if (!running_) StartNext();
}

void SuggestionStrip::Clear() {
  waiting_ = false;
  Show({++asked_, shown_direction_, {}, false}, {});
}

void SuggestionStrip::StartNext() {
  if (!waiting_ || stopped_ || !engine_.valid()) return;
  waiting_ = false;
  running_ = true;
  running_job_ = latest_;
  auto promise = std::make_shared<QPromise<suggest::SuggestResult>>();
  watcher_->setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise, engine = engine_, job = running_job_] {
    promise->start();
    // Waits here, off the window's thread, while the engine is still being built.
    promise->addResult(job.Run(*engine.get()));
    promise->finish();
  });
}

void SuggestionStrip::Finished() {
  running_ = false;
  if (watcher_->future().resultCount() > 0 && running_job_.number == asked_) {
    Show(running_job_, watcher_->result());
  }
  StartNext();
}

bool SuggestionStrip::ChooseFirst() {
  if (shown_for_ != asked_ && engine_.valid() && !stopped_) {
    // Chosen before the worker caught up with the typing: the latest text decides.
    watcher_->waitForFinished();
    waiting_ = false;
    Show(latest_, latest_.Run(*engine_.get()));
  }
  if (shown_.empty()) return false;
  emit Chosen(shown_direction_, shown_.front().index);
  return true;
}

void SuggestionStrip::SetLanguage(MenuLanguage language) {
  language_ = language;
  SayReasons();
}

void SuggestionStrip::SayReasons() {
  const CodePage page = HeadwordCodePage(shown_direction_);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const suggest::Suggestion& s = shown_[i];
    buttons_[i]->setToolTip(QString::fromStdString(SuggestionReason(language_, s.kind, ToUtf8(s.analysis, page))));
  }
}

void SuggestionStrip::Show(const Job& job, const suggest::SuggestResult& result) {
  shown_for_ = job.number;
  const Direction d = job.direction;
  shown_text_ = job.utf8;
  shown_found_ = job.found;
  std::vector<suggest::Suggestion> shown;
  for (const suggest::Suggestion& s : result.suggestions) {
    if (s.kind == suggest::Kind::Exact) continue;
    if (shown.size() == kShown) break;
    shown.push_back(s);
  }
  // Most keys leave the words as they were (a letter more of a word that is still not
  // found): then the buttons are not touched, nor the status bar laid out anew.
  const auto same = [](const suggest::Suggestion& a, const suggest::Suggestion& b) {
    return a.index == b.index && a.kind == b.kind && a.analysis == b.analysis;
  };
  if (d != shown_direction_ || !std::equal(shown.begin(), shown.end(), shown_.begin(), shown_.end(), same)) {
    shown_direction_ = d;
    shown_ = std::move(shown);
    buttons_.assign(pool_.begin(), pool_.begin() + static_cast<std::ptrdiff_t>(shown_.size()));
    for (std::size_t i = 0; i < pool_.size(); ++i) {
      if (i < shown_.size()) {
        const QString text = ToQString(store_.Headword(d, shown_[i].index), HeadwordCodePage(d));
        if (pool_[i]->text() != text) pool_[i]->setText(text);
      }
      pool_[i]->setVisible(i < shown_.size());
    }
    SayReasons();
  }
  emit Shown();
}

}  // namespace tarvelo
