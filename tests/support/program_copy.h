#pragma once
// A test that runs again, alone, in another process: in a copy of the test program inside
// a scratch folder when it needs files of its own beside the program (the airbase tables
// in abData/ are found there; the build folder, which other tests and parallel runs share,
// is never written), or behind a launcher such as xvfb-run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "tests/support/corpus.h"
#include "tests/support/test_environment.h"

inline constexpr const char kProgramCopyVariable[] = "BRENNICK_TEST_PROGRAM_COPY";

// True inside the copy that RunCurrentTestInProgramCopy started.
inline bool InProgramCopy() {
  const char* value = std::getenv(kProgramCopyVariable);
  return value != nullptr && std::string(value) == "1";
}

// What a run of the current test in another process gave: its exit code (-1 when it
// could not be started, ended abnormally or was stopped at its time limit) and its output.
struct TTestRun {
  int code = -1;
  std::string output;
};

// Runs the current test alone in program (this test program or a copy of it), behind the
// words of launcher (none, or a program such as xvfb-run with its options), with the
// environment variables set as given (a null value unsets one), in a process group of
// its own that is killed at limit. Its output is kept in the file output.
inline TTestRun RunCurrentTestAlone(const std::string& program, std::vector<std::string> launcher,
                                    const std::vector<std::pair<const char*, const char*>>& variables,
                                    std::chrono::milliseconds limit, const std::string& output) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> args = std::move(launcher);
  args.push_back(program);
  args.push_back(std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name());
  TTestRun run;
  {
    TEnvironmentGuard environment;
    for (const auto& [name, value] : variables) environment.Set(name, value);
    run.code = corpus::RunProgram(std::move(args), "", limit, output);
  }
  std::ifstream in(output, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

// Places the test program in folder (a hard link where the file system allows one, a copy
// otherwise) and runs the current test there, within a time limit. The copy's output
// comes with the failure when the test does not pass there.
inline void RunCurrentTestInProgramCopy(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path program = ExeFileName();
  const fs::path copy = fs::path(folder) / program.filename();
  std::error_code error;
  fs::create_hard_link(program, copy, error);
  if (error) {
    error.clear();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing, error);
    ASSERT_FALSE(error) << "cannot copy " << program << " to " << copy << ": " << error.message();
  }
  const TTestRun run = RunCurrentTestAlone(copy.string(), {}, {{kProgramCopyVariable, "1"}}, std::chrono::minutes(2),
                                           (fs::path(folder) / "output.txt").string());
  EXPECT_EQ(run.code, 0) << "the test failed in the program copy " << copy << ":\n" << run.output;
  EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
}
