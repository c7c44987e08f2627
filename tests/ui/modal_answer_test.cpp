// The window tests' way of answering modal windows (modal_answer.h): the answer is given
// again until the window is gone, and a window that stays open is ended by the watchdog
// with a test failure instead of a hang.
#include "tests/ui/modal_answer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <chrono>

#include "tests/ui/ui_fixture.h"

namespace {

TEST(ModalAnswer, TheAnswerIsGivenAgainUntilTheWindowIsGone) {
  ui_test::App();
  QDialog dialog;
  dialog.setObjectName("lostKeys");
  // The first two answers are lost, as a key press can be.
  int given = 0;
  const ui_test::TModalRun run = ui_test::AnswerModal([&] { dialog.exec(); }, [&](QWidget* modal) {
    if (++given > 2) QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(run.shown, &dialog);
  EXPECT_EQ(run.answers, 3);
  EXPECT_FALSE(run.timedOut);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ModalAnswer, AWindowThatStaysOpenIsEndedByTheWatchdogAndFailsTheTest) {
  ui_test::App();
  QDialog dialog;
  dialog.setObjectName("deaf");
  ui_test::TModalRun run;
  EXPECT_NONFATAL_FAILURE(
      run = ui_test::AnswerModal([&] { dialog.exec(); }, [](QWidget*) {}, std::chrono::milliseconds(200)),
      "'deaf' (QDialog) was still open");
  EXPECT_EQ(run.shown, &dialog);
  EXPECT_TRUE(run.timedOut);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalAnswer, AnActionThatOpensNoWindowIsNotAnswered) {
  ui_test::App();
  const ui_test::TModalRun run = ui_test::AnswerModal([] { QTest::qWait(60); }, [](QWidget*) { FAIL(); });
  EXPECT_EQ(run.shown, nullptr);
  EXPECT_EQ(run.answers, 0);
  EXPECT_FALSE(run.timedOut);
}

}  // namespace
