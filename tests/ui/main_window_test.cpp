#include "ui/main_window.h"

#include <gtest/gtest.h>

#include "tests/support/qt_application.h"

namespace {

TEST(MainWindow, OpensWithTheProgramCaption) {
  TestApplication();
  TfrmMainZovUriv window;
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "Brennick for DCS World");
  EXPECT_EQ(window.objectName().toStdString(), "frmMainZovUriv");
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
