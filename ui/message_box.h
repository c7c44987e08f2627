#pragma once
// Every message box of the program goes through ShowMessageBox, so that one place decides
// how they look and tests can answer them without a modal loop.
#include <functional>
#include <string>

class QWidget;

enum class TMessageKind {
  Information,  // ShowMessage: a plain note with an OK button
  Error         // the application's exception display
};

// Called in place of the modal box while set.
using TMessageBoxHook = std::function<void(TMessageKind kind, const std::string& text)>;

// A modal box with an OK button (or the hook's answer). parent may be null.
void ShowMessageBox(QWidget* parent, const std::string& text, TMessageKind kind = TMessageKind::Information);
// Installs a hook (an empty one restores the real boxes) and returns the one it replaces.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);

// The application's exception display: the message of the exception in flight (call it
// inside a catch block only); anything that is not a std::exception shows an empty text.
void ShowCurrentException(QWidget* parent = nullptr);
// Runs action and shows whatever it throws; true when it ran to its end. No exception
// ever leaves it, so handlers wrapped in it never let one cross the Qt event loop.
bool RunGuarded(const std::function<void()>& action, QWidget* parent = nullptr);
