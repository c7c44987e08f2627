#include "ui/log_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdint>

#include "tests/ui/ui_fixture.h"

namespace {

class LogList : public ::testing::Test {
protected:
  LogList() {
    view.resize(445, 314);
    view.show();
  }
  // The application first: the view below needs it (a filter that runs only these tests
  // has no earlier test to make it).
  const bool appMade_ = (ui_test::App(), true);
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

// Lets the event loop run until nothing more is pending (the scroll area shows or hides
// its scroll bar on an event of its own, after the rows came in).
void Settle() { QCoreApplication::processEvents(QEventLoop::AllEvents, 1000); }

// What the view does for its rows, counted: the paint events of its viewport, the rows
// their regions cover and the rows their bounding rectangles span, the lines read out of
// the model (whatever a view does with a row, laying it out, measuring or drawing it, it
// reads the row's line first), and the model's row insertions and resets.
class TRowWork : public QObject {
public:
  explicit TRowWork(TLogListView& view) : view_(view), linesReadBefore_(view.LogModel()->LinesRead()) {
    view.viewport()->installEventFilter(this);
    connect(view.model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
              ++insertions;
              rowsInserted += last - first + 1;
            });
    connect(view.model(), &QAbstractItemModel::modelReset, this, [this] { ++resets; });
    connect(view.model(), &QAbstractItemModel::layoutChanged, this, [this] { ++relayouts; });
  }
  ~TRowWork() override { view_.viewport()->removeEventFilter(this); }
  std::uint64_t LinesRead() const { return view_.LogModel()->LinesRead() - linesReadBefore_; }
  void Reset() {
    paints = rowsPainted = rowsSpanned = insertions = rowsInserted = resets = relayouts = 0;
    linesReadBefore_ = view_.LogModel()->LinesRead();
  }

  int paints = 0;
  int rowsPainted = 0;
  int rowsSpanned = 0;
  int insertions = 0;
  int rowsInserted = 0;
  int resets = 0;
  int relayouts = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      const int rowHeight = std::max(1, view_.visualRect(view_.model()->index(0, 0)).height());
      const auto* paint = static_cast<QPaintEvent*>(event);
      for (const QRect& rect : paint->region()) {
        rowsPainted += (rect.bottom() / rowHeight) - (rect.top() / rowHeight) + 1;
      }
      rowsSpanned += (paint->rect().bottom() / rowHeight) - (paint->rect().top() / rowHeight) + 1;
    }
    return false;
  }

private:
  TLogListView& view_;
  std::uint64_t linesReadBefore_;
};

// Each return to the event loop after one appended line does the same small work whether
// the list shows a thousand lines or two hundred thousand: one row inserted, a few rows
// painted (never the page), and no line read but those of the rows painted (the view
// places rows by arithmetic and never lays out or measures every row again). The work is
// counted, not timed: the benchmark times it.
TEST_F(LogList, AppendingAndSelectingALineDoesNotGrowWithTheLinesShown) {
  TRowWork work(view);
  for (const int shown : {1000, 200000}) {
    SCOPED_TRACE(std::to_string(shown) + " lines shown");
    model.Clear();
    for (int i = 0; i < shown; ++i) model.Append("line " + std::to_string(i));
    Settle();
    ASSERT_EQ(model.rowCount(), shown);
    const int rowHeight = view.visualRect(model.index(0)).height();
    ASSERT_GT(rowHeight, 0);
    const int visibleRows = view.viewport()->height() / rowHeight;
    ASSERT_GT(visibleRows, 12);

    work.Reset();
    const int appends = 20;
    for (int i = 0; i < appends; ++i) {
      model.Append("one more line");
      Settle();
      ASSERT_EQ(view.currentIndex().row(), shown + i);
    }
    EXPECT_EQ(work.insertions, appends);
    EXPECT_EQ(work.rowsInserted, appends);
    EXPECT_EQ(work.resets, 0);
    EXPECT_EQ(work.relayouts, 0);
    // Only the lines of the rows that the paints span (the rows between the new one and
    // the one the selection left): at most a page a step, however many lines are shown.
    EXPECT_LE(work.LinesRead(), std::uint64_t(work.rowsSpanned)) << "lines read beyond the rows painted";
    EXPECT_LE(work.LinesRead(), std::uint64_t(appends) * (visibleRows + 1)) << "more than a page read a step";
    // A few rows a step (the new row, the one the selection left, the edges the scroll
    // uncovers), never the page; paints may merge, never multiply.
    EXPECT_LE(work.paints, 2 * appends);
    EXPECT_LE(work.rowsPainted, 5 * appends);
    EXPECT_LT(work.rowsPainted, appends * visibleRows / 2) << "whole pages painted";
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  }
}

// A trace run writes hundreds of thousands of lines; however long the list grows, each
// return to the event loop turns the waiting lines into rows in one insertion, paints the
// page about once (the paints follow the batches, not the lines), and follows the newest
// line. How long that takes is the benchmark's business.
TEST_F(LogList, TraceRunSizesBecomeRowsInOneInsertionPerBatch) {
  const int total = 300000;
  TRowWork work(view);
  Settle();
  work.Reset();
  for (int batch = 0; batch < 30; ++batch) {
    for (int i = 0; i < total / 30; ++i) model.Append("    unit " + std::to_string(batch * 10000 + i) + " | F-16C_50 | Ace");
    Settle();  // one batch per return to the event loop
  }
  ASSERT_EQ(model.rowCount(), total);
  EXPECT_EQ(view.currentIndex().row(), total - 1);
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  EXPECT_EQ(work.insertions, 30);
  EXPECT_EQ(work.rowsInserted, total);
  EXPECT_EQ(work.resets, 0);
  EXPECT_GE(work.paints, 1);
  EXPECT_LE(work.paints, 2 * 30);
  EXPECT_LE(work.LinesRead(), std::uint64_t(work.rowsSpanned)) << "lines read beyond the rows painted";

  // A whole run is one batch: the event loop gets control back only when it ends.
  model.Clear();
  Settle();
  work.Reset();
  for (int i = 0; i < total; ++i) model.Append("    unit " + std::to_string(i) + " | F-16C_50 | Ace");
  Settle();
  ASSERT_EQ(model.rowCount(), total);
  EXPECT_EQ(view.currentIndex().row(), total - 1);
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  EXPECT_EQ(work.insertions, 1);
  EXPECT_LE(work.paints, 2);
  EXPECT_LE(work.LinesRead(), std::uint64_t(work.rowsSpanned)) << "lines read beyond the rows painted";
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

// Counts the events of one kind an object receives.
class TEventCounter : public QObject {
public:
  TEventCounter(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
  int count = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

private:
  QEvent::Type type_;
};

// A run clears the list and fills it again before control returns to the event loop: the
// page is then painted once, and the scroll bar stays shown throughout. A clear with no
// line after it does empty the range.
TEST_F(LogList, ARunThatClearsAndRefillsTheListPaintsThePageOnce) {
  for (int i = 0; i < 600; ++i) model.Append("old line " + std::to_string(i));
  Settle();
  QScrollBar* bar = view.verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());

  TEventCounter paints(view.viewport(), QEvent::Paint);
  TEventCounter hides(bar, QEvent::Hide);
  model.Clear();
  EXPECT_EQ(model.rowCount(), 0);
  for (int i = 0; i < 500; ++i) model.Append("new line " + std::to_string(i));
  Settle();
  EXPECT_EQ(paints.count, 1);
  EXPECT_EQ(hides.count, 0);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), 500 - view.viewport()->height() / view.visualRect(model.index(0)).height());
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(view.currentIndex().row(), 499);
  EXPECT_EQ(view.indexAt(view.visualRect(model.index(499)).center()).data().toString(), "new line 499");

  model.Clear();
  Settle();
  EXPECT_EQ(bar->maximum(), 0);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(view.currentIndex().isValid());
}

// The log's scroll bar is drawn in bands (see log_list.cpp); it must look exactly as the
// application's style draws it in one go, in every state a long log puts it in.
TEST_F(LogList, TheScrollBarLooksAsTheStyleDrawsIt) {
  view.resize(445, 600);
  QScrollBar* bar = view.verticalScrollBar();
  QStyle* banded = bar->style();
  ASSERT_NE(banded, QApplication::style());
  for (const int lines : {60, 600, 60000}) {
    model.Clear();
    for (int i = 0; i < lines; ++i) model.Append("line " + std::to_string(i));
    Settle();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->height(), 200);
    for (const int value : {0, bar->maximum() / 3, bar->maximum()}) {
      bar->setValue(value);
      const QImage inBands = bar->grab().toImage();
      bar->setStyle(nullptr);
      const QImage inOneGo = bar->grab().toImage();
      bar->setStyle(banded);
      EXPECT_EQ(inBands, inOneGo) << lines << " lines, value " << value;
    }
  }
}

// Rows skip the font's shaping pass where that changes nothing: Latin, Greek and Cyrillic
// text without combining marks. Joining, reordering, right-to-left and marked text keeps it.
TEST(LogListText, OnlyTextThatLooksTheSameSkipsShaping) {
  struct TCase {
    const char* text;
    bool withoutShaping;
  };
  const TCase cases[] = {
      {"", true},
      {">> airplane group 1 named '~ LUNA' - index [1] - has 1 AV8BNA unit(s)", true},
      {"Heading 090\u00b0, 5\u00bd nm, \u00c5ngstr\u00f6m \u0141\u00f3d\u017a", true},
      {"~ \u041d\u0430\u0437\u0435\u043c\u043d\u0430\u044f \u0433\u0440\u0443\u043f\u043f\u0430 #003", true},
      {"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", true},
      {"\u0645\u062c\u0645\u0648\u0639\u0629 1", false},  // Arabic joins
      {"\u05e7\u05d1\u05d5\u05e6\u05d4 2", false},         // Hebrew, right to left
      {"\u0938\u092e\u0942\u0939", false},                  // Devanagari reorders
      {"Cafe\u0301", false},                                  // a combining mark
      {"\u0431\u0483", false},                                // a Cyrillic combining mark
      {"a\u200fb", false},                                    // a direction mark
      {"\u4e2d\u6587", false},
      {"\U0001F600", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(DrawsWithoutShaping(QString::fromUtf8(c.text)), c.withoutShaping) << c.text;

  // And for the log's fixed-pitch face it does come out the same.
  ui_test::App();
  QFont shaped("Consolas");
  shaped.setStyleHint(QFont::Monospace);
  shaped.setPixelSize(12);
  QFont unshaped = shaped;
  unshaped.setStyleStrategy(QFont::PreferNoShaping);
  auto render = [](const QFont& font, const QString& text) {
    QImage image(600, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(3, 16), text);
    return image;
  };
  for (const TCase& c : cases) {
    if (!c.withoutShaping) continue;
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(render(unshaped, text), render(shaped, text)) << c.text;
  }
}

}  // namespace
