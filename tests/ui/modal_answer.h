#pragma once
// Answering modal windows in the window tests. A modal window runs its own event loop, so
// the test answers it from a timer that fires inside that loop. One answer is not enough:
// a key press or click that arrives before the window has its focus, or while the machine
// is loaded, is simply lost, and the loop would wait for good. So the answer is given
// again on every tick for as long as the window stays open, and a watchdog ends the
// modal loop and fails the test when the window is still open after a limit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace ui_test {

// What becomes of the modal windows while an action runs.
struct TModalRun {
  QWidget* shown = nullptr;  // the first modal window seen open, nullptr when none was
  int answers = 0;           // how often an answer was given (retries included)
  bool timedOut = false;     // the watchdog had to end a modal window
};

// Closes every open modal window the hard way: rejected when it is a dialog, closed
// otherwise.
inline void EndModalWindows() {
  for (int guard = 0; guard < 16; ++guard) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  }
}

// Runs action and calls answer with the active modal window on every tick (every 20 ms)
// while one is open, until action returns. A modal window still open limit after it was
// first seen is ended by EndModalWindows, and the test fails. answer must be safe to
// repeat: it is given again until the window is gone.
inline TModalRun AnswerModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer,
                             std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  using TClock = std::chrono::steady_clock;
  TModalRun run;
  QWidget* open = nullptr;  // the modal window of the last tick, and since when it is open
  TClock::time_point openSince;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      open = nullptr;
      return;
    }
    if (run.shown == nullptr) run.shown = modal;
    if (modal != open) {
      open = modal;
      openSince = TClock::now();
    }
    if (TClock::now() - openSince >= limit) {
      ADD_FAILURE() << "the modal window '" << modal->objectName().toStdString() << "' ("
                    << modal->metaObject()->className() << ") was still open " << limit.count()
                    << " ms after it was first answered; ended by the watchdog";
      run.timedOut = true;
      EndModalWindows();
      open = nullptr;
      return;
    }
    ++run.answers;
    answer(modal);
  });
  ticker.start(20);
  action();
  ticker.stop();
  return run;
}

}  // namespace ui_test
