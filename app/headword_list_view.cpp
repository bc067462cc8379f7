#include "app/headword_list_view.h"

#include "platform/qt/qt_text.h"

namespace tarvelo {

void HeadwordListModel::SetItems(std::span<const std::string_view> items) {
  beginResetModel();
  items_.assign(items.begin(), items.end());
  endResetModel();
}

int HeadwordListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant HeadwordListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(items_.size())) return {};
  return ToQString(items_[static_cast<std::size_t>(index.row())], page_);
}

HeadwordListView::HeadwordListView(CodePage page, QWidget* parent)
    : QListView(parent), model_(new HeadwordListModel(page, this)) {
  setModel(model_);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &HeadwordListView::itemSelectionChanged);
}

void HeadwordListView::SetItems(std::span<const std::string_view> items) { model_->SetItems(items); }

QString HeadwordListView::ItemText(int row) const { return model_->index(row).data().toString(); }

QRect HeadwordListView::ItemRect(int row) const { return visualRect(model_->index(row)); }

void HeadwordListView::setCurrentRow(int row, QItemSelectionModel::SelectionFlags flags) {
  selectionModel()->setCurrentIndex(model_->index(row), flags);
}

}  // namespace tarvelo
