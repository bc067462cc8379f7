// TKarpuz: the entry of a sure reading of a text that is not a headword. The search box
// keeps the text and the list stays where the search put it; the entry view shows the
// headword the suggestion engine read the text as (kitabı: kitap), under one line that
// says how it was read, in the menu language. A typo guess stays a suggestion in the strip.
#include <QComboBox>
#include <QLabel>

#include "app/main_window.h"
#include "app/suggestion_reasons.h"
#include "clipboard/clipboard_notice.h"

namespace tarvelo {
namespace {

// The height the line takes from the entry's labels below it.
constexpr int kReadingLineHeight = 17;

}  // namespace

void TKarpuz::ShowReading() {
  if (!Suggestions || Suggestions->ShownForFoundText() || Suggestions->ShownDirection() != Direction_) return;
  const auto& shown = Suggestions->ShownSuggestions();
  // The strip may answer a text the box no longer holds.
  if (shown.empty() || Suggestions->ShownText() != ui.ComboBox1->currentText().toStdString()) return;
  if (SearchBoxColour() == kFoundColour || !suggest::IsConfidentReading(shown.front().kind)) return;
  const suggest::Suggestion& first = shown.front();
  if (first.index >= store_.Count(Direction_)) return;
  const bool moved = reading_.has_value();
  reading_ =
      Reading{Suggestions->ShownText(), first.index, first.kind, ToUtf8(first.analysis, HeadwordCodePage(Direction_))};
  if (!moved) {
    for (QWidget* label : {static_cast<QWidget*>(ui.Label2), static_cast<QWidget*>(ui.Label3)}) {
      const QRect r = label->geometry();
      panel3_anchors_.Place(label, QRect(r.x(), r.y() + kReadingLineHeight, r.width(),
                                         r.height() - (label == ui.Label3 ? kReadingLineHeight : 0)));
    }
  }
  SayReading();
  ui.ReadingLine->show();
  ShowEntryAt(Direction_, first.index);
}

bool TKarpuz::HideReading() {
  if (!reading_) return false;
  reading_.reset();
  ui.ReadingLine->hide();
  for (QWidget* label : {static_cast<QWidget*>(ui.Label2), static_cast<QWidget*>(ui.Label3)}) {
    const QRect r = label->geometry();
    panel3_anchors_.Place(label, QRect(r.x(), r.y() - kReadingLineHeight, r.width(),
                                       r.height() + (label == ui.Label3 ? kReadingLineHeight : 0)));
  }
  return true;
}

void TKarpuz::SayReading() {
  if (!reading_) return;
  const std::string headword = ToUtf8(store_.Headword(Direction_, reading_->index), HeadwordCodePage(Direction_));
  ui.ReadingLine->setText(QString::fromStdString(
      ReadingLine(menu_language_, reading_->typed_utf8, headword, reading_->kind, reading_->analysis_utf8)));
}

}  // namespace tarvelo
