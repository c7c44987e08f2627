/*
 * Checks how the catalogue reads an airfield-names file of "n;ID;Name" lines into a map from ID to
 * name, keeps every raw line, answers GetAirbaseName and logs the map. Lines after the first two
 * are data lines. A line that cannot be read is logged as "Entry with '<field 1>' is ignored!" and
 * skipped. An empty line ends the reading with "Auw auw auw :(". The first line with a given ID
 * wins. GetAirbaseName answers "--" unless the kept lines go past the two headers and the ID is in
 * the map.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "platform/errors.h"
#include "tests/airbase/temp_files.h"

namespace {

const std::string kHeader = "Airfields of Testland\r\nn;ID;Name\r\n";

using Names = std::map<int, std::string>;
using Lines = std::vector<std::string>;

class AirbaseNames : public AirbaseFixture {};

// Notes on the cases: blanks before the ID are accepted, but a blank after it is not. "$10" and
// "0x11" read as 16 and 17. 2147483648 is beyond int and is rejected. A leading byte-order mark
// does not disturb the header count. A stored name may be empty.
TEST_F(AirbaseNames, ReadsEveryDataLineByItsOwnRules) {
  struct Case {
    const char* what;
    std::string file;
    Names names;
    Lines log;
  };
  const std::vector<Case> cases = {
      {"good lines", kHeader + "1;12;Anapa-Vityazevo\r\n2;13;Krasnodar-Center\r\n",
       {{12, "Anapa-Vityazevo"}, {13, "Krasnodar-Center"}}, {}},
      {"only the headers", kHeader, {}, {}},
      {"one header line", "Airfields\n", {}, {}},
      {"empty file", "", {}, {}},
      {"repeated column titles", kHeader + "n;ID;Name\r\n1;7;Alpha\r\n", {{7, "Alpha"}},
       {"Entry with 'n' is ignored!"}},
      {"repeated ID: the first wins silently", kHeader + "1;7;First\n2;7;Second\n", {{7, "First"}}, {}},
      {"two columns", kHeader + "1;7\n2;8;Bravo\n", {{8, "Bravo"}}, {"Entry with '1' is ignored!"}},
      {"trailing blank after the ID", kHeader + "3;9 ;Charlie\n", {}, {"Entry with '3' is ignored!"}},
      {"column 1 not a number", kHeader + " x;3;Delta\n4;4;Echo\n", {{4, "Echo"}},
       {"Entry with ' x' is ignored!"}},
      {"ID out of range", kHeader + "1;2147483648;Big\n", {}, {"Entry with '1' is ignored!"}},
      {"trailing ';' stores an empty name", kHeader + "1;5;\n", {{5, ""}}, {}},
      {"';' cuts the name, quotes and blanks stay, blanks before the ID",
       kHeader + "1;6;Half;Rest\n2;  8; \"Quoted\" \n", {{6, "Half"}, {8, " \"Quoted\" "}}, {}},
      {"negative and hexadecimal IDs", kHeader + "1;-4;Negative\n2;$10;Dollar\n3;0x11;Hex\n",
       {{-4, "Negative"}, {16, "Dollar"}, {17, "Hex"}}, {}},
      {"an empty line ends the reading", kHeader + "1;1;Alpha\n\n2;2;Bravo\n", {{1, "Alpha"}},
       {"Auw auw auw :("}},
      {"an empty line after the last line break", kHeader + "1;1;Alpha\r\n2;2;Bravo\r\n\r\n",
       {{1, "Alpha"}, {2, "Bravo"}}, {"Auw auw auw :("}},
      {"a bad line before the empty one is still reported", kHeader + "x;1;Alpha\n\n",
       {}, {"Entry with 'x' is ignored!", "Auw auw auw :("}},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + kHeader + "1;3;Z\xC3\xBCrich\n", {{3, "Z\xC3\xBCrich"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TAirbaseCatalogue catalogue;
    host.log.clear();
    catalogue.ReadAirbaseNamesFile(st, folder.Write("Testland.csv", c.file));
    EXPECT_EQ(catalogue.AirbaseNames, c.names);
    EXPECT_EQ(host.log, c.log);
  }
}

// The line list keeps all five lines (two headers, Alpha, the empty line, Bravo) even though Bravo
// never reaches the map.
TEST_F(AirbaseNames, KeepsEveryLineOfTheFileEvenWhenTheReadingStops) {
  cat.ReadAirbaseNamesFile(st, folder.Write("T.csv", kHeader + "1;1;Alpha\n\n2;2;Bravo\n"));
  EXPECT_EQ(cat.AirbaseNameLines.Count(), 5);
  EXPECT_EQ(cat.GetAirbaseName(1), "Alpha");
  EXPECT_EQ(cat.GetAirbaseName(2), "--");
}

// With logging off, both the ignore line and the stop line are silent, yet the reading still goes
// past the bad line and keeps Bravo.
TEST_F(AirbaseNames, FailureLinesFollowTheLogSwitch) {
  st.LogEnabled = false;
  cat.ReadAirbaseNamesFile(st, folder.Write("T.csv", kHeader + "x;1;Alpha\n1;2;Bravo\n\n"));
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(cat.AirbaseNames, (Names{{2, "Bravo"}}));
}

TEST_F(AirbaseNames, GetAirbaseNameAnswersFromTheTableOrWithDashes) {
  EXPECT_EQ(cat.GetAirbaseName(1), "--");  // before any load
  cat.ReadAirbaseNamesFile(st, folder.Write("T.csv", kHeader + "1;1;Alpha\n2;5;\n"));
  struct Case {
    int id;
    std::string expected;
  };
  // ID 5 answers its stored empty name, which is distinct from the "--" given for an ID that is
  // absent.
  for (const Case& c : {Case{1, "Alpha"}, Case{5, ""}, Case{2, "--"}, Case{-1, "--"}}) {
    EXPECT_EQ(cat.GetAirbaseName(c.id), c.expected) << c.id;
  }
  EXPECT_EQ(cat.AirbaseNames.size(), 2u);  // a lookup never adds an entry
}

TEST_F(AirbaseNames, GetAirbaseNameAnswersOnlyForAFileWithDataLines) {
  // The map alone is not enough: the names count only while the file they came from
  // had more than its two header lines.
  cat.AirbaseNames = {{1, "Alpha"}};
  for (const int lines : {0, 1, 2}) {
    cat.AirbaseNameLines.Clear();
    for (int i = 0; i < lines; ++i) cat.AirbaseNameLines.Add("header");
    EXPECT_EQ(cat.GetAirbaseName(1), "--") << lines;
  }
  // A third line lets the map answer; its content is not read here.
  cat.AirbaseNameLines.Add("1;1;Alpha");
  EXPECT_EQ(cat.GetAirbaseName(1), "Alpha");
}

// An empty path keeps both tables. A header-only file empties the map without logging anything.
TEST_F(AirbaseNames, EmptyPathKeepsTheTableAndALaterLoadReplacesIt) {
  cat.ReadAirbaseNamesFile(st, folder.Write("A.csv", kHeader + "1;1;Alpha\n2;2;Bravo\n"));
  cat.ReadAirbaseNamesFile(st, "");
  EXPECT_EQ(cat.AirbaseNames, (Names{{1, "Alpha"}, {2, "Bravo"}}));
  EXPECT_EQ(cat.AirbaseNameLines.Count(), 4);

  cat.ReadAirbaseNamesFile(st, folder.Write("B.csv", kHeader + "1;3;Charlie\n"));
  EXPECT_EQ(cat.AirbaseNames, (Names{{3, "Charlie"}}));
  EXPECT_EQ(cat.GetAirbaseName(1), "--");

  cat.ReadAirbaseNamesFile(st, folder.Write("C.csv", kHeader));
  EXPECT_TRUE(cat.AirbaseNames.empty());
  EXPECT_EQ(cat.GetAirbaseName(3), "--");
  EXPECT_TRUE(host.log.empty());
}

// A missing file throws EFileError after both tables have been emptied, and logs nothing.
TEST_F(AirbaseNames, AnUnreadableFileEscapesWithBothTablesEmptied) {
  cat.ReadAirbaseNamesFile(st, folder.Write("A.csv", kHeader + "1;1;Alpha\n"));
  EXPECT_THROW(cat.ReadAirbaseNamesFile(st, folder.PathOf("missing.csv")), EFileError);
  EXPECT_TRUE(cat.AirbaseNames.empty());
  EXPECT_EQ(cat.AirbaseNameLines.Count(), 0);
  EXPECT_EQ(cat.GetAirbaseName(1), "--");
  EXPECT_TRUE(host.log.empty());
}

// Rows follow the map's ascending ID order. The first column is the row's position, not the file's
// n. n is printed 5 wide and the ID 4 wide, so a five-digit ID shifts only its own row.
TEST_F(AirbaseNames, LogsTheTableInAscendingIdOrder) {
  const std::string ruler(46, '-');
  cat.ReadAirbaseNamesFile(st, folder.Write("T.csv", kHeader + "1;30;Zulu\n2;7;Alpha\n3;12;Mike\n4;-3;Minus\n5;12345;Wide\n"));
  host.log.clear();
  cat.LogAirbaseNamesTable(st);
  const Lines expected = {
      ruler,
      "    n |   ID | Airfield Name",
      ruler,
      "    1 |   -3 | Minus",
      "    2 |    7 | Alpha",
      "    3 |   12 | Mike",
      "    4 |   30 | Zulu",
      "    5 | 12345 | Wide",  // a longer ID widens its own row only
      ruler,
      "",
  };
  EXPECT_EQ(host.log, expected);
}

// Nothing is logged either before any load or after a header-only file.
TEST_F(AirbaseNames, LogsNothingForAnEmptyTable) {
  cat.LogAirbaseNamesTable(st);
  cat.ReadAirbaseNamesFile(st, folder.Write("T.csv", kHeader));
  cat.LogAirbaseNamesTable(st);
  EXPECT_TRUE(host.log.empty());
}

}  // namespace
