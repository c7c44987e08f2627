#include "platform/paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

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
  // Found here on their own: the effective user's entry in the password database, and the
  // node name that uname reports.
  const passwd* entry = getpwuid(geteuid());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(UserName(), entry->pw_name);
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  EXPECT_EQ(ComputerName(), names.nodename);
  EXPECT_FALSE(UserName().empty());
  EXPECT_FALSE(ComputerName().empty());
}

}  // namespace
