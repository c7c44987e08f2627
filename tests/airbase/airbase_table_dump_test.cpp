/*
 * Checks DumpAirbaseTable, which in trace mode loads "abData/Nevada.csv" under the given folder
 * into the catalogue's airbase table and logs the file's path, the loader's own lines, nine "k ="
 * lines, the theatre name, the entry count and each entry. Without trace mode it neither logs nor
 * loads. With logging off it still loads.
 */
#include "airbase/airbase_table_dump.h"

#include <gtest/gtest.h>

#include "tests/airbase/temp_files.h"

namespace {

using Strings = std::vector<std::string>;

class AirbaseTableDump : public AirbaseFixture {
protected:
  // Trace mode is on by default, since DumpAirbaseTable does nothing without it.
  AirbaseTableDump() { st.TraceEnabled = true; }
  std::string Folder() const { return folder.PathOf("") ; }
  std::string DataFile() const { return folder.PathOf("abData/Nevada.csv"); }
  void WriteData(const std::string& bytes) {
    std::filesystem::create_directories(folder.PathOf("abData"));
    folder.Write("abData/Nevada.csv", bytes);
  }
  // Nine lines "k = " followed by 1 to 9 in a 5-wide field, 9 characters each, as the size check
  // further down confirms.
  static Strings KLines() {
    Strings k;
    for (int i = 1; i <= 9; ++i) k.push_back("k =     " + std::to_string(i));
    return k;
  }
};

TEST_F(AirbaseTableDump, WithoutTraceModeNothingHappens) {
  st.TraceEnabled = false;
  WriteData("h\nh\n1;12;Alpha\n");
  DumpAirbaseTable(st, cat, Folder());
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(cat.GetAirbaseTable().Count(), 0);
}

TEST_F(AirbaseTableDump, AMissingFileIsReported) {
  DumpAirbaseTable(st, cat, Folder());
  EXPECT_EQ(host.log, (Strings{"The airbase data file:", "'" + DataFile() + "'", "",
                               "No airbase data file found :(", ""}));
}

// The dump logs the same lines a second time, so the entries are not piling up across loads.
TEST_F(AirbaseTableDump, ListsTheTableAfterTheLoadersOwnLines) {
  WriteData("h1\nh2\n1;12;Alpha\n2;16;Bravo\n");
  DumpAirbaseTable(st, cat, Folder());
  Strings expected{"The airbase data file:", "'" + DataFile() + "'", "",
                   "    n |   ID | Name", std::string(28, '-'), "    1 |   12 | Alpha", "    2 |   16 | Bravo", ""};
  for (const auto& k : KLines()) expected.push_back(k);
  for (const char* line : {"", "TheatreName  = Nevada", "NrOfAirBases = 2", "abTable (ID / Name) = 12 / Alpha",
                           "abTable (ID / Name) = 16 / Bravo", ""}) {
    expected.push_back(line);
  }
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(KLines()[0].size(), 9u);

  // The same file again lists the entries once: the table is emptied before each load.
  host.log.clear();
  DumpAirbaseTable(st, cat, Folder());
  EXPECT_EQ(host.log, expected);
}

// With no data lines the theatre name stays at its starting value.
TEST_F(AirbaseTableDump, AHeaderOnlyFileKeepsTheStartTheatreName) {
  WriteData("h1\nh2\n");
  DumpAirbaseTable(st, cat, Folder());
  Strings expected{"The airbase data file:", "'" + DataFile() + "'", ""};
  for (const auto& k : KLines()) expected.push_back(k);
  for (const char* line : {"", "TheatreName  = Theatre??", "NrOfAirBases = 0", ""}) expected.push_back(line);
  EXPECT_EQ(host.log, expected);
}

// The unreadable line ends the load, so the entry after it is never read; only Alpha is listed,
// just before the closing empty line.
TEST_F(AirbaseTableDump, ABadLineEndsTheLoadAndTheDumpListsWhatWasRead) {
  WriteData("h1\nh2\n1;12;Alpha\nx;y;Bad\n3;20;Late\n");
  DumpAirbaseTable(st, cat, Folder());
  const auto& log = host.log;
  EXPECT_NE(std::find(log.begin(), log.end(), "Auw auw auw :("), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "NrOfAirBases = 1"), log.end());
  EXPECT_EQ(log[log.size() - 2], "abTable (ID / Name) = 12 / Alpha");
}

TEST_F(AirbaseTableDump, LogsOnlyWhileLoggingIsOn) {
  WriteData("h1\nh2\n1;12;Alpha\n");
  st.LogEnabled = false;
  DumpAirbaseTable(st, cat, Folder());
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(cat.GetAirbaseTable().Count(), 1);
}

}  // namespace
