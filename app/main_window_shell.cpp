// TKarpuz: the menu languages, the what's-this help mode with its tips, and the about box.
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include <vector>

#include "app/about_box.h"
#include "app/help_tips.h"
#include "app/main_window.h"
#include "app/menu_bar_language.h"
#include "app/menu_languages.h"
#include "app/help_tip_window.h"
#include "app/help_window.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {
namespace {

// Brings the mouse moves over the tipped controls to their handlers. A move counts for a
// control also over the labels and pictures that lie on it, which Qt would otherwise
// drop there; so the moves are watched for the whole application, before any widget
// sees them. Leaving a control is reported as a move to a point outside it: that is
// what lets its tip go.
class HelpTipEvents final : public QObject {
 public:
  using Handler = void (TKarpuz::*)(int x, int y);

  explicit HelpTipEvents(TKarpuz* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }

  // Moves over `control` and everything on it go to `handler` in the control's client
  // coordinates; `owner` is the control the handler shows the tip for.
  void Watch(QWidget* control, QWidget* owner, Handler handler) { routes_.push_back({control, owner, handler}); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseMove && type != QEvent::Leave) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    for (const Route& route : routes_) {
      if (type == QEvent::MouseMove) {
        if (widget != route.control && !route.control->isAncestorOf(widget)) continue;
        const QPoint local = widget->mapTo(route.control, static_cast<QMouseEvent*>(event)->position().toPoint());
        (window_->*route.handler)(local.x(), local.y());
        return false;
      }
      if (widget != route.control) continue;
      // Only the control that holds the tip cares about being left.
      const Ttip7* tip = HelpTipWindow();
      if (!tip || tip->Owner() != route.owner) return false;
      QPoint local = route.control->mapFromGlobal(QCursor::pos());
      if (route.control->rect().contains(local)) local = QPoint(-1, -1);
      (window_->*route.handler)(local.x(), local.y());
      return false;
    }
    return false;
  }

 private:
  struct Route {
    QWidget* control;
    QWidget* owner;
    Handler handler;
  };
  TKarpuz* window_;
  std::vector<Route> routes_;
};

}  // namespace

// ---- Menu languages ----

void TKarpuz::SetMenuLanguage(MenuLanguage language) {
  const MenuLanguageColumn column = MenuLanguageTable(language);
  ApplyMenuLanguage(column.button_image, column.charset, column.captions);
  ApplyToolBarTips(column.charset, column.tips);
  if (Suggestions) Suggestions->SetLanguage(language);
  menu_language_ = language;
  SayReading();
  emit menuLanguageChanged();
}

void TKarpuz::ApplyMenuLanguage(int image_index, int charset, const std::array<std::string, 14>& captions) {
  SetImage(ui.ToolButton17, image_index);
  // The character set decides the code page in which the captions' bytes are shown.
  ui.ab1->setProperty("charset", charset);
  SetMenuBarCaptions(*ui.ab1, charset, captions);
}

QAction* TKarpuz::LanguageAction(MenuLanguage language) const {
  switch (language) {
    case MenuLanguage::Bulgarian: return bulgarian;
    case MenuLanguage::English: return english;
    case MenuLanguage::German: return german;
    case MenuLanguage::Turkish: return turkce;
  }
  return nullptr;
}

QToolButton* TKarpuz::ToolBarButtonOf(ToolBarButton button) const {
  switch (button) {
    case ToolBarButton::TurkishToBulgarian: return ui.ToolButton7;
    case ToolBarButton::BulgarianToTurkish: return ui.ToolButton8;
    case ToolBarButton::Previous: return ui.ToolButton12;
    case ToolBarButton::Next: return ui.ToolButton11;
    case ToolBarButton::Information: return ui.ToolButton1;
    case ToolBarButton::Transliterate: return ui.ToolButton19;
    case ToolBarButton::NumberSpeller: return ui.ToolButton4;
    case ToolBarButton::Conjugator: return ui.ToolButton6;
    case ToolBarButton::Language: return ui.ToolButton17;
    case ToolBarButton::Keyboard: return ui.ToolButton14;
    case ToolBarButton::HelpMode: return ui.ToolButton16;
  }
  return nullptr;
}

void TKarpuz::ApplyToolBarTips(int charset, const ToolBarTips& tips) {
  const CodePage page = CodePageOfCharset(charset);
  for (int i = 0; i < kToolBarButtons; ++i) {
    ToolBarButtonOf(static_cast<ToolBarButton>(i))->setToolTip(ToQString(tips[static_cast<std::size_t>(i)], page));
  }
}

void TKarpuz::bulgarianExecute() { SetMenuLanguage(MenuLanguage::Bulgarian); }

void TKarpuz::englishExecute() { SetMenuLanguage(MenuLanguage::English); }

void TKarpuz::germanExecute() { SetMenuLanguage(MenuLanguage::German); }

void TKarpuz::turkceExecute() { SetMenuLanguage(MenuLanguage::Turkish); }

// ---- Help mode ----

// The "Help" item: the help window in the menu language.
void TKarpuz::helpexecExecute() { ShowHelpWindow(this); }

void TKarpuz::whatsthisExecute() {
  whatsthis->setChecked(!HelpMode);
  ui.ToolButton16->setChecked(!HelpMode);
  HelpMode = !HelpMode;
}

void TKarpuz::ShowHelpTip(QWidget* control, int x, const std::string& text, int y) {
  if (Ttip7* tip = HelpTipWindow()) tip->Track(control, QPoint(x, y), text, this);
}

void TKarpuz::ToolButton12MouseMove(int x, int y) {
  ShowHelpTip(ui.ToolButton12, x, HelpTipText(TipControl::ToolButton12), y);
}
void TKarpuz::ToolButton11MouseMove(int x, int y) {
  ShowHelpTip(ui.ToolButton11, x, HelpTipText(TipControl::ToolButton11), y);
}
void TKarpuz::ToolButton1MouseMove(int x, int y) {
  ShowHelpTip(ui.ToolButton1, x, HelpTipText(TipControl::ToolButton1), y);
}
void TKarpuz::ToolButton4MouseMove(int x, int y) {
  ShowHelpTip(ui.ToolButton4, x, HelpTipText(TipControl::ToolButton4), y);
}
void TKarpuz::ToolButton6MouseMove(int x, int y) {
  ShowHelpTip(ui.ToolButton6, x, HelpTipText(TipControl::ToolButton6), y);
}
void TKarpuz::ToolButton17MouseMove(int x, int y) {
  ShowHelpTip(ui.ToolButton17, x, HelpTipText(TipControl::ToolButton17), y);
}
void TKarpuz::ToolButton14MouseMove(int x, int y) {
  ShowHelpTip(ui.ToolButton14, x, HelpTipText(TipControl::ToolButton14), y);
}
// Both word lists: they have the same place and size, so ListView1 stands for either.
void TKarpuz::ListView1MouseMove(int x, int y) {
  ShowHelpTip(ui.ListView1, x, HelpTipText(TipControl::ListView1), y);
}
void TKarpuz::Panel3MouseMove(int x, int y) {
  ShowHelpTip(ui.Panel3, x, HelpTipText(TipControl::Panel3), y);
}
void TKarpuz::Panel2MouseMove(int x, int y) {
  ShowHelpTip(ui.Panel2, x, HelpTipText(TipControl::Panel2), y);
}

void TKarpuz::ConnectHelpTips() {
  auto* events = new HelpTipEvents(this);
  events->Watch(ui.ToolButton12, ui.ToolButton12, &TKarpuz::ToolButton12MouseMove);
  events->Watch(ui.ToolButton11, ui.ToolButton11, &TKarpuz::ToolButton11MouseMove);
  events->Watch(ui.ToolButton1, ui.ToolButton1, &TKarpuz::ToolButton1MouseMove);
  events->Watch(ui.ToolButton4, ui.ToolButton4, &TKarpuz::ToolButton4MouseMove);
  events->Watch(ui.ToolButton6, ui.ToolButton6, &TKarpuz::ToolButton6MouseMove);
  events->Watch(ui.ToolButton17, ui.ToolButton17, &TKarpuz::ToolButton17MouseMove);
  events->Watch(ui.ToolButton14, ui.ToolButton14, &TKarpuz::ToolButton14MouseMove);
  // The second list reports in its own coordinates, which are those of the first.
  events->Watch(ui.ListView1, ui.ListView1, &TKarpuz::ListView1MouseMove);
  events->Watch(ui.ListView2, ui.ListView1, &TKarpuz::ListView1MouseMove);
  events->Watch(ui.Panel3, ui.Panel3, &TKarpuz::Panel3MouseMove);
  events->Watch(ui.Panel2, ui.Panel2, &TKarpuz::Panel2MouseMove);
}

// ---- About box ----

// A new box every time, not modal; a click on it closes and frees it.
void TKarpuz::aboutExecute() {
  auto* box = new Tubout(EmbeddedResources(), this);
  box->ShowCentred();
}

}  // namespace tarvelo
