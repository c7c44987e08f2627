#include "run/working_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
