#pragma once
// HeadwordListView: a word list of the main window. It shows a window of the store's headwords
// (views into the store's lists, 8-bit text in the list's code page) through a list model,
// so that a keystroke that moves the window hands over 101 views instead of building 101
// items; only the rows in sight are converted to Unicode, when they are painted.

#include <QAbstractListModel>
#include <QCache>
#include <QListView>
#include <QStyledItemDelegate>

#include <span>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace tarvelo {

class HeadwordListModel final : public QAbstractListModel {
 public:
  HeadwordListModel(CodePage page, QObject* parent) : QAbstractListModel(parent), page_(page) {}

  void SetItems(std::span<const std::string_view> items);
  const std::vector<std::string_view>& Items() const { return items_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string_view> items_;
  CodePage page_;
};

// Draws a row as the styled delegate does, once: the picture is kept, keyed by the row's
// text, state and size, and later paints of an equal row copy it. A keystroke that moves
// the list's window by a few headwords repaints the rows in sight, nearly all of them
// drawn before, without laying their text out again.
class CachedRowDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Forgets every picture: the font, the palette or the style changed.
  void Forget() { rows_.clear(); }

 private:
  // A few screens of rows.
  static constexpr int kKept = 256;
  mutable QCache<QString, QPixmap> rows_{kKept};
};

class HeadwordListView final : public QListView {
  Q_OBJECT

 public:
  HeadwordListView(CodePage page, QWidget* parent);

  // The captions shown, as views into the store; replacing them clears the selection.
  void SetItems(std::span<const std::string_view> items);
  const std::vector<std::string_view>& Items() const { return model_->Items(); }

  int count() const { return model_->rowCount(); }
  // The caption of a row as the list shows it (empty for a row that is not there).
  QString ItemText(int row) const;
  // Where a row is drawn, in the viewport's coordinates.
  QRect ItemRect(int row) const;
  // Makes `row` the current row with `flags` (a row that is not there clears the current row).
  void setCurrentRow(int row, QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect);

 signals:
  void itemSelectionChanged();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  HeadwordListModel* model_;
  CachedRowDelegate* delegate_;
};

}  // namespace tarvelo
