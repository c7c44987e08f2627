#pragma once
// The one QApplication of a window-test executable, made on first use and kept to the end. Every window
// test file takes it from here: Qt allows one application object per process.
#include <QApplication>

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own input devices must not outlive it at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
