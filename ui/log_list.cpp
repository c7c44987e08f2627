#include "ui/log_list.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPainter>
#include <QProxyStyle>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

// Qt's raster painter hands a fill of 96 rows or more to its worker threads and waits for
// them. For the gradient groove of a tall scroll bar, waking them costs far more
// than the fill itself: it was most of the price of appending a line to the log. The log's
// scroll bar is therefore drawn by the application's style in bands of 95 rows, each into
// an image of that height (whose edge bounds every fill; a clip would not, as the style
// sets clips of its own) and then copied into place. The picture is the same.
class TBandedScrollBarStyle : public QProxyStyle {
public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const QRect area = option->rect;
    if (control != CC_ScrollBar || (option->state & State_Horizontal) || area.height() <= kBand) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    QImage band(QSize(area.width(), kBand) * ratio, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    for (int top = area.top(); top <= area.bottom(); top += kBand) {
      band.fill(Qt::transparent);
      {
        QPainter bandPainter(&band);
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.setFont(painter->font());
        bandPainter.translate(-area.left(), -top);
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
      }
      const int height = std::min(kBand, area.bottom() - top + 1);
      painter->drawImage(QRectF(area.left(), top, area.width(), height), band,
                         QRectF(0, 0, area.width() * ratio, height * ratio));
    }
  }

private:
  static constexpr int kBand = 95;
};

}  // namespace

bool DrawsWithoutShaping(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x0300) continue;  // Latin, Latin-1, Latin Extended, IPA, spacing modifiers
    if (u >= 0x0370 && u <= 0x052F && !c.isMark()) continue;  // Greek, Cyrillic
    return false;
  }
  return true;
}

TLogListModel::TLogListModel(QObject* parent) : QAbstractListModel(parent) {}

void TLogListModel::Append(std::string_view line) {
  text_.append(line);
  ends_.push_back(text_.size());
  QueueFlush();
}

void TLogListModel::QueueFlush() {
  if (flushQueued_) return;
  flushQueued_ = true;
  QMetaObject::invokeMethod(this, &TLogListModel::Flush, Qt::QueuedConnection);
}

// The rows go at once; the view settles its scroll range with the next batch (an empty
// one if no line follows), so a run that clears the list and fills it again moves the
// range once, from the old lines to the new.
void TLogListModel::Clear() {
  QueueFlush();
  beginResetModel();
  text_.clear();
  ends_.clear();
  rows_ = 0;
  endResetModel();
}

void TLogListModel::Flush() {
  flushQueued_ = false;
  const int count = Count();
  const bool added = count > rows_;
  if (added) {
    beginInsertRows(QModelIndex(), rows_, count - 1);
    rows_ = count;
    endInsertRows();
  }
  emit batchCommitted(added);
}

int TLogListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TLogListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
  const std::string_view line = Line(index.row());
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

TLogListView::TLogListView(QWidget* parent) : QAbstractItemView(parent), model_(new TLogListModel(this)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Like a list box: long lines are cut at the right edge, no horizontal scrolling.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* scrollBarStyle = new TBandedScrollBarStyle;
  scrollBarStyle->setParent(verticalScrollBar());
  verticalScrollBar()->setStyle(scrollBarStyle);
  connect(model_, &TLogListModel::batchCommitted, this, &TLogListView::BatchCommitted);
}

void TLogListView::BatchCommitted(bool linesAdded) {
  updateGeometries();
  if (linesAdded) SelectNewestLine();
}

void TLogListView::SelectNewestLine() {
  const QModelIndex last = model_->index(model_->rowCount() - 1);
  selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect);
  scrollTo(last, QAbstractItemView::PositionAtBottom);
}

// The height of a line of text as the style draws an item; asked for at every step of
// placing rows, so kept until the font or the style changes.
int TLogListView::RowHeight() const {
  if (rowHeight_ > 0) return rowHeight_;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("Xg");
  rowHeight_ = std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
  return rowHeight_;
}

void TLogListView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    rowHeight_ = 0;
    unshapedFontKnown_ = false;
  }
  QAbstractItemView::changeEvent(event);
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

// While a batch waits, the scroll range stays: it follows the rows when the batch comes
// in. (Set to an emptied list's range in between, it hid the scroll bar only to show it
// again, and the page was laid out and painted twice for each run.)
void TLogListView::updateGeometries() {
  if (!model_->BatchWaiting()) {
    const int visible = VisibleRows();
    verticalScrollBar()->setRange(0, std::max(0, model_->rowCount() - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
  }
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

// Rows are placed by arithmetic: laying them out is only setting the scroll range. (The
// base class repaints the whole list here as well, on a timer after the change that
// already asked for its own repaint: after every run the page was painted twice.)
void TLogListView::doItemsLayout() { updateGeometries(); }

void TLogListView::reset() {
  QAbstractItemView::reset();
  updateGeometries();
  viewport()->update();
}

// The rows move by whole rows: the pixels move along, and only the rows that come into
// view are painted.
void TLogListView::scrollContentsBy(int, int dy) { viewport()->scroll(0, dy * RowHeight()); }

// A row is its text on one line, cut at the right edge, on the highlight colour while
// selected, with the focus frame on the current row while the list has the focus. The
// text is drawn from its baseline, clipped to the rows' text area: a line needs no
// layout of its own. Lines that need no shaping (most of a log) skip that pass, which
// was half the cost of painting a page.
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
  const int width = viewport()->width();
  const QFontMetrics metrics = painter.fontMetrics();
  const int baseline = (h - metrics.height()) / 2 + metrics.ascent();
  const QRect textArea(margin, 0, std::max(0, width - 2 * margin), viewport()->height());
  const QFont shapedFont = painter.font();
  if (!unshapedFontKnown_) {
    unshapedFontKnown_ = true;
    unshapedFont_ = shapedFont;
    unshapedFont_.setStyleStrategy(QFont::StyleStrategy(shapedFont.styleStrategy() | QFont::PreferNoShaping));
  }
  bool painterUnshaped = false;
  for (int row = from; row <= to; ++row) {
    const QModelIndex index = model_->index(row);
    const QRect rect(0, (row - first) * h, width, h);
    const bool selected = selectionModel()->isSelected(index);
    if (selected) painter.fillRect(rect, palette().brush(group, QPalette::Highlight));
    painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setClipRect(textArea.intersected(rect));
    const std::string_view line = model_->Line(row);
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const bool unshaped = DrawsWithoutShaping(text);
    if (unshaped != painterUnshaped) {
      painter.setFont(unshaped ? unshapedFont_ : shapedFont);
      painterUnshaped = unshaped;
    }
    painter.drawText(QPoint(margin, rect.top() + baseline), text);
    painter.setClipping(false);
    if (focus && index == current) {
      QStyleOptionFocusRect frame;
      frame.initFrom(this);
      frame.rect = rect;
      frame.backgroundColor = palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
  }
}
