#pragma once
// A test that needs files of its own beside the program (the airbase tables in abData/ are
// found there) runs again in a copy of the test program inside a scratch folder: the
// build folder, which other tests and parallel runs share, is never written.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/paths.h"
#include "tests/support/corpus.h"
#include "tests/support/test_environment.h"

inline constexpr const char kProgramCopyVariable[] = "BRENNICK_TEST_PROGRAM_COPY";

// True inside the copy that RunCurrentTestInProgramCopy started.
inline bool InProgramCopy() {
  const char* value = std::getenv(kProgramCopyVariable);
  return value != nullptr && std::string(value) == "1";
}

// Places the test program in folder (a hard link where the file system allows one, a copy
// otherwise) and runs the current test there, within a time limit. The copy's output
// comes with the failure when the test does not pass there.
inline void RunCurrentTestInProgramCopy(const std::string& folder) {
  namespace fs = std::filesystem;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  ASSERT_NE(info, nullptr);
  const fs::path program = ExeFileName();
  const fs::path copy = fs::path(folder) / program.filename();
  std::error_code error;
  fs::create_hard_link(program, copy, error);
  if (error) {
    error.clear();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing, error);
    ASSERT_FALSE(error) << "cannot copy " << program << " to " << copy << ": " << error.message();
  }
  TEnvironmentGuard environment;
  environment.Set(kProgramCopyVariable, "1");
  const std::string output = (fs::path(folder) / "output.txt").string();
  const int code = corpus::RunProgram(
      {copy.string(), std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name()}, "",
      std::chrono::minutes(2), output);
  std::ifstream in(output, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(code, 0) << "the test failed in the program copy " << copy << ":\n" << text.str();
  EXPECT_NE(text.str().find("[  PASSED  ] 1 test."), std::string::npos) << text.str();
}
