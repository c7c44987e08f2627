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

TEST_F(FilesTest, CreateDirMakesOneFolderOnly) {
  EXPECT_TRUE(CreateDir(Path("one")));
  EXPECT_TRUE(fs::is_directory(Path("one")));
  EXPECT_FALSE(CreateDir(Path("one")));  // there already
  EXPECT_FALSE(CreateDir(Path("a/b")));  // no parent
  EXPECT_FALSE(fs::exists(Path("a")));
}

TEST_F(FilesTest, EntryExistsSeesLinksAsThemselves) {
  Write(Path("file"), "x");
  fs::create_directory(Path("folder"));
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  EXPECT_TRUE(EntryExists(Path("file")));
  EXPECT_TRUE(EntryExists(Path("folder/")));
  EXPECT_TRUE(EntryExists(Path("dangling")));
  EXPECT_TRUE(EntryExists(Path("dangling/")));
  EXPECT_FALSE(EntryExists(Path("nowhere")));
}

TEST_F(FilesTest, OpenOwnFolderTakesOnlyARealFolderOfThisUser) {
  fs::create_directory(Path("own"));
  chmod(Path("own").c_str(), 0);  // holding it open needs no permission
  Write(Path("file"), "x");
  fs::create_directory_symlink(Path("own"), Path("link"));
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  struct Case {
    const char* name;
    bool opens;
  };
  const Case cases[] = {{"own", true},       {"own/", true},       {"link", false}, {"link/", false},
                        {"dangling", false}, {"dangling/", false}, {"file", false}, {"missing", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OpenOwnFolder(Path(c.name)).IsOpen(), c.opens);
  }
  chmod(Path("own").c_str(), 0755);
  // Another user's folder is refused; only root can give one away to try it.
  if (geteuid() == 0) {
    fs::create_directory(Path("theirs"));
    ASSERT_EQ(chown(Path("theirs").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(OpenOwnFolder(Path("theirs")).IsOpen());
  }
}

// Once open, the folder is the one the copy and the change of directory reach, whatever
// takes its name meanwhile.
TEST_F(FilesTest, AnOpenFolderStaysTheFolderWhenALinkTakesItsName) {
  Write(Path("source"), "new");
  fs::create_directory(Path("work"));
  TOpenFolder work = OpenOwnFolder(Path("work"));
  ASSERT_TRUE(work.IsOpen());
  fs::rename(Path("work"), Path("moved"));
  fs::create_directory(Path("elsewhere"));
  fs::create_directory_symlink(Path("elsewhere"), Path("work"));

  CopyFileNoOverwrite(Path("source"), work, "copy");
  SetCurrentDir(work);
  EXPECT_EQ(GetCurrentDir(), Path("moved"));
  EXPECT_EQ(Read(Path("moved/copy")), "new");
  EXPECT_TRUE(fs::is_empty(Path("elsewhere")));

  TOpenFolder moved = std::move(work);
  EXPECT_FALSE(work.IsOpen());
  EXPECT_TRUE(moved.IsOpen());
}

TEST_F(FilesTest, CopyNeverOverwritesNorFollowsALink) {
  Write(Path("source"), "new");
  fs::create_directory(Path("into"));
  const TOpenFolder into = OpenOwnFolder(Path("into"));
  ASSERT_TRUE(into.IsOpen());
  chmod(Path("source").c_str(), 0640);
  CopyFileNoOverwrite(Path("source"), into, "copy");
  EXPECT_EQ(Read(Path("into/copy")), "new");
  EXPECT_EQ(fs::status(Path("into/copy")).permissions() & fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write);

  Write(Path("into/existing"), "old");
  EXPECT_THROW(CopyFileNoOverwrite(Path("source"), into, "existing"), EFileError);
  EXPECT_EQ(Read(Path("into/existing")), "old");
  Write(Path("target"), "kept");
  fs::create_symlink(Path("target"), Path("into/link"));
  fs::create_symlink(Path("nowhere"), Path("into/dangling"));
  EXPECT_THROW(CopyFileNoOverwrite(Path("source"), into, "link"), EFileError);
  EXPECT_THROW(CopyFileNoOverwrite(Path("source"), into, "dangling"), EFileError);
  EXPECT_EQ(Read(Path("target")), "kept");
  EXPECT_FALSE(fs::exists(Path("nowhere")));

  EXPECT_THROW(CopyFileNoOverwrite(Path("missing"), into, "other"), EFileError);
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  EXPECT_THROW(CopyFileNoOverwrite(Path("fifo"), into, "other"), EFileError);
  EXPECT_THROW(CopyFileNoOverwrite(Path("into"), into, "other"), EFileError);
  EXPECT_FALSE(fs::exists(Path("into/other")));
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
