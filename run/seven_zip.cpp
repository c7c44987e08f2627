// The 7-Zip locator and the start of 7-Zip.
#include "run/seven_zip.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>

#include "model/line_scanner.h"
#include "platform/paths.h"
#include "run/process_archive.h"

extern char** environ;

namespace {

const char* const kSevenZipKey = "SOFTWARE\\7-Zip";

// The program's file name inside the installation folder: "7z", or "7zz" where the folder
// holds only the stand-alone build.
std::string SevenZipProgramName(const std::string& folder) {
  if (!FileExists(folder + "7z") && FileExists(folder + "7zz")) return "7zz";
  return "7z";
}

void SleepMilliseconds(long milliseconds) {
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

// A descriptor that becomes readable when pid ends (Linux 5.3 and later), or -1.
int OpenProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// Reaps pid if it has ended: 1 when it has, 0 while it runs, -1 when it cannot be waited for.
int Reap(pid_t pid, int& status) {
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return 1;
    if (done == 0) return 0;
    if (errno != EINTR) return -1;
  }
}

// Waits for pid without blocking past deadline. True with status filled once it ended.
// The wait sleeps on the process's own descriptor, so the run goes on the moment 7-Zip
// ends; where the kernel has none, it looks again after growing pauses.
bool WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status, bool& failed) {
  const int descriptor = OpenProcessDescriptor(pid);
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) close(fd);
    }
  } closer{descriptor};
  long pauseMs = 1;
  for (;;) {
    const int reaped = Reap(pid, status);
    if (reaped == 1) return true;
    if (reaped < 0) {
      failed = true;
      return false;
    }
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    if (descriptor >= 0) {
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
      pollfd ended{descriptor, POLLIN, 0};
      poll(&ended, 1, static_cast<int>(std::min<decltype(ms)>(ms, INT_MAX)));
    } else {
      SleepMilliseconds(pauseMs);
      if (pauseMs < 20) pauseMs *= 2;
    }
  }
}

}  // namespace

void Find7Zip(TAnalysisState& st, const IRegistry& registry) {
  std::string result;
  Log(st, "Searching a 7-Zip installation ...");
  if (!registry.KeyExists(kSevenZipKey)) {
    Log(st, std::string("Error: HKLM\\") + kSevenZipKey + " not found :(");
  } else if (const std::optional<std::string> folder = registry.ReadString(kSevenZipKey, "Path"); !folder) {
    Log(st, ":( OpenKeyReadOnly failure :(");
  } else {
    // The folder is used as the registry gives it: without its closing "/" the program
    // path names a file beside the folder, and the start of 7-Zip fails later.
    result = "\"" + *folder + SevenZipProgramName(*folder) + "\"";
    Log(st, "Found 7-Zip exe: '" + result + "' :)");
    Log(st, "Now you can drag'n'drop a .miz archive here >>");
  }
  Log(st, "");
  st.SevenZipExe = result;
}

TSevenZipRun RunSevenZip(const std::string& program, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds limit) {
  TSevenZipRun run;
  std::vector<std::string> args{program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  // A group of its own, so that a time-out stops whatever 7-Zip has started as well.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;

  int status = 0;
  bool failed = false;
  if (WaitUntil(pid, std::chrono::steady_clock::now() + limit, status, failed)) {
    run.end = TSevenZipEnd::Exited;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else if (failed) {
    run.end = TSevenZipEnd::NoExitCode;
  } else {
    kill(-pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.end = TSevenZipEnd::TimedOut;
  }
  return run;
}
