#pragma once
// Where the language table meets the Qt menu bar: finding an item by its position and
// setting the fourteen captions, decoded in the code page of the menu font's character set.

#include <QAction>
#include <QMenuBar>

#include "app/menu_languages.h"

namespace tarvelo {

// The item at a position of the menu bar (separators count), or null.
QAction* MenuBarItem(const QMenuBar& bar, const MenuPosition& position);

// Sets the caption of each captioned position; separators and images stay as they are.
// Returns false when a position is missing from the bar (the others are still set).
bool SetMenuBarCaptions(QMenuBar& bar, int charset, const MenuCaptions& captions);

}  // namespace tarvelo
