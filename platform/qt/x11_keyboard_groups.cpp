/*
 * Implements KeyboardGroups over the X display Qt already holds: reads the locked XKB group and
 * the layout list, and locks a group; without a display every method returns empty or does
 * nothing.
 */
#include "platform/qt/x11_keyboard_groups.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tarvelo {

X11KeyboardGroups::X11KeyboardGroups() {
  // nativeInterface gives null off the X11 platform, leaving display_ null.
  if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
    display_ = x11->display();
  }
}

std::optional<int> X11KeyboardGroups::CurrentGroup() {
  if (!display_) return std::nullopt;
  XkbStateRec state;
  if (XkbGetState(static_cast<Display*>(display_), XkbUseCoreKbd, &state) != Success) return std::nullopt;
  return static_cast<int>(state.group);
}

// The third field of the root window's _XKB_RULES_NAMES: rules, model, layouts, variants, options.
std::string X11KeyboardGroups::Layouts() {
  if (!display_) return {};
  auto* d = static_cast<Display*>(display_);
  // True means only if it exists: None when no XKB rules were ever published.
  const Atom names = XInternAtom(d, "_XKB_RULES_NAMES", True);
  if (names == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Reads at most 1024 32-bit units (4096 bytes) of type STRING; the buffer is released with XFree
  // below.
  if (XGetWindowProperty(d, DefaultRootWindow(d), names, 0, 1024, False, XA_STRING, &type, &format, &count, &after,
                         &data) != Success ||
      !data) {
    return {};
  }
  std::string field;
  int index = 0;
  // Counts NULs to reach the third field: for "evdev\0pc105\0us,ru\0..." it collects "us,ru" and
  // stops at the third NUL.
  for (unsigned long i = 0; i < count; ++i) {
    if (data[i] == '\0') {
      if (++index > 2) break;
    } else if (index == 2) {
      field += static_cast<char>(data[i]);
    }
  }
  XFree(data);
  return field;
}

void X11KeyboardGroups::LockGroup(int group) {
  if (!display_) return;
  auto* d = static_cast<Display*>(display_);
  XkbLockGroup(d, XkbUseCoreKbd, static_cast<unsigned int>(group));
  // Flushed so the lock request is sent now rather than with later Xlib traffic.
  XFlush(d);
}

}  // namespace tarvelo
