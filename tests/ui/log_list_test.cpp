#include "ui/log_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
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

// Each return to the event loop after one appended line costs the same whether the list
// shows a thousand lines or two hundred thousand (the view places rows by arithmetic and
// never lays out every row again).
TEST_F(LogList, AppendingAndSelectingALineDoesNotGrowWithTheLinesShown) {
  auto fastestOf = [&](int rounds) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 20; ++i) {
        model.Append("one more line");
        QCoreApplication::processEvents();
      }
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  };
  for (int i = 0; i < 1000; ++i) model.Append("line " + std::to_string(i));
  QCoreApplication::processEvents();
  const double few = fastestOf(5);
  for (int i = 0; i < 200000; ++i) model.Append("line " + std::to_string(i));
  QCoreApplication::processEvents();
  const double many = fastestOf(5);
  std::fprintf(stderr, "[ measured ] 20 appends at 1k lines %.2f ms, at 200k lines %.2f ms\n", few * 1e3, many * 1e3);
  EXPECT_LT(many, 3 * few + 0.005);
  EXPECT_EQ(view.currentIndex().row(), model.rowCount() - 1);
}

// The rows the view places are the rows it hands out for a point and the rows it paints
// into: the newest line sits fully visible at the bottom, a click selects the row under
// the mouse, shift-click a range, and the keys move the current row.
TEST_F(LogList, ClicksAndKeysFindTheRowsWhereTheyAreShown) {
  for (int i = 0; i < 100; ++i) model.Append("line " + std::to_string(i));
  QCoreApplication::processEvents();
  QWidget* viewport = view.viewport();
  const QRect last = view.visualRect(model.index(99));
  EXPECT_GE(last.top(), 0);
  EXPECT_LE(last.bottom(), viewport->height() - 1);
  EXPECT_GT(last.height(), 0);
  EXPECT_EQ(view.indexAt(last.center()), model.index(99));

  const QModelIndex above = view.indexAt(QPoint(5, last.top() - last.height() * 3 + 1));
  ASSERT_TRUE(above.isValid());
  EXPECT_EQ(above.row(), 96);
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, view.visualRect(above).center());
  EXPECT_EQ(view.currentIndex().row(), 96);
  EXPECT_EQ(view.selectionModel()->selectedRows().size(), 1);
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, last.center());
  EXPECT_EQ(view.selectionModel()->selectedRows().size(), 4);

  view.setFocus();
  QTest::keyClick(&view, Qt::Key_Up);
  EXPECT_EQ(view.currentIndex().row(), 98);
  QTest::keyClick(&view, Qt::Key_Home);
  EXPECT_EQ(view.currentIndex().row(), 0);
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);
  EXPECT_EQ(view.visualRect(model.index(0)).top(), 0);
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_EQ(view.currentIndex().row(), 99);
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

}  // namespace
