#include "platform/string_list.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/errors.h"

namespace {

namespace fs = std::filesystem;

class StringListFiles : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("brennick-strlist-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out << bytes;
  }
  std::string ReadBytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

std::vector<std::string> LinesOf(const std::string& bytes) {
  TStringList list;
  list.SetText(bytes);
  return list.Lines();
}

TEST(StringList, SplitsAtEveryLineBreakKind) {
  struct Case {
    std::string bytes;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then a lone CR: two breaks
      {"a\r\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\r\n\r\n", {"a", ""}},
      {"  x = 1,\r\n", {"  x = 1,"}},
      {"a\rb\rc", {"a", "b", "c"}},  // carriage returns only
      {"a\rb\rc\nd", {"a", "b", "c", "d"}},  // lone returns before a line feed
      {"\r", {""}},
      {"\r\n", {""}},
      {"a\r\nb\rc\nd\r", {"a", "b", "c", "d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesOf(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}

TEST(StringList, ByteOrderMarkSelectsEncoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"utf8 bom dropped", "\xEF\xBB\xBFx\r\ny"s, {"x", "y"}},
      {"utf8 bom only", "\xEF\xBB\xBF"s, {}},
      {"no bom keeps bytes", "\xB0\xC3\xA9\n"s, {"\xB0\xC3\xA9"}},
      {"utf16le", "\xFF\xFE" "a\0\r\0\n\0b\0"s, {"a", "b"}},
      {"utf16le two-byte and three-byte", "\xFF\xFE\xE9\0\xAC\x20"s, {"\xC3\xA9\xE2\x82\xAC"}},
      {"utf16le surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, {"\xF0\x9F\x98\x80"}},
      {"utf16be", "\xFE\xFF\0a\0\r\0b\xD8\x3D\xDE\x00"s, {"a", "b\xF0\x9F\x98\x80"}},
      {"utf16 bom only", "\xFF\xFE"s, {}},
      {"lone high surrogate then letter", "\xFF\xFE\x3D\xD8" "a\0"s, {"\xEF\xBF\xBD" "a"}},
      {"lone high surrogate at end", "\xFF\xFE" "a\0\x3D\xD8"s, {"a\xEF\xBF\xBD"}},
      {"lone low surrogate", "\xFF\xFE\x00\xDE"s, {"\xEF\xBF\xBD"}},
      {"odd trailing byte", "\xFF\xFE" "a\0b"s, {"a\xEF\xBF\xBD"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesOf(c.bytes), c.expected) << c.name;
}

TEST(StringList, IndexOutsideListThrowsWithIndexInMessage) {
  TStringList list;
  list.Add("a");
  list.Add("b");
  EXPECT_EQ(list.Get(1), "b");
  EXPECT_EQ(list[0], "a");
  list.Put(0, "c");
  EXPECT_EQ(list[0], "c");
  for (const int index : {-1, 2, 1000}) {
    try {
      (void)list.Get(index);
      ADD_FAILURE() << "no exception for " << index;
    } catch (const EStringListError& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
    EXPECT_THROW(list.Put(index, "x"), EStringListError);
  }
  // One base class catches every platform failure.
  EXPECT_THROW((void)list[2], EPlatformError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW((void)list.Get(0), EStringListError);
}

TEST(StringList, ReplacedAndAddedLinesLeaveTheOthersAlone) {
  TStringList list;
  list.SetText("mission = \r\n{\n}");
  list.Put(1, std::string(100, 'x'));  // longer than the line it replaces
  for (int i = 0; i < 1000; ++i) list.Add("line " + std::to_string(i));
  list.Put(2, "");
  EXPECT_EQ(list[0], "mission = ");
  EXPECT_EQ(list[1], std::string(100, 'x'));
  EXPECT_EQ(list[2], "");
  EXPECT_EQ(list[1002], "line 999");
  EXPECT_EQ(list.Count(), 1003);
}

TEST(StringList, CopiesAndMovesKeepTheLinesAndGetTheirOwnVersion) {
  TStringList list;
  list.SetText("a\nb\n");
  const auto loaded = list.Version();
  TStringList copy = list;
  EXPECT_EQ(copy.Lines(), list.Lines());
  EXPECT_NE(copy.Version(), loaded);
  EXPECT_EQ(list.Version(), loaded);  // reading changes nothing
  TStringList moved = std::move(copy);
  EXPECT_EQ(moved.Lines(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(copy.Count(), 0);  // NOLINT: a moved-from list is empty
  copy = moved;
  EXPECT_EQ(copy.Lines(), moved.Lines());
  EXPECT_NE(copy.Version(), moved.Version());
  for (auto change : {+[](TStringList& l) { l.Add("c"); }, +[](TStringList& l) { l.Put(0, "z"); },
                      +[](TStringList& l) { l.Clear(); }, +[](TStringList& l) { l.SetText("q"); }}) {
    const auto before = list.Version();
    change(list);
    EXPECT_NE(list.Version(), before);
  }
}

TEST_F(StringListFiles, LoadReadsFileWithSameRulesAsText) {
  WriteBytes("m.txt", "\xEF\xBB\xBFmission = \r\n{\r\n}\r\n");
  TStringList list;
  list.LoadFromFile(PathOf("m.txt"));
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"mission = ", "{", "}"}));
  WriteBytes("empty.txt", "");
  list.LoadFromFile(PathOf("empty.txt"));
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(StringListFiles, LoadReadsAFileWithoutAKnownSize) {
  // A named pipe reports no size: the reader takes what comes until its end.
  const std::string fifo = PathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  std::thread writer([&] {
    std::ofstream out(fifo, std::ios::binary);
    out << bytes;
  });
  TStringList list;
  list.LoadFromFile(fifo);
  writer.join();
  ASSERT_EQ(list.Count(), 20000);
  EXPECT_EQ(list[19999], "line 19999");
}

TEST_F(StringListFiles, LoadOfMissingFileThrowsAndEmptiesList) {
  TStringList list;
  list.Add("old");
  EXPECT_THROW(list.LoadFromFile(PathOf("missing.txt")), EFileError);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW(list.LoadFromFile(dir_.string()), EFileError);  // a folder is no text file
}

TEST_F(StringListFiles, LoadsLargeFileCompletely) {
  std::string bytes;
  const int lines = 200000;
  for (int i = 0; i < lines; ++i) bytes += "        [\"unitId\"] = " + std::to_string(i) + ",\n";
  WriteBytes("big.txt", bytes);
  TStringList list;
  list.LoadFromFile(PathOf("big.txt"));
  ASSERT_EQ(list.Count(), lines);
  EXPECT_EQ(list[0], "        [\"unitId\"] = 0,");
  EXPECT_EQ(list[lines - 1], "        [\"unitId\"] = 199999,");
}

TEST_F(StringListFiles, SaveWritesCrLfAfterEveryLineAndReplacesFile) {
  WriteBytes("out.txt", std::string(1000, 'z'));
  TStringList list;
  list.Add("a");
  list.Add("");
  list.Add("\xC3\xA9\xB0");
  list.SaveToFile(PathOf("out.txt"));
  EXPECT_EQ(ReadBytes("out.txt"), "a\r\n\r\n\xC3\xA9\xB0\r\n");

  TStringList back;
  back.LoadFromFile(PathOf("out.txt"));
  EXPECT_EQ(back.Lines(), list.Lines());

  TStringList empty;
  empty.SaveToFile(PathOf("out.txt"));
  EXPECT_EQ(ReadBytes("out.txt"), "");
}

TEST_F(StringListFiles, SaveToUnwritablePathThrows) {
  TStringList list;
  list.Add("a");
  EXPECT_THROW(list.SaveToFile(PathOf("no-such-folder/out.txt")), EFileError);
  EXPECT_THROW(list.SaveToFile(dir_.string()), EFileError);
}

// The test program keeps the C locale, so the system's reasons are its English texts.
// None of these paths can be created by anyone, root included.
TEST_F(StringListFiles, AFileThatCannotBeCreatedNamesItWithTheSystemsReason) {
  WriteBytes("plain.txt", "x");
  fs::create_directories(PathOf("folder.txt"));
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {PathOf("no-such-folder/out.txt"), "No such file or directory"},
      {PathOf("folder.txt"), "Is a directory"},
      {PathOf("plain.txt/out.txt"), "Not a directory"},
  };
  TStringList list;
  list.Add("a");
  for (const Case& c : cases) {
    try {
      list.SaveToFile(c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const EFileError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + c.path + "\". " + c.reason);
    }
  }
  EXPECT_EQ(ReadBytes("plain.txt"), "x");
}

// A file that opens but takes no bytes (a full disk): the reason shows when the bytes
// leave the buffer, at the write for a long text and only at the close for a short one.
TEST_F(StringListFiles, AFileThatCannotBeWrittenNamesItWithTheSystemsReason) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", PathOf("full.log"));
  for (const int lines : {1, 100000}) {
    TStringList list;
    for (int i = 0; i < lines; ++i) list.Add("line " + std::to_string(i));
    for (const std::string& path : {std::string("/dev/full"), PathOf("full.log")}) {
      try {
        list.SaveToFile(path);
        ADD_FAILURE() << "no error for " << lines << " lines to " << path;
      } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write file \"" + path + "\". No space left on device") << lines;
      }
    }
  }
}

}  // namespace
