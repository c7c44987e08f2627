// The tests' own way of running a program (tests/support/corpus.h): exit codes, and a
// program past its time limit stopped with everything it started, never waited for.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "support/corpus.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RunQuietly, GivesTheExitCodeOrMinusOne) {
  corpus::TTempDir folder;
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  const Case cases[] = {
      {{"sh", "-c", "exit 0"}, 0},
      {{"sh", "-c", "exit 3"}, 3},
      {{"sh", "-c", "kill -9 $$"}, -1},  // ended by a signal
      {{folder.Path() + "/no-such-program"}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(corpus::RunQuietly(c.args, folder.Path()), c.code) << c.args.back();
  // In the folder given.
  EXPECT_EQ(corpus::RunQuietly({"sh", "-c", "pwd > here"}, folder.Path()), 0);
  EXPECT_EQ(ReadText(folder.Path() + "/here"), folder.Path() + "\n");
}

TEST(RunQuietly, AProgramPastItsLimitIsStoppedWithEverythingItStarted) {
  corpus::TTempDir folder;
  // The shell starts a child that would outlive it, notes the child's id, and waits.
  EXPECT_EQ(corpus::RunQuietly({"sh", "-c", "sleep 600 & echo $! > child.pid; wait"}, folder.Path(),
                               std::chrono::seconds(1)),
            -1);
  // On a loaded machine the limit may come before the shell wrote the id; then there was
  // no child to stop.
  const std::string child = ReadText(folder.Path() + "/child.pid");
  if (child.empty()) return;
  const std::string statFile = "/proc/" + child.substr(0, child.find('\n')) + "/stat";
  std::string stat = ReadText(statFile);
  // Killed with its group: gone, or a zombie for the moment until init reaps it.
  for (int i = 0; i < 500 && !stat.empty() && stat.find(") Z") == std::string::npos; ++i) {
    usleep(10000);
    stat = ReadText(statFile);
  }
  EXPECT_TRUE(stat.empty() || stat.find(") Z") != std::string::npos) << stat;
}

}  // namespace
