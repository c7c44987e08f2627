#include "ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace {

TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

}  // namespace

void ShowMessageBox(QWidget* parent, const std::string& text, TMessageKind kind) {
  if (Hook()) {
    Hook()(kind, text);
    return;
  }
  QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QApplication::applicationName(), QString::fromUtf8(text), QMessageBox::Ok, parent);
  box.exec();
}

TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook) {
  TMessageBoxHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void ShowCurrentException(QWidget* parent) {
  std::string message;
  try {
    throw;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    // Any other object stands for an error with an empty message.
  }
  try {
    ShowMessageBox(parent, message, TMessageKind::Error);
  } catch (...) {
    // Showing the error must not raise a second one.
  }
}

bool RunGuarded(const std::function<void()>& action, QWidget* parent) {
  try {
    action();
    return true;
  } catch (...) {
    ShowCurrentException(parent);
    return false;
  }
}
