/*
 * Picks the value for QT_QPA_PLATFORM from the session's variables. An explicit setting is left
 * alone; otherwise "xcb" comes before Wayland, and with neither only an error is returned.
 */
#include "platform/window_system.h"

namespace tarvelo {
namespace {

// An empty variable counts as unset, the same as a missing one.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

WindowSystemChoice ChooseWindowSystem(const SessionVariables& session) {
  if (IsSet(session.qt_qpa_platform)) return {};
  const bool x11 = IsSet(session.display);
  const bool wayland = IsSet(session.wayland_display);
  if (x11 && wayland) return {"xcb;wayland", ""};
  if (x11) return {"xcb", ""};
  if (wayland) return {"wayland", ""};
  return {"", "no window system: neither DISPLAY nor WAYLAND_DISPLAY is set; "
              "start tarvelo inside an X11 or Wayland session (tarvelo-cli works in a terminal)"};
}

}  // namespace tarvelo
