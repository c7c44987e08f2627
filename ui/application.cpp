#include "ui/application.h"

#include "ui/design_fonts.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The program ends when its main window closes, not when its last window does.
  setQuitOnLastWindowClosed(false);
  ProvideDesignFonts();
}

TApplication::~TApplication() {
  // The windows go in the reverse order of their creation: later ones refer to earlier ones.
  while (!forms_.empty()) forms_.pop_back();
}

int TApplication::Run() {
  if (mainForm_ && ShowMainForm) mainForm_->show();
  if (terminated_) {
    processEvents();
    return 0;
  }
  exec();
  return 0;
}

void TApplication::Terminate() {
  terminated_ = true;
  quit();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
    return false;
  }
}
