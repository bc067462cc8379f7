// TKarpuz: the search box, the two word lists, the entry view, the direction switch and
// the additional-information area. The decisions are the rules of dictionary/search_rules.h.
#include <QComboBox>
#include <QKeyEvent>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <span>

#include "app/document_view.h"
#include "app/main_window.h"
#include "clipboard/clipboard_notice.h"
#include "dictionary/folding.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {
namespace {

QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

// ---- State held by the controls ----

void TKarpuz::SetInfoState(InfoState s) {
  info_state_ = s;
  // Most keystrokes keep the colour; a new palette would restyle and repaint the panel.
  const QColor colour = Rgb(InfoColour(s));
  if (ui.Panel4->palette().color(QPalette::Window) == colour) return;
  QPalette p = ui.Panel4->palette();
  p.setColor(QPalette::Window, colour);
  ui.Panel4->setPalette(p);
}

std::string TKarpuz::SearchText() const { return FromQString(ui.ComboBox1->currentText(), SearchCodePage()); }

void TKarpuz::SetSearchText(std::string_view bytes) { ui.ComboBox1->setEditText(ToQString(bytes, SearchCodePage())); }

// The colour is drawn from the found state, never read back.
void TKarpuz::SetFound(bool found) {
  if (found == found_) return;
  found_ = found;
  QPalette p = ui.ComboBox1->lineEdit()->palette();
  p.setColor(QPalette::Base, found ? Rgb(kFoundColour) : ui.ComboBox1->palette().color(QPalette::Base));
  ui.ComboBox1->lineEdit()->setPalette(p);
}

bool TKarpuz::EntryStoppedOn() const { return shown_ && (!shown_->passed_by || found_); }

HeadwordListView* TKarpuz::ListOf(Direction d) const {
  return d == Direction::TurkishToBulgarian ? ui.ListView1 : ui.ListView2;
}

std::size_t& TKarpuz::WindowStartOf(Direction d) {
  return d == Direction::TurkishToBulgarian ? TurkishWindowStart : BulgarianWindowStart;
}

HeadwordListView* TKarpuz::VisibleList() const { return ListOf(Direction_); }

std::size_t& TKarpuz::WindowStart() { return WindowStartOf(Direction_); }

std::string_view TKarpuz::Caption(const HeadwordListView* list, int item) const {
  const auto& items = Items(list);
  return item >= 0 && static_cast<std::size_t>(item) < items.size() ? items[static_cast<std::size_t>(item)]
                                                                    : std::string_view();
}

std::optional<std::size_t> TKarpuz::SelectedItem(const HeadwordListView* list) {
  const QModelIndexList selected = list->selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  return static_cast<std::size_t>(selected.front().row());
}

void TKarpuz::FillList(HeadwordListView* list, Direction d, std::size_t start) {
  const auto& headwords = store_.Headwords(d);
  const std::size_t n = WindowLength(headwords.size(), start);
  const auto first = headwords.begin() + static_cast<std::ptrdiff_t>(start);
  const std::vector<std::string_view> shown(first, first + static_cast<std::ptrdiff_t>(n));
  list->SetItems(shown);
}

void TKarpuz::SelectItem(HeadwordListView* list, int item) {
  if (item < 0 || item >= list->count()) return;
  list->setCurrentRow(item, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(list->model()->index(item, 0), QAbstractItemView::EnsureVisible);
}

void TKarpuz::ListSelectionChanged(HeadwordListView* list) {
  const auto item = SelectedItem(list);
  if (!item) return;
  ShowEntry(list == ui.ListView1 ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish,
            static_cast<int>(*item));
}

// ---- The search ----

void TKarpuz::ComboBox1Change() {
  const std::string text = SearchText();
  // The entry of a reading of the earlier text gives way to the list's.
  const bool was_reading = HideReading();
  const auto give_back_entry = [&](HeadwordListView* list) {
    if (!was_reading) return;
    shown_.reset();
    ListSelectionChanged(list);
  };
  // An empty box: the plain colour; the list and the entry stay as they are, and the
  // next word is searched for from the start.
  if (text.empty()) {
    give_back_entry(VisibleList());
    SetFound(false);
    search_afresh_ = true;
    UpdateSuggestions(true);
    emit searched();
    return;
  }
  HeadwordListView* list = VisibleList();
  std::size_t& start = WindowStart();
  std::optional<std::string_view> first;
  if (list->count() > 0) first = Caption(list, 0);
  const SearchStep step = RunSearch(store_, Direction_, text, start, first, search_afresh_);
  search_afresh_ = false;
  start = step.window_start;
  if (step.refill) FillList(list, Direction_, start);
  SetFound(step.found);
  showing_on_the_way_ = true;
  SelectItem(list, 0);  // shows the entry when item 0 was not selected yet
  give_back_entry(list);
  showing_on_the_way_ = false;
  UpdateSuggestions(step.found);
  emit searched();
}

void TKarpuz::UpdateSuggestions(bool found) {
  if (!Suggestions) return;
  // The box's own text: a word of the other alphabet is suggested for too, though the
  // box's code page cannot hold it.
  Suggestions->Request(Direction_, ui.ComboBox1->currentText(), found);
}

void TKarpuz::ShowSuggestion(Direction d, std::size_t index) {
  if (d != Direction_ || index >= store_.Count(d)) return;
  SetSearchText(store_.Headword(d, index));
  ComboBox1Change();
  ui.ComboBox1->setFocus();
}

// ---- Entry display ----

void TKarpuz::ListView1SelectItem(int item) {
  HideReading();
  ShowEntry(Direction::TurkishToBulgarian, item);
}

void TKarpuz::ListView2SelectItem(int item) {
  HideReading();
  ShowEntry(Direction::BulgarianToTurkish, item);
}

// The headword and the translation always come from one entry: the one at the item's
// place in its direction's list. What stays on display is told by that place too, not by
// the label's bytes, which may be a headword of the other direction.
void TKarpuz::ShowEntry(Direction d, int item) {
  const std::string_view caption = Caption(ListOf(d), item);
  if (caption.empty()) return;
  const std::size_t index = static_cast<std::size_t>(item) + WindowStartOf(d);
  if (index >= store_.Count(d) || store_.Headword(d, index) != caption) return;  // a list out of step: nothing
  // The entry on display stays (also for a second, equal headword).
  if (shown_ && shown_->direction == d && store_.Headword(d, shown_->index) == caption) return;
  ShowEntryAt(d, index);
}

// Shows the entry at `index` of direction `d`'s list: from the list, or as the reading of
// a text that is not a headword.
void TKarpuz::ShowEntryAt(Direction d, std::size_t index) {
  shown_ = ShownEntry{d, index, showing_on_the_way_};
  ui.Label2->SetBytes(store_.Headword(d, index));
  ui.Label3->SetCodePage(TranslationCodePage(d));
  if (d == Direction::TurkishToBulgarian) {
    ui.ToolButton19->setEnabled(true);
    const TurkishEntry entry = store_.ReadTurkishEntry(index);
    ui.Label3->SetBytes(entry.translation);
    ShowInfoOf(entry);
  } else {
    ui.Label3->SetBytes(store_.ReadBulgarianEntry(index));
  }
  emit entryShown();
}

// The indicator and the document of a Turkish entry. A document keeps the "closed"
// image also in an open area.
void TKarpuz::ShowInfoOf(const TurkishEntry& entry) {
  const InfoState state = InfoAfterTurkishEntry(info_state_, entry.has_info);
  SetInfoState(state);
  if (state == InfoState::None) CollapseInfoArea();
  if (entry.has_info) {
    SetImage(ui.ToolButton1, InfoButtonImage(InfoState::Closed));
    ui.RichEdit1->SetRtf(entry.info);
  } else {
    SetImage(ui.ToolButton1, InfoButtonImage(InfoState::None));
  }
}

// ---- Direction ----

// Every click switches to the other direction, also a click on the button that was down
// (SetDirection sets both buttons, whatever the click did to the clicked one).
void TKarpuz::ToolButton7Click() { SwitchDirection(); }

void TKarpuz::ToolButton8Click() { SwitchDirection(); }

void TKarpuz::SwitchDirection() {
  Direction_ = OtherDirection(Direction_);
  ApplyDirection();
}

void TKarpuz::ApplyDirection() {
  // Emptied without a search, so in the plain colour, and the next word is searched for
  // from the start; each list comes back with the window it had.
  ui.ComboBox1->clearEditText();
  SetFound(false);
  search_afresh_ = true;
  if (Suggestions) Suggestions->Clear();
  SetDirection(Direction_);
  ComboBox1Enter();
}

void TKarpuz::SetDirection(Direction d) {
  Direction_ = d;
  const bool to_turkish = d == Direction::BulgarianToTurkish;
  ui.ToolButton8->setChecked(to_turkish);
  ui.ToolButton7->setChecked(!to_turkish);
  HeadwordListView* shown = ListOf(d);
  ListOf(OtherDirection(d))->hide();
  shown->show();
  ui.Label2->SetCodePage(HeadwordCodePage(d));
  ui.Label3->SetCodePage(TranslationCodePage(d));
  // Item 0 shows its entry even when it was selected already: the entry on display may be
  // one of the other list's. It is passed by on the way to what the user looks for.
  if (shown->count() > 0) {
    showing_on_the_way_ = true;
    SelectItem(shown, 0);
    ShowEntry(d, 0);
    showing_on_the_way_ = false;
  }
  if (to_turkish) {
    // Bulgarian entries have no additional information.
    SetInfoState(InfoState::None);
    SetImage(ui.ToolButton1, InfoButtonImage(InfoState::None));
    CollapseInfoArea();
  }
}

// ---- Keyboard ----

bool TKarpuz::MoveInListByKey(const QKeyEvent* event) {
  static constexpr struct {
    Qt::Key key;
    ListKey list_key;
  } kListKeys[] = {
      {Qt::Key_Down, ListKey::Down},
      {Qt::Key_Up, ListKey::Up},
      {Qt::Key_PageDown, ListKey::PageDown},
      {Qt::Key_PageUp, ListKey::PageUp},
  };
  // With Alt (or any other modifier) the keys keep their meaning in the box: Alt+Down
  // opens the drop-down list.
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const auto match = std::find_if(std::begin(kListKeys), std::end(kListKeys),
                                  [event](const auto& k) { return k.key == event->key(); });
  if (match == std::end(kListKeys)) return false;
  HeadwordListView* list = VisibleList();
  const int row_height = std::max(1, list->sizeHintForRow(0));
  const auto in_sight = static_cast<std::size_t>(std::max(1, list->viewport()->height() / row_height));
  const auto item = ItemAfterListKey(match->list_key, SelectedItem(list), static_cast<std::size_t>(list->count()),
                                     in_sight > 1 ? in_sight - 1 : 1);
  if (item) SelectItem(list, static_cast<int>(*item));
  return true;
}

void TKarpuz::FocusSearchBox() {
  ui.ComboBox1->setFocus(Qt::ShortcutFocusReason);
  ui.ComboBox1->lineEdit()->selectAll();
}

void TKarpuz::OpenHeadword(Direction d, std::string_view headword) {
  if (d != Direction_) {
    Direction_ = d;
    ApplyDirection();
  }
  SetSearchText(headword);
  ComboBox1Change();
}

// ---- Next, previous, double-click ----

void TKarpuz::SearchForHeadword(std::size_t index) {
  SetSearchText(store_.Headword(Direction_, index));
  ComboBox1Change();
}

void TKarpuz::ToolButton11Click() {
  HeadwordListView* list = VisibleList();
  const auto selected = SelectedItem(list);
  const ListMove move = NextMove(selected, static_cast<std::size_t>(list->count()), WindowStart());
  if (move.kind == ListMove::Search) {
    SetSearchText(Caption(list, static_cast<int>(*selected)));
    ComboBox1Change();
  } else {
    SelectItem(list, static_cast<int>(move.item));
  }
}

void TKarpuz::ToolButton12Click() {
  HeadwordListView* list = VisibleList();
  const ListMove move = PreviousMove(SelectedItem(list), WindowStart());
  if (move.kind == ListMove::Search) {
    WindowStart() = move.search_index;
    SearchForHeadword(move.search_index);
  } else {
    SelectItem(list, static_cast<int>(move.item));
  }
}

void TKarpuz::ListView1DblClick() {
  const auto selected = SelectedItem(ui.ListView1);
  if (!selected) return;
  SetSearchText(Caption(ui.ListView1, static_cast<int>(*selected)));
  ComboBox1Change();
}

void TKarpuz::ListView2DblClick() {
  const auto selected = SelectedItem(ui.ListView2);
  if (!selected) return;
  SetSearchText(Caption(ui.ListView2, static_cast<int>(*selected)));
  ComboBox1Change();
}

void TKarpuz::FollowTypedLetter(Direction d) {
  const QString before = ui.ComboBox1->lineEdit()->text();
  const bool keep = std::none_of(before.begin(), before.end(),
                                 [this](QChar c) { return LetterDirection(c.unicode()) == Direction_; });
  Direction_ = d;
  ApplyDirection();
  // The letter itself follows, and its search with it.
  if (keep) ui.ComboBox1->setEditText(before);
}

// ---- Additional-information area ----

void TKarpuz::CollapseInfoArea() {
  const InfoGeometry g = CollapsedGeometry(ui.Panel1->height());
  PlacePanels(QRect(ui.Panel3->x(), ui.Panel3->y(), ui.Panel3->width(), g.panel3_height),
              QRect(ui.Panel2->x(), g.panel2_top, ui.Panel2->width(), g.panel2_height));
  // Out of sight, the document is not read or laid out: its fonts wait for the opening.
  ui.RichEdit1->SetCollapsed(true);
}

void TKarpuz::Panel4Click() {
  const InfoState next = InfoAfterClick(info_state_);
  if (next == info_state_) return;
  if (next == InfoState::Open) OpenInfoArea();
  else CollapseInfoArea();
  SetInfoState(next);
  SetImage(ui.ToolButton1, InfoButtonImage(next));
}

void TKarpuz::OpenInfoArea() {
  const InfoGeometry g = OpenedGeometry(ui.Panel1->height(), ui.Panel3->height());
  PlacePanels(QRect(ui.Panel3->x(), ui.Panel3->y(), ui.Panel3->width(), g.panel3_height),
              QRect(ui.Panel2->x(), g.panel2_top, ui.Panel2->width(), g.panel2_height));
  panel2_anchors_.Place(ui.RichEdit1, QRect(ui.RichEdit1->x(), ui.RichEdit1->y(), ui.RichEdit1->width(), g.document_height));
  ui.RichEdit1->SetCollapsed(false);
}

void TKarpuz::ToolButton1Click() { Panel4Click(); }

}  // namespace tarvelo
