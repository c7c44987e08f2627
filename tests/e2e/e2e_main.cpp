// The end-to-end tests run inside the program's own application object, made before the
// first test and gone before the process ends, like the program's.
#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
