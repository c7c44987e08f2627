#include "ui/log_list.h"

#include <QItemSelectionModel>
#include <QMetaObject>

TLogListModel::TLogListModel(QObject* parent) : QAbstractListModel(parent) {}

void TLogListModel::Append(const std::string& line) {
  lines_.push_back(line);
  if (!flushQueued_) {
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, &TLogListModel::Flush, Qt::QueuedConnection);
  }
}

void TLogListModel::Clear() {
  beginResetModel();
  lines_.clear();
  rows_ = 0;
  endResetModel();
}

void TLogListModel::Flush() {
  flushQueued_ = false;
  const int count = Count();
  if (count == rows_) return;
  beginInsertRows(QModelIndex(), rows_, count - 1);
  rows_ = count;
  endInsertRows();
  emit rowsCommitted();
}

int TLogListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TLogListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
  return QString::fromUtf8(lines_[static_cast<size_t>(index.row())]);
}

TLogListView::TLogListView(QWidget* parent) : QListView(parent), model_(new TLogListModel(this)) {
  setModel(model_);
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Like a list box: long lines are cut at the right edge, no horizontal scrolling.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
  connect(model_, &TLogListModel::rowsCommitted, this, &TLogListView::SelectNewestLine);
}

void TLogListView::SelectNewestLine() {
  const QModelIndex last = model_->index(model_->rowCount() - 1);
  selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect);
  scrollTo(last, QAbstractItemView::PositionAtBottom);
}
