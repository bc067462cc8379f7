#include "app/suggestion_strip.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

#include "platform/qt/qt_text.h"

namespace tarvelo {

namespace {

CodePage HeadwordPage(Direction d) {
  return d == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
}

// While the engine is still being built, look again after this many milliseconds.
constexpr int kEngineWaitMs = 20;

}  // namespace

SharedSuggestionEngine BuildSuggestionEngine(const DictionaryStore& store, const ResourceSet& resources) {
  return std::async(std::launch::async, [&store, &resources] {
           return std::shared_ptr<const suggest::SuggestionEngine>(
               std::make_shared<suggest::SuggestionEngine>(store, resources));
         })
      .share();
}

QString SuggestionReason(const suggest::Suggestion& s, Direction d) {
  QString reason = QString::fromUtf8(suggest::KindName(s.kind));
  if (!s.analysis.empty()) reason += ": " + ToQString(s.analysis, HeadwordPage(d));
  return reason;
}

SuggestionStrip::SuggestionStrip(const DictionaryStore& store, SharedSuggestionEngine engine, QWidget* parent)
    : QWidget(parent), store_(store), engine_(std::move(engine)), timer_(new QTimer(this)) {
  setObjectName("SuggestionStrip");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(6);
  layout->addStretch(1);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &SuggestionStrip::Serve);
}

void SuggestionStrip::Request(Direction d, const QString& text) {
  if (text.isEmpty()) {
    Clear();
    return;
  }
  pending_ = true;
  pending_direction_ = d;
  pending_text_ = text;
  if (!timer_->isActive()) timer_->start(0);
}

void SuggestionStrip::Clear() {
  pending_ = false;
  timer_->stop();
  Show(shown_direction_, {});
}

void SuggestionStrip::Serve() {
  if (!pending_) return;
  if (!engine_.valid() || engine_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    timer_->start(kEngineWaitMs);
    return;
  }
  pending_ = false;
  const std::shared_ptr<const suggest::SuggestionEngine>& engine = engine_.get();
  // One more than fits: an exact headword is not shown as a suggestion of itself.
  Show(pending_direction_, engine->Suggest(pending_direction_, pending_text_.toStdString(), kShown + 1));
}

void SuggestionStrip::Show(Direction d, const suggest::SuggestResult& result) {
  for (QToolButton* b : buttons_) b->deleteLater();
  buttons_.clear();
  shown_.clear();
  shown_direction_ = d;
  auto* row = static_cast<QHBoxLayout*>(layout());
  for (const suggest::Suggestion& s : result.suggestions) {
    if (s.kind == suggest::Kind::Exact) continue;
    if (buttons_.size() == kShown) break;
    auto* b = new QToolButton(this);
    b->setObjectName(QString("Suggestion%1").arg(buttons_.size()));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setText(ToQString(store_.Headword(d, s.index), HeadwordPage(d)));
    b->setToolTip(SuggestionReason(s, d));
    b->setStyleSheet("QToolButton { color: #0645ad; text-decoration: underline; border: none; padding: 0 2px; }");
    const std::size_t index = s.index;
    connect(b, &QToolButton::clicked, this, [this, d, index] { emit Chosen(d, index); });
    row->insertWidget(static_cast<int>(buttons_.size()), b);
    b->show();
    buttons_.push_back(b);
    shown_.push_back(index);
  }
  emit Shown();
}

bool SuggestionStrip::ChooseFirst() {
  if (shown_.empty()) return false;
  emit Chosen(shown_direction_, shown_.front());
  return true;
}

}  // namespace tarvelo
