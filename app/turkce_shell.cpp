// TKarpuz: the menu languages, the what's-this help mode and the about box.
//
// To be filled in with the menu languages, help mode and about box: FormCreate runs
// turkceExecute before the window is first shown; MenuItemAt finds a menu-bar item by
// its position; the actions and ToolButton16 are connected to the handlers below.
#include "app/turkce.h"

namespace tarvelo {

void TKarpuz::ApplyMenuLanguage(int, int, const std::array<std::string, 14>&) {}

void TKarpuz::bulgarianExecute() {}

void TKarpuz::englishExecute() {}

void TKarpuz::germanExecute() {}

void TKarpuz::turkceExecute() {}

// The "Help" item does nothing.
void TKarpuz::helpexecExecute() {}

void TKarpuz::whatsthisExecute() {}

void TKarpuz::aboutExecute() {}

}  // namespace tarvelo
