// TKarpuz: the clipboard look-up and the tray icon.
//
// Every change of the system clipboard is one notice: the copied word is looked up (its
// first 30 bytes without the space and punctuation around it, in the direction of the
// script of its first letter), an exactly found word brings a minimized window back, and
// while the window is hidden to the tray the popup shows the entry. How the text arrives
// (never waiting for the clipboard's owner on X, merged while a notice waits) is the
// ClipboardReader's business. The content of the clipboard at start-up is not looked up.
#include <QApplication>
#include <QGuiApplication>
#include <QToolButton>

#include "app/clipboard_reader.h"
#include "app/main_window.h"
#include "app/reading_texts.h"
#include "clipboard/clipboard_notice.h"
#include "clipboard/ui/clipboard_popup.h"
#include "clipboard/ui/tray_icon.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {

void TKarpuz::AddTrayIcon() {
  if (!tray_) {
    tray_ = new TrayIcon(this);
    connect(tray_->Show1, &QAction::triggered, this, &TKarpuz::Show1Click);
    connect(tray_->Exit1, &QAction::triggered, this, &TKarpuz::Exit1Click);
    connect(tray_->Exit2, &QAction::triggered, this, &TKarpuz::Exit2Click);
  }
  tray_->Add();
}

void TKarpuz::RemoveTrayIcon() {
  if (tray_) tray_->Remove();
}

void TKarpuz::JoinClipboardChain() {
  if (!popup_) {
    popup_ = new TForm1();
    connect(popup_, &TForm1::clicked, this, &TKarpuz::ReadCopiedText);
  }
  if (!clipboard_) {
    clipboard_ = new ClipboardReader(this);
    connect(clipboard_, &ClipboardReader::Changed, this, &TKarpuz::ClipboardChanged);
  }
}

void TKarpuz::LeaveClipboardChain() {
  delete clipboard_;  // its thread, when it has one, ends here
  clipboard_ = nullptr;
  delete popup_;
  popup_ = nullptr;
}

void TKarpuz::ClipboardChanged() {
  if (destroyed_ || !clipboard_) return;
  const std::optional<QString> text = clipboard_->TakeText();
  std::optional<std::u16string_view> unicode;
  if (text) unicode = std::u16string_view(reinterpret_cast<const char16_t*>(text->utf16()), text->size());
  const std::optional<CopiedWord> copied = PlanClipboardLookup(unicode);
  QString copied_form;
  // A text of several words can be read whole in the reading window: a click on the popup
  // or Ctrl+Shift+R opens it there.
  copied_text_ = copied && !copied->first_word.empty() ? *text : QString();
  if (copied) {
    LookUpCopiedWord(*copied);
    std::string_view as_copied = copied->as_copied;
    // Of several words that are not one headword together, the first is looked up.
    if (!SearchFound() && !copied->first_word.empty()) {
      CopiedWord first = *copied;
      first.word = copied->first_word;
      first.as_copied = copied->first_as_copied;
      LookUpCopiedWord(first);
      as_copied = copied->first_as_copied;
    }
    // A copied form that is not a headword ("kitabı", "gidiyorum"): its best suggestion is
    // looked up instead, and the popup shows the form as it was copied above it.
    if (!SearchFound()) {
      const QString copied_text = ToQString(as_copied, SearchCodePage());
      if (LookUpBestSuggestion(copied_text)) copied_form = copied_text;
    }
  }
  AnswerCopiedWord(copied.has_value(), copied_form);
}

bool TKarpuz::LookUpBestSuggestion(const QString& text) {
  if (text.isEmpty()) return false;
  suggestion_build_.Start();
  // The engine may still be in the making just after start-up: this waits for it.
  const suggest::SuggestResult result = suggestion_build_.Engine().get()->Suggest(Direction_, text.toStdString(), 1);
  if (result.suggestions.empty()) return false;
  const std::size_t index = result.suggestions.front().index;
  if (index >= store_.Count(Direction_)) return false;
  SetSearchText(store_.Headword(Direction_, index));
  ComboBox1Change();
  return SearchFound();
}

// The copied word in the search box of its direction, searched from headword 0: the
// window of that direction's list starts at 0, and the search, run at once, refills the
// list from where it lands (a word that matches nothing shows the list from its first
// headword). The other direction's list keeps its window and the start that goes with it.
void TKarpuz::LookUpCopiedWord(const CopiedWord& copied) {
  SetDirection(copied.direction);
  // An open area closes; in the Turkish direction the indicator keeps its state.
  CollapseInfoArea();
  SetSearchText(copied.word);
  WindowStart() = 0;
  ComboBox1Change();
}

// After the look-up (or a change without text): a minimized window comes back for an
// exactly found word, a hidden one answers with the popup.
void TKarpuz::AnswerCopiedWord(bool looked_up, const QString& copied_form) {
  const std::string search = SearchText();
  WindowAfterLookup state;
  state.direction = Direction_;
  state.looked_up = looked_up;
  state.search_box_found = SearchFound();
  state.search_text = search;
  if (const auto selected = SelectedItem(VisibleList()))
    state.selection = Caption(VisibleList(), static_cast<int>(*selected));
  state.main_window_visible = isVisible();
  state.main_window_minimized = isMinimized();
  const ClipboardActions actions = DecideAfterLookup(state);
  if (actions.restore_main_window) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
  }
  if (actions.show_popup && popup_) {
    const ReadingTexts t = ReadingTextsOf(menu_language_);
    popup_->setToolTip(copied_text_.isEmpty() ? QString() : ToQString(t.read_copied, t.page));
    popup_->ShowEntry(ui.Label2->text(), ui.Label3->text(), copied_form);
    emit entryOpened();
  }
}

void TKarpuz::ShowStartWord(const StartWord& start) {
  const QString text = QString::fromStdString(start.word);
  const std::u16string_view unicode(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
  if (const std::optional<CopiedWord> copied = PlanClipboardLookup(unicode, start.direction)) {
    LookUpCopiedWord(*copied);
    if (!SearchFound()) LookUpBestSuggestion(ToQString(copied->as_copied, SearchCodePage()));
  }
  Show1Click();
}

// Tray menu "Show".
void TKarpuz::Show1Click() { ShowFromTray(this); }

// Tray menu "Hide": off the screen and the task bar; the icon stays.
void TKarpuz::Exit1Click() { HideToTray(this); }

// Tray menu "Exit".
void TKarpuz::Exit2Click() { exit3Execute(); }

}  // namespace tarvelo
