/*
 * Keeps one LayoutSwitcher for the process, made on first use over the X11 keyboard groups when
 * they are available and over no keyboard otherwise. The switcher is told to give the layout back
 * whenever the application stops being active.
 */
#include "app/keyboard_switch.h"

#include <QGuiApplication>

#include <memory>

#include "platform/qt/x11_keyboard_groups.h"

namespace tarvelo {
namespace {

struct Session {
  std::unique_ptr<X11KeyboardGroups> x11;
  LayoutSwitcher switcher{nullptr};
};

Session& TheSession() {
  // Made once on first call and never deleted.
  static Session* session = [] {
    auto* s = new Session;
    s->x11 = std::make_unique<X11KeyboardGroups>();
    s->switcher = LayoutSwitcher(s->x11->Available() ? s->x11.get() : nullptr);
    // The state hook is connected only when a QGuiApplication exists at first use.
    if (qGuiApp) {
      QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) TheSession().switcher.GiveBack();
      });
    }
    return s;
  }();
  return *session;
}

}  // namespace

LayoutSwitcher& SessionLayoutSwitcher() { return TheSession().switcher; }

// Replaces only the switcher; the hook on the application state keeps calling whichever switcher
// is current.
void UseKeyboardGroupsForTesting(KeyboardGroups* groups) { TheSession().switcher = LayoutSwitcher(groups); }

}  // namespace tarvelo
