#pragma once
// The log list: a list view over a model of our own, fast at the hundreds of thousands
// of lines a trace run writes. Appended lines wait in a batch until control returns to
// the event loop; then the batch becomes rows in one insertion and the newest line is
// selected and scrolled to once. Reading the lines (Save) always sees every appended line.
// Every line has the same height, so the view places a row by arithmetic: appending,
// selecting and scrolling cost the same however many lines the list already shows (a
// QListView lays out every row again after each insertion).
#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QFont>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QString;

// True when text holds only characters that come out the same without the font's shaping
// pass: Latin, Greek and Cyrillic letters, digits, punctuation and symbols, no combining
// marks. Text of joining, reordering or right-to-left scripts needs the pass.
bool DrawsWithoutShaping(const QString& text);

class TLogListModel : public QAbstractListModel {
  Q_OBJECT
public:
  explicit TLogListModel(QObject* parent = nullptr);

  void Append(std::string_view line);
  void Clear();
  // Turns the waiting lines into rows now (otherwise done from the event loop).
  void Flush();
  // Lines or a clear wait for the next batch.
  bool BatchWaiting() const { return flushQueued_; }

  // Every line, the waiting ones included, in order.
  int Count() const { return static_cast<int>(ends_.size()); }
  std::string_view Line(int index) const {
    ++linesRead_;
    const size_t i = static_cast<size_t>(index);
    const size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }

  // How many times a line was read out, by Line() or data(): the view reads the lines it
  // paints and no others, so this tells how much of the list a step of the view touched.
  std::uint64_t LinesRead() const { return linesRead_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
  // A batch came in: linesAdded when lines became rows (the last row is the newest
  // line); a batch without lines follows a clear.
  void batchCommitted(bool linesAdded);

private:
  // The lines back to back, UTF-8 as the analysis writes them, and where each ends: a
  // trace run's hundreds of thousands of lines take no allocation each.
  std::string text_;
  std::vector<size_t> ends_;
  int rows_ = 0;                    // how many of lines_ the view knows as rows
  bool flushQueued_ = false;
  mutable std::uint64_t linesRead_ = 0;

  void QueueFlush();
};

class TLogListView : public QAbstractItemView {
  Q_OBJECT
public:
  explicit TLogListView(QWidget* parent = nullptr);
  TLogListModel* LogModel() const { return model_; }

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;

protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override { return 0; }
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex&) const override { return false; }
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void updateGeometries() override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void reset() override;
  void doItemsLayout() override;
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

private:
  void BatchCommitted(bool linesAdded);
  void SelectNewestLine();
  int RowHeight() const;
  int FirstVisibleRow() const;
  int VisibleRows() const;  // rows that fit the viewport entirely (at least 1)
  TLogListModel* model_;
  mutable int rowHeight_ = 0;  // 0 until measured
  QFont unshapedFont_;         // the font without the shaping pass
  bool unshapedFontKnown_ = false;
};
