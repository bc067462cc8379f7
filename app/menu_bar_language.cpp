/*
 * Walks the Qt menu bar along index paths and writes the language table's captions onto the items
 * it finds. Each caption's bytes are decoded in the code page of the given character set.
 */
#include "app/menu_bar_language.h"

#include <QMenu>

#include "platform/qt/qt_text.h"

namespace tarvelo {

// Descends one level per entry of position.index, up to depth, and checks each index against the
// current level's list. An item that is not last and has no submenu ends the walk with null. Depth
// 0 also gives null.
QAction* MenuBarItem(const QMenuBar& bar, const MenuPosition& position) {
  QList<QAction*> items = bar.actions();
  QAction* item = nullptr;
  for (int level = 0; level < position.depth; ++level) {
    const int index = position.index[level];
    if (index < 0 || index >= items.size()) return nullptr;
    item = items[index];
    if (level + 1 < position.depth) {
      if (!item->menu()) return nullptr;
      items = item->menu()->actions();
    }
  }
  return item;
}

// Caption i goes to kMenuCaptionPositions[i]. A missing position only clears the result; the loop
// goes on.
bool SetMenuBarCaptions(QMenuBar& bar, int charset, const MenuCaptions& captions) {
  const CodePage page = CodePageOfCharset(charset);
  bool all = true;
  for (int i = 0; i < kCaptionedPositions; ++i) {
    QAction* item = MenuBarItem(bar, kMenuCaptionPositions[i]);
    if (!item) {
      all = false;
      continue;
    }
    item->setText(ToQString(captions[i], page));
  }
  return all;
}

}  // namespace tarvelo
