#include "platform/paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

namespace fs = std::filesystem;

TEST(Paths, SplitsAtSlashOnly) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* ext;
    const char* changed;  // ChangeFileExt(path, ".txt")
  };
  const Case cases[] = {
      {"/a/b/c.miz", "/a/b/", "c.miz", ".miz", "/a/b/c.txt"},
      {"c.miz", "", "c.miz", ".miz", "c.txt"},
      {"/a.b/c", "/a.b/", "c", "", "/a.b/c.txt"},
      {"/a/b/", "/a/b/", "", "", "/a/b/.txt"},
      {"archive.tar.gz", "", "archive.tar.gz", ".gz", "archive.tar.txt"},
      {"/a/.hidden", "/a/", ".hidden", ".hidden", "/a/.txt"},
      {"name.", "", "name.", ".", "name.txt"},
      {"C:\\dir\\x.miz", "", "C:\\dir\\x.miz", ".miz", "C:\\dir\\x.txt"},
      {"/", "/", "", "", "/.txt"},
      {"", "", "", "", ".txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(ChangeFileExt(c.path, ".txt"), c.changed) << c.path;
  }
  EXPECT_EQ(ChangeFileExt("/a/b.miz", ""), "/a/b");
}

TEST(Paths, ClosingSlashesGoButTheRootStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b/", "/a/b"}, {"/a/b//", "/a/b"}, {"/a/b", "/a/b"}, {"b/", "b"}, {"/", "/"}, {"//", "/"}, {"", ""}};
  for (const auto& [path, trimmed] : cases) EXPECT_EQ(ExcludeTrailingPathDelimiter(path), trimmed) << path;
}

TEST(Paths, ExecutableNameAndFolder) {
  const std::string exe = ExeFileName();
  EXPECT_EQ(ExtractFileName(exe), "test_platform");
  EXPECT_TRUE(FileExists(exe));
  const std::string folder = ExeFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(DirectoryExists(folder));
  EXPECT_EQ(folder + ExtractFileName(exe), exe);
}

TEST(Paths, FileAndDirectoryExistence) {
  const fs::path dir = fs::temp_directory_path() / ("brennick-paths-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string file = (dir / "f.txt").string();
  std::ofstream(file) << "x";
  const std::string link = (dir / "link").string();
  fs::create_symlink(file, link);
  struct Case {
    std::string path;
    bool file;
    bool directory;
  };
  const Case cases[] = {
      {file, true, false},
      {link, true, false},  // links are followed
      {dir.string(), false, true},
      {dir.string() + "/", false, true},
      {(dir / "missing").string(), false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(DirectoryExists(c.path), c.directory) << c.path;
  }
  fs::remove_all(dir);
}

TEST(Paths, UserAndComputerNamesAreTheSystems) {
  // Found here on their own: the effective user's entry in the password database (a user
  // id without one, as in a container started with --user, goes by $USER), and the node
  // name that uname reports.
  if (const passwd* entry = getpwuid(geteuid())) {
    EXPECT_EQ(UserName(), entry->pw_name);
    EXPECT_FALSE(UserName().empty());
  } else {
    const char* user = std::getenv("USER");
    EXPECT_EQ(UserName(), user != nullptr ? user : "");
  }
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  EXPECT_EQ(ComputerName(), names.nodename);
  EXPECT_FALSE(ComputerName().empty());
}

// Runs check in a child process under a user id that has no password entry; the child's
// exit code is check's result (0 when it holds). Needs root to change the user id.
int RunAsUserWithoutEntry(const std::function<int()>& check) {
  uid_t uid = 12345;
  while (getpwuid(uid) != nullptr) ++uid;
  const pid_t pid = fork();
  if (pid == 0) {
    if (setresgid(uid, uid, uid) != 0 || setresuid(uid, uid, uid) != 0) _exit(100);
    _exit(check());
  }
  if (pid < 0) return -1;
  // The child does a few system calls; a minute is far beyond it, and then it is ended.
  int status = 0;
  for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; waited += 10) {
    if (waited >= 60000) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(10000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Paths, AUserIdWithoutAPasswordEntryGoesByTheUserVariable) {
  if (geteuid() != 0) GTEST_SKIP() << "changing the user id needs root";
  EXPECT_EQ(RunAsUserWithoutEntry([] {
              setenv("USER", "visitor", 1);
              if (UserName() != "visitor") return 1;
              unsetenv("USER");
              if (!UserName().empty()) return 2;
              return ComputerName().empty() ? 3 : 0;
            }),
            0)
      << "1: $USER not taken, 2: a name without $USER, 3: no computer name, 100: no user id change";
}

}  // namespace
