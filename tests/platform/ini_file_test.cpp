#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/support/temp_folder.h"

namespace {

class IniFile : public ::testing::Test {
protected:
  TScratchFolder folder{"brennick-ini"};
  std::string path = folder.PathOf("brennick.ini");
};

TEST_F(IniFile, MissingFileGivesDefaultsAndIsNotCreated) {
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("MAIN", "Top", 17), 17);
  EXPECT_TRUE(ini.ReadBool("MAIN", "ReduceSpam", true));
  EXPECT_FALSE(ini.ReadBool("MAIN", "ShowAll", false));
  EXPECT_EQ(ini.ReadString("PATH", "LastUsed", "/home/x/"), "/home/x/");
  EXPECT_FALSE(folder.Exists("brennick.ini"));
}

TEST_F(IniFile, ReadsIntegersBooleansAndTextsByThePrivateProfileRules) {
  folder.Write("brennick.ini",
               "[MAIN]\n"
               "Top=0x20\n"
               "Left=-15\n"
               "Height=\n"
               "Width=12a\n"
               "ReduceSpam=2\n"
               "ShowAirbase=yes\n"
               "ShowAll=yes\n"
               "  Spaced  =  0X1f  \n"
               "[PATH]\n"
               "LastUsed=\n"
               "Quoted=\"/a b/\"\n");
  const TIniFile ini(path);
  struct Case {
    const char* key;
    int def;
    int expected;
  };
  const Case integers[] = {
      {"Top", 5, 32}, {"Left", 5, -15}, {"Height", 5, 5}, {"Width", 5, 5}, {"Spaced", 5, 31}, {"Missing", 9, 9}};
  for (const auto& c : integers) EXPECT_EQ(ini.ReadInteger("MAIN", c.key, c.def), c.expected) << c.key;
  EXPECT_TRUE(ini.ReadBool("MAIN", "ReduceSpam", false));   // 2 is true
  EXPECT_TRUE(ini.ReadBool("MAIN", "ShowAirbase", true));   // "yes" gives the default
  EXPECT_FALSE(ini.ReadBool("MAIN", "ShowAll", false));     // "yes" gives the default
  EXPECT_EQ(ini.ReadString("PATH", "LastUsed", "D"), "");   // present but empty: not the default
  EXPECT_EQ(ini.ReadString("PATH", "Quoted", ""), "/a b/");
  // Names match without regard to case; a key of another section is not found.
  EXPECT_EQ(ini.ReadInteger("main", "TOP", 0), 32);
  EXPECT_EQ(ini.ReadString("MAIN", "LastUsed", "def"), "def");
}

TEST_F(IniFile, CrLfFileReadsTheSameAndAByteOrderMarkIsSkipped) {
  folder.Write("brennick.ini", "\xEF\xBB\xBF[DESCR]\r\nTop=7\r\nWordWrap=0\r\n");
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("DESCR", "Top", 0), 7);
  EXPECT_FALSE(ini.ReadBool("DESCR", "WordWrap", true));
}

TEST_F(IniFile, FirstWritesCreateSectionsInTheirOrderWithLfEnds) {
  TIniFile ini(path);
  ini.WriteInteger("DESCR", "Top", 10);
  ini.WriteBool("DESCR", "WordWrap", true);
  ini.WriteInteger("MAIN", "Top", -3);
  ini.WriteBool("MAIN", "ShowAll", false);
  ini.WriteString("PATH", "LastUsed", "/home/user/Missions/");
  EXPECT_EQ(folder.Read("brennick.ini"),
            "[DESCR]\nTop=10\nWordWrap=1\n[MAIN]\nTop=-3\nShowAll=0\n[PATH]\nLastUsed=/home/user/Missions/\n");
  EXPECT_EQ(ini.ReadString("PATH", "LastUsed", ""), "/home/user/Missions/");
}

TEST_F(IniFile, ValuesAreReplacedInPlaceAndNewKeysJoinTheirSection) {
  folder.Write("brennick.ini",
               "; kept\r\n"
               "[MAIN]\r\n"
               "Top=1\r\n"
               "Other=x\r\n"
               "\r\n"
               "[INSTR]\r\n"
               "Top=4");  // no line end after the last line
  TIniFile ini(path);
  ini.WriteInteger("main", "top", 99);
  ini.WriteInteger("MAIN", "Left", 5);
  ini.WriteInteger("INSTR", "Left", 6);
  EXPECT_EQ(folder.Read("brennick.ini"),
            "; kept\r\n"
            "[MAIN]\r\n"
            "top=99\r\n"
            "Other=x\r\n"
            "Left=5\n"
            "\r\n"
            "[INSTR]\r\n"
            "Top=4\n"
            "Left=6\n");
}

TEST_F(IniFile, AFileThatCannotBeWrittenRaisesAnErrorNamingIt) {
  // A folder in the file's place cannot be written, whoever runs the test.
  const std::string blocked = folder.PathOf("blocked.ini");
  std::filesystem::create_directories(blocked);
  TIniFile ini(blocked);
  EXPECT_EQ(ini.ReadInteger("MAIN", "Top", 3), 3);
  try {
    ini.WriteInteger("MAIN", "Top", 1);
    FAIL() << "no error";
  } catch (const EFileError& e) {
    EXPECT_EQ(std::string(e.what()), "In " + blocked + " kann nicht geschrieben werden");
  }
  TIniFile missingFolder(folder.PathOf("no-such-folder/brennick.ini"));
  EXPECT_THROW(missingFolder.WriteBool("MAIN", "ShowAll", true), EFileError);
}

TEST_F(IniFile, AWriteHoldingALineEndIsRefusedAndTheFileKeepsWhatItHeld) {
  const std::string before = "[PATH]\nLastUsed=/home/user/Missions/\n";
  struct Case {
    const char* what;
    std::string section, key, value;
  };
  const Case cases[] = {
      {"LF in the value", "PATH", "LastUsed", "/home/user/a\n[INSTR]\nTop=999\n/"},
      {"CR in the value", "PATH", "LastUsed", "/home/user/a\r[INSTR]\rTop=999\r/"},
      {"CR LF in the value", "PATH", "LastUsed", "/home/user/a\r\n[INSTR]\r\nTop=999/"},
      {"LF at the value's end", "PATH", "LastUsed", "/home/user/a/\n"},
      {"CR at the value's end", "PATH", "LastUsed", "/home/user/a/\r"},
      {"LF at the value's start", "PATH", "LastUsed", "\n[INSTR]"},
      {"LF in the key", "PATH", "LastUsed=/x/\n[INSTR]\nTop", "999"},
      {"CR in the key", "PATH", "Last\rUsed", "/x/"},
      {"LF in the section", "PATH]\nLastUsed=/x/\n[INSTR", "Top", "999"},
      {"CR in the section", "IN\rSTR", "Top", "999"},
  };
  for (const Case& c : cases) {
    folder.Write("brennick.ini", before);
    TIniFile ini(path);
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(folder.Read("brennick.ini"), before) << c.what;
    EXPECT_EQ(ini.ReadString("PATH", "LastUsed", "def"), "/home/user/Missions/") << c.what;
    EXPECT_EQ(ini.ReadInteger("INSTR", "Top", 7), 7) << c.what;
  }
  // Nor does a refused first write create the file.
  std::filesystem::remove(path);
  TIniFile ini(path);
  ini.WriteString("PATH", "LastUsed", "/a\n[INSTR]\nTop=999\n");
  EXPECT_FALSE(folder.Exists("brennick.ini"));
  // The next write of one line goes in as always.
  ini.WriteString("PATH", "LastUsed", "/a/");
  EXPECT_EQ(folder.Read("brennick.ini"), "[PATH]\nLastUsed=/a/\n");
}

}  // namespace
