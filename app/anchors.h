#pragma once
// Anchored placement of child widgets, as a form lays out its controls: each child keeps
// its distance to the parent's edges it is anchored to, and moves or grows with the
// parent by the difference between the parent's size and the size it was placed at.

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace tarvelo {

enum AnchorEdge { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };

class Anchors {
 public:
  // `design` is the size of the parent the rectangles are given for.
  explicit Anchors(QSize design = {}) : design_(design) {}

  // Places `child` at `rect` (in a parent of the current size) with the given edges.
  void Add(QWidget* child, QRect rect, int edges);

  // Moves a placed child to `rect` in a parent of the current size, keeping its anchors.
  void Place(QWidget* child, QRect rect);

  // Lays every child out for a parent of `parent` size.
  void Apply(QSize parent);

  QSize Current() const { return current_; }

 private:
  struct Item {
    QWidget* widget;
    QRect base;  // in a parent of the design size
    int edges;
  };
  QRect At(const Item& item, QSize parent) const;

  QSize design_;
  QSize current_ = design_;
  std::vector<Item> items_;
};

}  // namespace tarvelo
