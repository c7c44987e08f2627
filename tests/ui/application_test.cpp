#include "ui/application.h"

#include <QTimer>
#include <chrono>
#include <stdexcept>

#include "tests/ui/ui_fixture.h"

namespace {

using namespace ui_test;

// A window whose create handler fails part-way.
class TFailingForm : public QWidget {
public:
  void FormCreate() {
    stepsRun = 1;
    throw std::runtime_error("create failed");
  }
  int stepsRun = 0;
};

class TPlainForm : public QWidget {
public:
  void FormCreate() { created = true; }
  bool created = false;
};

// A widget whose event handler lets an error escape.
class TThrowingWidget : public QWidget {
protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
    if (e->type() == QEvent::User + 1) throw 42;
    return QWidget::event(e);
  }
};

using Application = UiTest;

TEST_F(Application, AFailingCreateHandlerIsShownAndStartUpGoesOn) {
  TApplication& app = App();
  EXPECT_FALSE(app.MainFormOnTaskBar);
  auto* failing = app.CreateForm<TFailingForm>();
  auto* next = app.CreateForm<TPlainForm>();
  EXPECT_EQ(failing->stepsRun, 1);
  EXPECT_TRUE(next->created);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_EQ(messages[0].text, "create failed");
}

TEST_F(Application, AnErrorThatLeavesAHandlerIsShownAndTheLoopGoesOn) {
  TThrowingWidget widget;
  QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&widget, new QEvent(QEvent::Type(QEvent::User + 1)));
  // The application's loop runs until it has shown both errors and still serves a timer
  // set after them; a watchdog ends it (and the test fails) if that never happens.
  bool loopWentOn = false;
  QTimer::singleShot(10, [&] { loopWentOn = true; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool timedOut = false;
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    if (loopWentOn && messages.size() >= 2) {
      QCoreApplication::exit(0);
    } else if (std::chrono::steady_clock::now() >= deadline) {
      timedOut = true;
      QCoreApplication::exit(1);
    }
  });
  stopper.start(5);
  const int code = QCoreApplication::exec();
  stopper.stop();
  EXPECT_FALSE(timedOut) << "the loop did not show both errors and go on";
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(loopWentOn);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "handler failed");
  EXPECT_EQ(messages[1].text, "");  // not a std::exception: an empty message
}

TEST_F(Application, RunGuardedShowsWhatItsActionThrows) {
  EXPECT_TRUE(RunGuarded([] {}));
  EXPECT_FALSE(RunGuarded([] { throw std::logic_error("oops"); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "oops");
}

}  // namespace
