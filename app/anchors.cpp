/*
 * Maps rectangles given for the design-size parent to any parent size and back. At grows or shifts
 * a rectangle by the parent's size difference along its anchored edges. Place inverts that for the
 * size last passed to Apply, which is the design size until the first Apply. Apply repositions
 * every child.
 */
#include "app/anchors.h"

#include <QWidget>

namespace tarvelo {

// With design width 400 and parent width 500 (dw 100), a base at x 10, width 80, anchored left and
// right becomes width 180; anchored right only, it moves to x 110.
QRect Anchors::At(const Item& item, QSize parent) const {
  const int dw = parent.width() - design_.width();
  const int dh = parent.height() - design_.height();
  QRect r = item.base;
  if (item.edges & AnchorRight) {
    if (item.edges & AnchorLeft) r.setWidth(r.width() + dw);
    else r.translate(dw, 0);
  }
  if (item.edges & AnchorBottom) {
    if (item.edges & AnchorTop) r.setHeight(r.height() + dh);
    else r.translate(0, dh);
  }
  if (r.width() < 0) r.setWidth(0);
  if (r.height() < 0) r.setHeight(0);
  return r;
}

void Anchors::Add(QWidget* child, QRect rect, int edges) {
  items_.push_back({child, rect, edges});
  Place(child, rect);
}

void Anchors::Place(QWidget* child, QRect rect) {
  for (Item& item : items_) {
    if (item.widget != child) continue;
    // The inverse of At for the current size.
    const int dw = current_.width() - design_.width();
    const int dh = current_.height() - design_.height();
    QRect base = rect;
    if (item.edges & AnchorRight) {
      if (item.edges & AnchorLeft) base.setWidth(rect.width() - dw);
      else base.translate(-dw, 0);
    }
    if (item.edges & AnchorBottom) {
      if (item.edges & AnchorTop) base.setHeight(rect.height() - dh);
      else base.translate(0, -dh);
    }
    item.base = base;
    child->setGeometry(At(item, current_));
    return;
  }
}

void Anchors::Apply(QSize parent) {
  current_ = parent;
  for (const Item& item : items_) item.widget->setGeometry(At(item, parent));
}

}  // namespace tarvelo
