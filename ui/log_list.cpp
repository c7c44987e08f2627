#include "ui/log_list.h"

#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <algorithm>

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

TLogListView::TLogListView(QWidget* parent) : QAbstractItemView(parent), model_(new TLogListModel(this)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Like a list box: long lines are cut at the right edge, no horizontal scrolling.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(model_, &TLogListModel::rowsCommitted, this, &TLogListView::SelectNewestLine);
}

void TLogListView::SelectNewestLine() {
  const QModelIndex last = model_->index(model_->rowCount() - 1);
  selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect);
  scrollTo(last, QAbstractItemView::PositionAtBottom);
}

// The height of a line of text as the style draws an item.
int TLogListView::RowHeight() const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("Xg");
  return std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

// The vertical scroll bar counts rows: its value is the top row.
int TLogListView::FirstVisibleRow() const { return verticalScrollBar()->value(); }

int TLogListView::VisibleRows() const { return std::max(1, viewport()->height() / RowHeight()); }

int TLogListView::verticalOffset() const { return FirstVisibleRow() * RowHeight(); }

QRect TLogListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model_) return {};
  const int h = RowHeight();
  return QRect(0, (index.row() - FirstVisibleRow()) * h, viewport()->width(), h);
}

void TLogListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int row = index.row(), visible = VisibleRows(), first = FirstVisibleRow();
  int top = first;
  switch (hint) {
    case PositionAtTop: top = row; break;
    case PositionAtBottom: top = row - visible + 1; break;
    case PositionAtCenter: top = row - visible / 2; break;
    case EnsureVisible:
      if (row < first) top = row;
      else if (row >= first + visible) top = row - visible + 1;
      break;
  }
  verticalScrollBar()->setValue(std::max(0, top));
}

QModelIndex TLogListView::indexAt(const QPoint& point) const {
  if (point.y() < 0) return {};
  const int row = FirstVisibleRow() + point.y() / RowHeight();
  return row < model_->rowCount() ? model_->index(row) : QModelIndex();
}

QModelIndex TLogListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = model_->rowCount();
  if (rows == 0) return {};
  const int current = currentIndex().isValid() ? currentIndex().row() : 0;
  int row = current;
  switch (action) {
    case MoveUp:
    case MovePrevious: row = current - 1; break;
    case MoveDown:
    case MoveNext: row = current + 1; break;
    case MovePageUp: row = current - VisibleRows(); break;
    case MovePageDown: row = current + VisibleRows(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = rows - 1; break;
    default: break;
  }
  return model_->index(std::clamp(row, 0, rows - 1));
}

void TLogListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
  const int rows = model_->rowCount();
  if (rows == 0) return;
  const QRect r = rect.normalized();
  const int h = RowHeight(), first = FirstVisibleRow();
  const int top = std::clamp(first + std::max(0, r.top()) / h, 0, rows - 1);
  const int bottom = std::clamp(first + std::max(0, r.bottom()) / h, 0, rows - 1);
  selectionModel()->select(QItemSelection(model_->index(top), model_->index(bottom)), flags);
}

QRegion TLogListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int h = RowHeight(), first = FirstVisibleRow(), last = first + VisibleRows();
  for (const QItemSelectionRange& range : selection) {
    const int top = std::max(range.top(), first), bottom = std::min(range.bottom(), last);
    if (top <= bottom) region += QRect(0, (top - first) * h, viewport()->width(), (bottom - top + 1) * h);
  }
  return region;
}

void TLogListView::updateGeometries() {
  const int visible = VisibleRows();
  verticalScrollBar()->setRange(0, std::max(0, model_->rowCount() - visible));
  verticalScrollBar()->setPageStep(visible);
  verticalScrollBar()->setSingleStep(1);
  QAbstractItemView::updateGeometries();
}

void TLogListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  updateGeometries();
  // Only new rows that are in view need painting.
  const int h = RowHeight(), first = FirstVisibleRow();
  const QRect rows(0, (start - first) * h, viewport()->width(), (end - start + 1) * h);
  viewport()->update(rows.intersected(viewport()->rect()));
}

void TLogListView::reset() {
  QAbstractItemView::reset();
  updateGeometries();
  viewport()->update();
}

// The rows move by whole rows: the pixels move along, and only the rows that come into
// view are painted.
void TLogListView::scrollContentsBy(int, int dy) { viewport()->scroll(0, dy * RowHeight()); }

// A row is its text on one line, cut at the right edge, on the highlight colour while
// selected, with the focus frame on the current row while the list has the focus.
void TLogListView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int h = RowHeight(), first = FirstVisibleRow();
  const int rows = model_->rowCount();
  const QRect area = event->rect();
  const int from = first + std::max(0, area.top()) / h;
  const int to = std::min(rows - 1, first + area.bottom() / h);
  const QModelIndex current = currentIndex();
  const bool focus = hasFocus();
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  for (int row = from; row <= to; ++row) {
    const QModelIndex index = model_->index(row);
    const QRect rect(0, (row - first) * h, viewport()->width(), h);
    const bool selected = selectionModel()->isSelected(index);
    if (selected) painter.fillRect(rect, palette().brush(group, QPalette::Highlight));
    painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     model_->data(index).toString());
    if (focus && index == current) {
      QStyleOptionFocusRect frame;
      frame.initFrom(this);
      frame.rect = rect;
      frame.backgroundColor = palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
  }
}
