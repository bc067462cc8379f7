/*
 * Shows a list of headwords given as byte views in a code page, converting each row to QString
 * only when it is displayed. CachedRowDelegate keeps a pixmap of every row it paints and replays
 * it while the text, state, size, pixel ratio and background colour stay the same.
 * HeadwordListView connects the model and delegate and clears the cache on font, palette, style or
 * layout direction changes, which do not appear in the key.
 */
#include "app/headword_list_view.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <memory>

#include "platform/qt/qt_text.h"

namespace tarvelo {

void HeadwordListModel::SetItems(std::span<const std::string_view> items) {
  beginResetModel();
  // Only the string_views are kept, so the bytes they point to must outlive the model.
  items_.assign(items.begin(), items.end());
  endResetModel();
}

int HeadwordListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant HeadwordListModel::data(const QModelIndex& index, int role) const {
  // Any role other than display, an invalid index or a row out of range gives an empty QVariant.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(items_.size())) return {};
  return ToQString(items_[static_cast<std::size_t>(index.row())], page_);
}

void CachedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const qreal ratio = painter->device()->devicePixelRatioF();
  const QBrush& base = option.palette.brush(QPalette::Base);
  // The picture is drawn on the list's plain background at whole device pixels; anything
  // else is drawn in place.
  if (option.rect.isEmpty() || ratio != std::floor(ratio) || base.style() != Qt::SolidPattern) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Only these state bits go into the key, so other state flags do not split the cache.
  constexpr QStyle::State kDrawn = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected |
                                   QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Editing;
  QString key = index.data(Qt::DisplayRole).toString();
  key += QLatin1Char('\0') + QString::number(static_cast<int>(option.state & kDrawn)) + QLatin1Char(' ') +
         QString::number(option.rect.width()) + QLatin1Char('x') + QString::number(option.rect.height()) +
         QLatin1Char(' ') + QString::number(ratio) + QLatin1Char(' ') + QString::number(base.color().rgba());
  if (const QPixmap* row = rows_.object(key)) {
    painter->drawPixmap(option.rect.topLeft(), *row);
    return;
  }
  // Sized in device pixels: a 200x20 row at ratio 2 gets a 400x40 pixmap.
  auto row = std::make_unique<QPixmap>(option.rect.size() * ratio);
  row->setDevicePixelRatio(ratio);
  row->fill(base.color());
  {
    QPainter on_row(row.get());
    QStyleOptionViewItem at_origin = option;
    at_origin.rect.moveTopLeft(QPoint(0, 0));
    QStyledItemDelegate::paint(&on_row, at_origin, index);
  }
  painter->drawPixmap(option.rect.topLeft(), *row);
  // rows_ takes ownership of the released pixmap.
  rows_.insert(key, row.release());
}

HeadwordListView::HeadwordListView(CodePage page, QWidget* parent)
    : QListView(parent), model_(new HeadwordListModel(page, this)), delegate_(new CachedRowDelegate(this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  // Forwards the selection model's selectionChanged as this view's itemSelectionChanged.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &HeadwordListView::itemSelectionChanged);
}

void HeadwordListView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutDirectionChange) {
    delegate_->Forget();
  }
  QListView::changeEvent(event);
}

void HeadwordListView::SetItems(std::span<const std::string_view> items) { model_->SetItems(items); }

QString HeadwordListView::ItemText(int row) const { return model_->index(row).data().toString(); }

QRect HeadwordListView::ItemRect(int row) const { return visualRect(model_->index(row)); }

void HeadwordListView::setCurrentRow(int row, QItemSelectionModel::SelectionFlags flags) {
  selectionModel()->setCurrentIndex(model_->index(row), flags);
}

}  // namespace tarvelo
