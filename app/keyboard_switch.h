#pragma once
// The one switcher of the session's keyboard layout that the program's windows share.
// It gives the user's own layout back whenever the program stops being the active
// application, so another program never types in a layout Tarvelo chose.

#include "platform/keyboard_layouts.h"

namespace tarvelo {

LayoutSwitcher& SessionLayoutSwitcher();

// Tests replace the keyboard (the real one is the X11 session's, or none).
void UseKeyboardGroupsForTesting(KeyboardGroups* groups);

}  // namespace tarvelo
