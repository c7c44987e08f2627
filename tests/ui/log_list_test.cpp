#include "ui/log_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <chrono>
#include <cstdio>

#include "tests/ui/ui_fixture.h"

namespace {

class LogList : public ::testing::Test {
protected:
  LogList() {
    ui_test::App();
    view.resize(445, 314);
    view.show();
  }
  TLogListView view;
  TLogListModel& model = *view.LogModel();
};

TEST_F(LogList, AppendedLinesBecomeRowsOnceControlReturnsToTheEventLoop) {
  model.Append("one");
  model.Append("two");
  EXPECT_EQ(model.Count(), 2);     // readers see them at once
  EXPECT_EQ(model.rowCount(), 0);  // the view sees them with the batch
  QCoreApplication::processEvents();
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.index(1).data().toString().toStdString(), "two");
  const QModelIndex current = view.currentIndex();
  EXPECT_EQ(current.row(), 1);
  EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{current});
}

TEST_F(LogList, TextPassesAsUtf8AndClearEmptiesEverything) {
  model.Append("Heading 090\xC2\xB0");
  model.Append("bad \xFF byte");
  QCoreApplication::processEvents();
  EXPECT_EQ(model.index(0).data().toString(), QString::fromUtf8("Heading 090°"));
  EXPECT_EQ(model.Line(1), "bad \xFF byte");  // kept as written, for Save
  model.Append("pending");
  model.Clear();
  QCoreApplication::processEvents();
  EXPECT_EQ(model.Count(), 0);
  EXPECT_EQ(model.rowCount(), 0);
  model.Append("after");
  QCoreApplication::processEvents();
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(view.currentIndex().row(), 0);
}

// A trace run writes hundreds of thousands of lines; appending and following the newest
// line must stay cheap however long the list grows.
TEST_F(LogList, StaysFastAtTraceRunSizes) {
  const int total = 300000;
  const auto start = std::chrono::steady_clock::now();
  for (int batch = 0; batch < 30; ++batch) {
    for (int i = 0; i < total / 30; ++i) model.Append("    unit " + std::to_string(batch * 10000 + i) + " | F-16C_50 | Ace");
    QCoreApplication::processEvents();  // one batch per return to the event loop
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(model.rowCount(), total);
  EXPECT_EQ(view.currentIndex().row(), total - 1);
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  std::fprintf(stderr, "[ measured ] %d log lines in 30 batches appended and shown in %.2f s\n", total, seconds);
  EXPECT_LT(seconds, 20.0);  // generous: sanitizer builds on a shared machine

  // A whole run is one batch: the event loop gets control back only when it ends.
  model.Clear();
  const auto again = std::chrono::steady_clock::now();
  for (int i = 0; i < total; ++i) model.Append("    unit " + std::to_string(i) + " | F-16C_50 | Ace");
  QCoreApplication::processEvents();
  const double oneBatch = std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count();
  ASSERT_EQ(model.rowCount(), total);
  EXPECT_EQ(view.currentIndex().row(), total - 1);
  std::fprintf(stderr, "[ measured ] %d log lines in one batch appended and shown in %.2f s\n", total, oneBatch);
  EXPECT_LT(oneBatch, 20.0);
}

}  // namespace
