#pragma once
// The log list: a list view over a model of our own, fast at the hundreds of thousands
// of lines a trace run writes. Appended lines wait in a batch until control returns to
// the event loop; then the batch becomes rows in one insertion and the newest line is
// selected and scrolled to once. Reading the lines (Save) always sees every appended line.
#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <vector>

class TLogListModel : public QAbstractListModel {
  Q_OBJECT
public:
  explicit TLogListModel(QObject* parent = nullptr);

  void Append(const std::string& line);
  void Clear();
  // Turns the waiting lines into rows now (otherwise done from the event loop).
  void Flush();

  // Every line, the waiting ones included, in order.
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& Line(int index) const { return lines_[static_cast<size_t>(index)]; }
  const std::vector<std::string>& Lines() const { return lines_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
  // A batch of lines became rows; the last row is the newest line.
  void rowsCommitted();

private:
  std::vector<std::string> lines_;  // UTF-8, as the analysis writes them
  int rows_ = 0;                    // how many of lines_ the view knows as rows
  bool flushQueued_ = false;
};

class TLogListView : public QListView {
  Q_OBJECT
public:
  explicit TLogListView(QWidget* parent = nullptr);
  TLogListModel* LogModel() const { return model_; }

private:
  void SelectNewestLine();
  TLogListModel* model_;
};
