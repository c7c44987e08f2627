#pragma once
// Running the 7-Zip program: from an argument vector, never through a shell, with a
// bounded wait.
#include <chrono>
#include <string>
#include <vector>

enum class TSevenZipEnd {
  NotStarted,  // the program could not be started
  Exited,      // it ended; exitCode holds its code (128 + signal when a signal ended it)
  TimedOut,    // it was still running at the limit and has been killed and reaped
  NoExitCode,  // its end could not be waited for
};

struct TSevenZipRun {
  TSevenZipEnd end = TSevenZipEnd::NotStarted;
  int exitCode = 0;
};

// Starts program (a path, not searched for) with arguments in the current directory,
// standard input, output and error on /dev/null and no other inherited descriptor, in a
// process group of its own; waits at most limit for it to end.
TSevenZipRun RunSevenZip(const std::string& program, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds limit);
