#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "platform/errors.h"
#include "tests/support/corpus.h"

namespace {

namespace fs = std::filesystem;

void Write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FilesTest : public ::testing::Test {
protected:
  ~FilesTest() override {
    if (chdir(saved.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved;
  }
  std::string Path(const std::string& name) const { return dir.Path() + "/" + name; }

  const std::string saved = GetCurrentDir();
  corpus::TTempDir dir;
};

TEST_F(FilesTest, CurrentDirectoryIsReadAndSet) {
  SetCurrentDir(dir.Path() + "/");
  EXPECT_EQ(GetCurrentDir(), dir.Path());
  EXPECT_THROW(SetCurrentDir(Path("missing")), EFileError);
  EXPECT_EQ(GetCurrentDir(), dir.Path());
  // A current directory that was removed cannot be named.
  fs::create_directory(Path("gone"));
  SetCurrentDir(Path("gone"));
  fs::remove(Path("gone"));
  EXPECT_EQ(GetCurrentDir(), "");
}

TEST_F(FilesTest, ForceDirectoriesMakesMissingParents) {
  EXPECT_TRUE(ForceDirectories(Path("a/b/c/")));
  EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
  EXPECT_TRUE(ForceDirectories(Path("a/b/c")));  // already there
  Write(Path("file"), "x");
  EXPECT_FALSE(ForceDirectories(Path("file/sub")));
  EXPECT_FALSE(ForceDirectories(Path("file")));
  EXPECT_THROW(ForceDirectories(""), EFileError);
}

TEST_F(FilesTest, CopyNeverOverwrites) {
  Write(Path("source"), "new");
  CopyFileNoOverwrite(Path("source"), Path("copy"));
  EXPECT_EQ(Read(Path("copy")), "new");
  Write(Path("existing"), "old");
  EXPECT_THROW(CopyFileNoOverwrite(Path("source"), Path("existing")), EFileError);
  EXPECT_EQ(Read(Path("existing")), "old");
  EXPECT_THROW(CopyFileNoOverwrite(Path("missing"), Path("other")), EFileError);
  EXPECT_FALSE(fs::exists(Path("other")));
}

TEST_F(FilesTest, OpenForReadingGivesAHandleOrMinusOne) {
  Write(Path("file"), "x");
  const int handle = FileOpenRead(Path("file"));
  EXPECT_GE(handle, 0);
  FileClose(handle);
  EXPECT_EQ(FileOpenRead(Path("missing")), -1);
  // A FIFO without a writer does not block the opening.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  const int fifo = FileOpenRead(Path("fifo"));
  EXPECT_GE(fifo, 0);
  FileClose(fifo);
  FileClose(-1);
}

TEST_F(FilesTest, DeleteTreeRemovesEverythingInsideButFollowsNoLink) {
  Write(Path("outside/keep.txt"), "keep");
  Write(Path("tree/a/b/file"), "x");
  Write(Path("tree/read-only-file"), "x");
  chmod(Path("tree/read-only-file").c_str(), 0444);
  Write(Path("tree/locked/inner"), "x");
  chmod(Path("tree/locked").c_str(), 0);  // neither readable nor searchable
  Write(Path("tree/read-only/inner"), "x");
  chmod(Path("tree/read-only").c_str(), 0555);
  fs::create_directory_symlink(Path("outside"), Path("tree/a/link"));
  fs::create_symlink(Path("outside/keep.txt"), Path("tree/file-link"));
  fs::create_symlink(Path("nowhere"), Path("tree/dangling"));

  DeleteTree(Path("tree/"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Path("tree"))));
  EXPECT_EQ(Read(Path("outside/keep.txt")), "keep");
}

TEST_F(FilesTest, DeleteTreeRemovesALinkAsALink) {
  Write(Path("outside/keep.txt"), "keep");
  fs::create_directory_symlink(Path("outside"), Path("link"));
  EXPECT_TRUE(SymbolicLinkExists(Path("link")));
  EXPECT_FALSE(SymbolicLinkExists(Path("outside")));
  DeleteTree(Path("link/"));  // the trailing "/" does not lead into the target
  EXPECT_FALSE(SymbolicLinkExists(Path("link")));
  EXPECT_EQ(Read(Path("outside/keep.txt")), "keep");
  DeleteTree(Path("missing"));  // nothing there, nothing raised
  DeleteTree("");
}

}  // namespace
