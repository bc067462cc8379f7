// TKarpuz: the clipboard look-up and the tray icon.
//
// Every change of the system clipboard is one notice: the copied text is looked up (its
// first 30 bytes, in the direction its first byte picks), an exactly found word brings a
// minimized window back, and while the window is hidden to the tray the popup shows the
// entry. Notices that arrive while one waits are merged into it, so that a clipboard that
// changes faster than the window can search never piles up work: the waiting notice reads
// the newest content. The content of the clipboard at start-up is not looked up.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QToolButton>

#include "app/turkce.h"
#include "clipboard/clipboard_notice.h"
#include "clipboard/ui/tray_icon.h"
#include "clipboard/ui/clipboard_popup.h"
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
  if (!popup_) popup_ = new TForm1();
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    if (clipboard_notice_waiting_) return;
    clipboard_notice_waiting_ = true;
    QMetaObject::invokeMethod(this, &TKarpuz::ClipboardChanged, Qt::QueuedConnection);
  });
}

void TKarpuz::LeaveClipboardChain() {
  disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
  delete popup_;
  popup_ = nullptr;
}

void TKarpuz::ClipboardChanged() {
  clipboard_notice_waiting_ = false;
  if (destroyed_) return;
  // 1. Text or not.
  std::optional<QString> text;
  if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(); data && data->hasText()) {
    text = data->text();
  }
  std::optional<std::u16string_view> unicode;
  if (text) unicode = std::u16string_view(reinterpret_cast<const char16_t*>(text->utf16()), text->size());
  // 2. The word, its first 30 bytes.
  const std::optional<CopiedWord> copied = PlanClipboardLookup(unicode);
  if (copied) {
    // 3. The direction from its first byte.
    Direction_ = copied->direction;
    const bool bulgarian = Direction_ == Direction::BulgarianToTurkish;
    ToolButton8->setChecked(bulgarian);
    ToolButton7->setChecked(!bulgarian);
    SetSearchCodePage(bulgarian ? CodePage::Windows1251 : CodePage::Windows1254);
    // 4.
    if (bulgarian) {
      ListView2->show();
      ListView1->hide();
      Label2->SetCodePage(CodePage::Windows1251);
      Label3->SetCodePage(CodePage::Windows1254);
      SelectItem(ListView2, 0);
      SetInfoState(InfoState::None);
      SetImage(ToolButton1, InfoButtonImage(InfoState::None));
    } else {
      ListView1->show();
      ListView2->hide();
      Label2->SetCodePage(CodePage::Windows1254);
      Label3->SetCodePage(CodePage::Windows1251);
      SelectItem(ListView1, 0);
    }
    // 5. An open area closes; in the Turkish direction the indicator keeps its state.
    CollapseInfoArea();
    // 6. The scan starts at headword 0.
    SetSearchText(copied->word);
    TurkishWindowStart = 0;
    BulgarianWindowStart = 0;
    // 7.
    ComboBox1Change();
  }
  // 8–9.
  const std::string search = SearchText();
  WindowAfterLookup state;
  state.looked_up = copied.has_value();
  state.search_box_found = SearchBoxColour() == kFoundColour;
  state.search_text = search;
  if (const auto selected = SelectedItem(ListView1)) state.turkish_selection = Caption(ListView1, static_cast<int>(*selected));
  state.main_window_visible = isVisible();
  state.main_window_minimized = isMinimized();
  const ClipboardActions actions = DecideAfterLookup(state);
  if (actions.restore_main_window) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
  }
  if (actions.show_popup && popup_) popup_->ShowEntry(Label2->text(), Label3->text());
}

// Tray menu "Show".
void TKarpuz::Show1Click() { ShowFromTray(this); }

// Tray menu "Hide": off the screen and the task bar; the icon stays.
void TKarpuz::Exit1Click() { HideToTray(this); }

// Tray menu "Exit".
void TKarpuz::Exit2Click() { exit3Execute(); }

}  // namespace tarvelo
