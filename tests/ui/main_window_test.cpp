#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

TEST(MainWindow, OpensWithTheProgramCaption) {
  App();
  TfrmMainZovUriv window;
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "Brennick for DCS World");
  EXPECT_EQ(window.objectName().toStdString(), "frmMainZovUriv");
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
