#include "run/working_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "platform/errors.h"
#include "run/run_fixture.h"

namespace {

using namespace run_test;
namespace fs = std::filesystem;

TEST(WorkingFolder, LiesInsideTheLastUsedFolder) {
  EXPECT_EQ(WorkingFolderIn("/home/pilot/missions/"), "/home/pilot/missions/tmp-overview-7z/");
}

TEST(WorkingFolder, RemovesOnlyTheFolderOfThatName) {
  corpus::TTempDir top;
  const std::string other = top.Path() + "/missions";
  WriteFile(other + "/keep.miz", "keep");
  WriteFile(top.Path() + "/tmp-overview-7z/mission", "m");

  RemoveWorkingFolder(other + "/");
  RemoveWorkingFolder(other);
  EXPECT_TRUE(fs::exists(other + "/keep.miz"));

  RemoveWorkingFolder(top.Path() + "/tmp-overview-7z/");
  EXPECT_FALSE(fs::exists(top.Path() + "/tmp-overview-7z"));
  RemoveWorkingFolder(top.Path() + "/tmp-overview-7z/");  // gone already: nothing happens

  // A file of that name is no folder and stays.
  WriteFile(top.Path() + "/tmp-overview-7z", "file");
  RemoveWorkingFolder(top.Path() + "/tmp-overview-7z/");
  EXPECT_TRUE(fs::is_regular_file(top.Path() + "/tmp-overview-7z"));
}

TEST(WorkingFolder, LinkOfThatNameGoesAndItsTargetStays) {
  corpus::TTempDir top;
  WriteFile(top.Path() + "/target/keep.txt", "keep");
  fs::create_directory_symlink(top.Path() + "/target", top.Path() + "/tmp-overview-7z");
  RemoveWorkingFolder(top.Path() + "/tmp-overview-7z/");
  EXPECT_FALSE(fs::exists(fs::symlink_status(top.Path() + "/tmp-overview-7z")));
  EXPECT_TRUE(fs::exists(top.Path() + "/target/keep.txt"));
}

// The folder is made here, or taken only when what stands there is a real folder of this
// user; everything else raises and stays as it is.
TEST(WorkingFolder, IsMadeOrTakenOnlyWhenItIsAFolderOfThisUser) {
  corpus::TTempDir top;
  const std::string folder = top.Path() + "/tmp-overview-7z/";
  const std::string entry = top.Path() + "/tmp-overview-7z";
  WriteFile(top.Path() + "/mine/keep.txt", "keep");
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool taken;
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"folder of this user", [&] { WriteFile(entry + "/left.txt", "left"); }, true},
      {"link to a folder of this user", [&] { fs::create_directory_symlink(top.Path() + "/mine", entry); }, false},
      {"link that leads nowhere", [&] { fs::create_directory_symlink(top.Path() + "/nowhere", entry); }, false},
      {"file", [&] { WriteFile(entry, "file"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    const auto before = fs::symlink_status(entry).type();
    if (c.taken) {
      const TOpenFolder opened = MakeWorkingFolder(folder);
      EXPECT_TRUE(opened.IsOpen());
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(entry)));
    } else {
      EXPECT_THROW(MakeWorkingFolder(folder), EFileError);
      EXPECT_EQ(fs::symlink_status(entry).type(), before);
    }
    EXPECT_FALSE(fs::exists(top.Path() + "/nowhere"));
    EXPECT_EQ(ReadFile(top.Path() + "/mine/keep.txt"), "keep");
    EXPECT_EQ(std::distance(fs::directory_iterator(top.Path() + "/mine"), fs::directory_iterator()), 1);
    fs::remove_all(entry);
  }
  // Another user's folder: only root can give one away.
  if (geteuid() == 0) {
    fs::create_directory(entry);
    ASSERT_EQ(chown(entry.c_str(), 65534, 65534), 0);
    EXPECT_THROW(MakeWorkingFolder(folder), EFileError);
  }
}

TEST(WorkingFolder, MissingParentsAreMadeAndAFolderThatCannotBeMadeIsNoError) {
  corpus::TTempDir top;
  EXPECT_TRUE(MakeWorkingFolder(top.Path() + "/new/deeper/tmp-overview-7z/").IsOpen());
  EXPECT_TRUE(fs::is_directory(top.Path() + "/new/deeper/tmp-overview-7z"));
  // A file where a parent folder should be: nothing of that name, nothing raised.
  WriteFile(top.Path() + "/file", "x");
  EXPECT_FALSE(MakeWorkingFolder(top.Path() + "/file/tmp-overview-7z/").IsOpen());
  EXPECT_EQ(ReadFile(top.Path() + "/file"), "x");
}

}  // namespace
