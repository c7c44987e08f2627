// The application object of the window tests.
#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

std::unique_ptr<TApplication> application;

class TApplicationEnvironment : public ::testing::Environment {
public:
  void TearDown() override { application.reset(); }
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

TApplication& App() {
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  if (!application) application = std::make_unique<TApplication>(argc, argv);
  return *application;
}

}  // namespace ui_test
