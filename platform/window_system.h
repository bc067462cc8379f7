// Which window system the program asks Qt for, before any window exists.
#pragma once

#include <string>

namespace tarvelo {

struct WindowSystemChoice {
  // The value for QT_QPA_PLATFORM; empty leaves the variable as it is.
  std::string platform;
  // Set when there is no window system to reach: one line for the terminal.
  std::string error;
};

// The session's variables as the process sees them; nullptr when unset.
struct SessionVariables {
  const char* qt_qpa_platform = nullptr;
  const char* display = nullptr;
  const char* wayland_display = nullptr;
};

// An explicit QT_QPA_PLATFORM is the user's choice and stays. Otherwise X11 comes first,
// through XWayland in a Wayland session, because the clipboard watcher, the keyboard-layout
// switch and the popup's placement beside the tray need it; native Wayland is the fallback
// where no X server runs. With neither, an error instead of Qt's abort.
WindowSystemChoice ChooseWindowSystem(const SessionVariables& session);

}  // namespace tarvelo
