#pragma once
// The application object: creates the program's windows in their order, runs each
// window's create handler, shows the main window and runs the event loop. Whatever a
// handler lets escape is shown by the exception display and the program goes on.
#include <QApplication>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "ui/message_box.h"

class TApplication : public QApplication {
  Q_OBJECT
public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // Kept as a flag: the window manager decides about task-bar entries on Linux.
  bool MainFormOnTaskBar = false;
  // Cleared when the main window is to stay hidden (a second copy of the program).
  bool ShowMainForm = true;

  void Initialize() {}

  // Creates a window, the first one being the main window, and runs its FormCreate. An
  // error in FormCreate is shown; the window exists all the same and start-up goes on.
  template <class TForm, class... TArgs>
  TForm* CreateForm(TArgs&&... args) {
    auto form = std::make_unique<TForm>(std::forward<TArgs>(args)...);
    TForm* raw = form.get();
    forms_.push_back(std::move(form));
    if (!mainForm_) mainForm_ = raw;
    RunGuarded([raw] { raw->FormCreate(); });
    return raw;
  }

  QWidget* MainForm() const { return mainForm_; }
  // Shows the main window (unless ShowMainForm was cleared) and runs the event loop
  // until Terminate; returns at once when Terminate came first.
  int Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Last line of defence: an exception that a handler let escape is shown here instead
  // of crossing the event loop.
  bool notify(QObject* receiver, QEvent* event) override;

private:
  std::vector<std::unique_ptr<QWidget>> forms_;
  QWidget* mainForm_ = nullptr;
  bool terminated_ = false;
};
