/*
 * Checks how the catalogue reads a semicolon-separated coordinates file into a map from padded
 * name keys to map positions, adds custom locations, answers the nearest-location question and
 * logs the table. Most tests write a file into the fixture's scratch folder, read it, and compare
 * the map (in key order) and the recording host's log with expected values. NearestAirbase answers
 * "**" until a file with data lines has been read; after that it follows every change to the map,
 * including custom locations and entries written into it directly. A new file replaces the whole
 * map, custom locations included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "platform/errors.h"
#include "tests/airbase/temp_files.h"

namespace {

// The two header lines that most test files start with; on their own they give no entry and no log
// line.
const std::string kHeader = "Airfield coordinates of Testland\r\nn;ID;Name;x;y;Remark\r\n";

using Lines = std::vector<std::string>;
using Entry = std::tuple<std::string, double, double>;  // key as stored, x, y

// The key a short name is stored under: the name followed by blanks up to 35 characters. Only
// called with names of 35 characters or fewer, because longer names are stored whole.
std::string Padded(const std::string& name) { return name + std::string(35 - name.size(), ' '); }

// Flattens the map in its own iteration order, so comparing against an expected vector also checks
// the key order.
std::vector<Entry> EntriesOf(const TAirbaseCatalogue& catalogue) {
  std::vector<Entry> entries;
  for (const auto& [key, position] : catalogue.AirbaseCoords) entries.emplace_back(key, position.x, position.y);
  return entries;
}

// Load prefixes kHeader and writes to the same file name each time, so each call replaces the
// previous file.
class AirbaseCoords : public AirbaseFixture {
protected:
  // Loads a coordinates file of the given data lines.
  void Load(const std::string& dataLines) {
    cat.ReadAirbaseCoordsFile(st, folder.Write("Testland-Coords.csv", kHeader + dataLines));
  }
};

// Six fields give a remark; when x or y fails to convert, a line with a remark is logged and
// skipped, while a line without one ends the reading with "Auw auw auw :(". Example:
// "1;1;Alpha;1.0;zz;bad y" logs ">> Entry '1 | Alpha' is ignored: bad y" and Bravo is still read.
TEST_F(AirbaseCoords, ReadsEveryDataLineByItsOwnRules) {
  // 37 characters, longer than the 35-character pad width.
  const std::string longName = "Sharm El Sheikh International Airport";  // 37 characters
  struct Case {
    const char* what;
    std::string file;
    std::vector<Entry> entries;
    Lines log;
  };
  const std::vector<Case> cases = {
      {"six and five fields", kHeader + "1;12;Anapa;-5412.4;243128.8;airfield\r\n2;13;Krasnodar;11685.2;367933.5\r\n",
       {{Padded("Anapa"), -5412.4, 243128.8}, {Padded("Krasnodar"), 11685.2, 367933.5}}, {}},
      {"seven fields", kHeader + "1;1;Alpha;1;2;remark;more\n", {{Padded("Alpha"), 1, 2}}, {}},
      {"signs and exponents", kHeader + "1;1;Alpha;-1.5e3;+2\n", {{Padded("Alpha"), -1500, 2}}, {}},
      {"only the headers", kHeader, {}, {}},
      {"empty file", "", {}, {}},
      {"column titles with six fields are reported", kHeader + "n;ID;Name;x;y;Remark\n1;1;Alpha;1;2\n",
       {{Padded("Alpha"), 1, 2}}, {">> Entry 'ID | Name' is ignored: Remark"}},
      {"column titles with five fields end the reading", kHeader + "n;ID;Name;x;y\n1;1;Alpha;1;2\n", {},
       {"Auw auw auw :("}},
      {"a bad y with a remark is skipped", kHeader + "1;1;Alpha;1.0;zz;bad y\n2;2;Bravo;3;4\n",
       {{Padded("Bravo"), 3, 4}}, {">> Entry '1 | Alpha' is ignored: bad y"}},
      {"a bad y without a remark ends the reading", kHeader + "1;1;Alpha;1.0;zz\n2;2;Bravo;3;4\n", {},
       {"Auw auw auw :("}},
      {"a decimal comma never converts", kHeader + "1;1;Alpha;1,5;2;comma\n", {},
       {">> Entry '1 | Alpha' is ignored: comma"}},
      {"field 2 not a whole number", kHeader + "1;2.5;Alpha;1;2;r\n", {}, {">> Entry '2.5 | Alpha' is ignored: r"}},
      {"field 1 with a trailing blank", kHeader + "1 ;2;Alpha;1;2;\n", {}, {">> Entry '2 | Alpha' is ignored: "}},
      {"four fields end the reading", kHeader + "1;1;Alpha;1;2\n2;2;Bravo;3\n3;3;Charlie;5;6\n",
       {{Padded("Alpha"), 1, 2}}, {"Auw auw auw :("}},
      {"an empty line ends the reading", kHeader + "1;1;Alpha;1;2\n\n2;2;Bravo;3;4\n", {{Padded("Alpha"), 1, 2}},
       {"Auw auw auw :("}},
      {"the first line with a name keeps it", kHeader + "1;1;Alpha;1;2\n2;2;Alpha ;3;4\n3;3;Alpha;5;6\n",
       {{Padded("Alpha"), 1, 2}}, {}},
      {"an empty name", kHeader + "1;1;;7;8\n", {{std::string(35, ' '), 7, 8}}, {}},
      {"a long name is neither padded nor cut", kHeader + "1;42;" + longName + ";-229684.6;306247.0;airfield\n",
       {{longName, -229684.6, 306247.0}}, {}},
  };
  // Each case gets a fresh catalogue and a cleared log, so entries and log lines from one case
  // never reach the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TAirbaseCatalogue catalogue;
    host.log.clear();
    catalogue.ReadAirbaseCoordsFile(st, folder.Write("Testland-Coords.csv", c.file));
    EXPECT_EQ(EntriesOf(catalogue), c.entries);
    EXPECT_EQ(host.log, c.log);
  }
}

// Keys compare byte by byte: '*' (42) sorts before digits, upper before lower case, and bytes
// above 127 sort last.
TEST_F(AirbaseCoords, KeysSortByteWise) {
  Load("1;1;bravo;0;0\n2;2;Bravo;0;0\n3;3;\xC3\x89vreux;0;0\n4;4;101 Field;0;0\n5;5;Bravo Two;0;0\n");
  // Stored under "* Zulu", padded to 35 characters.
  cat.AddCustomLocation("Zulu", {0, 0});
  std::vector<std::string> keys;
  for (const auto& entry : cat.AirbaseCoords) keys.push_back(entry.first);
  // "*" (42) before digits, upper case before lower case, bytes above 127 last, and a
  // padded short name before a longer one that starts with it (blank < "T").
  const std::vector<std::string> expected = {Padded("* Zulu"), Padded("101 Field"), Padded("Bravo"),
                                             Padded("Bravo Two"), Padded("bravo"), Padded("\xC3\x89vreux")};
  EXPECT_EQ(keys, expected);
}

// An empty path leaves both tables as they were. The map holds Alpha and the FARP custom location;
// the line list holds two header lines and one data line.
TEST_F(AirbaseCoords, EmptyPathKeepsTheTableAndALoadEmptiesCustomLocations) {
  Load("1;1;Alpha;1;2\n");
  cat.AddCustomLocation("FARP", {3, 4});
  cat.ReadAirbaseCoordsFile(st, "");
  EXPECT_EQ(cat.AirbaseCoords.size(), 2u);
  EXPECT_EQ(cat.AirbaseCoordLines.Count(), 3);

  // A real file replaces the map, and the custom location is dropped with it.
  cat.ReadAirbaseCoordsFile(st, folder.Write("Other-Coords.csv", kHeader + "1;1;Bravo;5;6\n"));
  EXPECT_EQ(EntriesOf(cat), (std::vector<Entry>{{Padded("Bravo"), 5, 6}}));
}

// A missing file throws EFileError, and both tables are already empty at that point, so the
// nearest lookup falls back to "**".
TEST_F(AirbaseCoords, AnUnreadableFileEscapesWithBothTablesEmptied) {
  Load("1;1;Alpha;1;2\n");
  EXPECT_THROW(cat.ReadAirbaseCoordsFile(st, folder.PathOf("missing-Coords.csv")), EFileError);
  EXPECT_TRUE(cat.AirbaseCoords.empty());
  EXPECT_EQ(cat.AirbaseCoordLines.Count(), 0);
  EXPECT_EQ(cat.NearestAirbase({1, 2}), "**");
}

// A custom key is "* " plus the name, padded to 35 characters. A key that already exists is never
// overwritten, whether it was added earlier or becomes the same after padding.
TEST_F(AirbaseCoords, CustomLocationsArePrefixedPaddedAndNeverReplace) {
  Load("1;1;London;0;0\n");
  cat.AddCustomLocation("London", {10, 10});    // no clash with the airfield
  cat.AddCustomLocation("London", {20, 20});    // dropped: the first one stays
  cat.AddCustomLocation("London ", {30, 30});   // the same key once padded
  const std::string longName(40, 'F');
  // "* " plus 40 characters gives a 42-character key, kept whole.
  cat.AddCustomLocation(longName, {40, 40});
  const std::vector<Entry> expected = {
      {"* " + longName, 40, 40}, {Padded("* London"), 10, 10}, {Padded("London"), 0, 0}};
  EXPECT_EQ(EntriesOf(cat), expected);
  EXPECT_TRUE(host.log.empty());
}

// A header-only file gives no answer even with a custom location. A file with any line past the
// headers does give one: with no entry in reach, the name is empty and the distance is the 1000000
// m cap.
TEST_F(AirbaseCoords, NearestAirbaseAnswersStarsUntilAFileWithDataLinesIsLoaded) {
  cat.AddCustomLocation("FARP", {0, 0});
  EXPECT_EQ(cat.NearestAirbase({0, 0}), "**");
  Load("");
  cat.AddCustomLocation("FARP", {0, 0});
  EXPECT_EQ(cat.NearestAirbase({0, 0}), "**");  // custom locations alone never answer
  Load("\n");                                   // a data line, even one that stops the reading
  EXPECT_EQ(cat.NearestAirbase({0, 0}), " (1000.000 km)");
}

// Traces: 12345.6789 m is 12.3456789 km, which prints as 12.346. Bravo is 3000 and 4000 m away on
// the two axes, so 5000 m. For the tie, both entries are 1000 m away and the later key in map
// order, Bravo, is kept. 1000000 m is still accepted, but 1000000.5 m is past the cap.
TEST_F(AirbaseCoords, NearestAirbaseNamesTheNearestEntryWithItsDistance) {
  struct Case {
    const char* what;
    std::string file;
    TMapPosition position;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"three decimals, rounded", "1;1;Alpha;0;0\n2;2;Bravo;100000;0\n", {12345.6789, 0}, "Alpha (12.346 km)"},
      {"both axes count", "1;1;Alpha;0;0\n2;2;Bravo;3000;-4000\n", {6000, -8000}, "Bravo (5.000 km)"},
      {"a tie goes to the later key, whatever the file order", "1;1;Bravo;2000;0\n2;2;Alpha;0;0\n",
       {1000, 0}, "Bravo (1.000 km)"},
      {"exactly 1000000 m is taken", "1;1;Far;1000000;0\n", {0, 0}, "Far (1000.000 km)"},
      {"beyond 1000000 m nothing is", "1;1;Far;1000000.5;0\n", {0, 0}, " (1000.000 km)"},
      {"trailing blanks and control characters leave the name", "1;1;Tab\t ;5;0\n", {0, 0}, "Tab (0.005 km)"},
      {"a long name is answered whole", "1;1;" + std::string(36, 'L') + ";0;0\n", {0, 0},
       std::string(36, 'L') + " (0.000 km)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TAirbaseCatalogue catalogue;
    catalogue.ReadAirbaseCoordsFile(st, folder.Write("Testland-Coords.csv", kHeader + c.file));
    EXPECT_EQ(catalogue.NearestAirbase(c.position), c.expected);
  }
}

// A NaN location never wins, because any comparison with NaN is false. At 5000 both entries are
// 5000 m away, and "* FARP London" sorts before "Airfield", so the later key, Airfield, wins the
// tie.
TEST_F(AirbaseCoords, NearestAirbaseWeighsCustomLocationsLikeAirfields) {
  Load("1;1;Airfield;0;0\n");
  cat.AddCustomLocation("FARP London", {10000, 0});
  cat.AddCustomLocation("Lost", {std::numeric_limits<double>::quiet_NaN(), 0});  // never nearest
  EXPECT_EQ(cat.NearestAirbase({9500, 0}), "* FARP London (0.500 km)");
  EXPECT_EQ(cat.NearestAirbase({4000, 0}), "Airfield (4.000 km)");
  EXPECT_EQ(cat.NearestAirbase({5000, 0}), "Airfield (5.000 km)");  // "* ..." sorts first
}

TEST_F(AirbaseCoords, NearestAirbaseFollowsEveryChangeOfTheTable) {
  Load("1;1;Airfield;0;0\n");
  EXPECT_EQ(cat.NearestAirbase({900, 0}), "Airfield (0.900 km)");
  cat.AddCustomLocation("FARP", {1000, 0});
  EXPECT_EQ(cat.NearestAirbase({900, 0}), "* FARP (0.100 km)");
  Load("1;1;Other;5000;0\n");  // a new file drops the custom locations
  EXPECT_EQ(cat.NearestAirbase({900, 0}), "Other (4.100 km)");
  // Writing to the map directly still changes the answer, so the lookup sees the map's current
  // contents.
  cat.AirbaseCoords[Padded("Direct")] = {800, 0};  // a new entry put in by hand counts too
  EXPECT_EQ(cat.NearestAirbase({900, 0}), "Direct (0.100 km)");
  // Clear empties the tables, and the answer falls back to "**".
  cat.Clear();
  EXPECT_EQ(cat.NearestAirbase({900, 0}), "**");
}

// The file is still read with '.' as the separator, so "1,5" fails and Bravo is skipped. Answers
// are printed with the user's ','. Example: 13845.9289 − 1500.25 = 12345.6789 m, printed as
// "12,346".
TEST_F(AirbaseCoords, ReadsPointsButAnswersWithTheUsersDecimalSeparator) {
  TDecimalSeparatorScope comma(',');
  Load("1;1;Alpha;1500.25;-2.5;airfield\n2;2;Bravo;1,5;0;comma\n");
  EXPECT_EQ(EntriesOf(cat), (std::vector<Entry>{{Padded("Alpha"), 1500.25, -2.5}}));
  EXPECT_EQ(host.log, (Lines{">> Entry '2 | Bravo' is ignored: comma"}));
  EXPECT_EQ(cat.NearestAirbase({13845.9289, -2.5}), "Alpha (12,346 km)");
  EXPECT_EQ(cat.NearestAirbase({5e6, 0}), " (1000,000 km)");
}

TEST_F(AirbaseCoords, LogsTheTableInKeyOrderUnlessReduceSpamIsChecked) {
  const std::string ruler(61, '-');
  const std::string header = "Airfield Name (* custom location)   | Coordinates (x, y) [km]";
  ASSERT_EQ(header.size(), 61u);
  const std::string longName = "Sharm El Sheikh International Airport";
  Load("1;1;Anapa;-5412.4;243128.8;airfield\n2;2;" + longName + ";-229684.6;306247.0\n");
  cat.AddCustomLocation("FARP", {1234.5678, -0.4});

  host.reduceSpam = true;
  cat.LogAirbaseCoordsTable(st);
  EXPECT_TRUE(host.log.empty());

  host.reduceSpam = false;
  cat.LogAirbaseCoordsTable(st);
  const Lines expected = {
      ruler,
      header,
      ruler,
      Padded("* FARP") + " |       1235,         -0",
      Padded("Anapa") + " |      -5412,     243129",
      longName + " |    -229685,     306247",
      ruler,
      "",
  };
  EXPECT_EQ(host.log, expected);
  // Row 4 is Anapa's 35-character padded key, so its '|' falls in the same column as the title's.
  // The longer name on the next row pushes its own '|' to the right.
  EXPECT_EQ(host.log[4].find('|'), header.find('|'));  // a 35-character key lines up
}

// Even an empty table logs the frame, with both closing rulers back to back.
TEST_F(AirbaseCoords, LogsTheFrameOfAnEmptyTable) {
  host.reduceSpam = false;
  cat.LogAirbaseCoordsTable(st);
  const std::string ruler(61, '-');
  EXPECT_EQ(host.log, (Lines{ruler, "Airfield Name (* custom location)   | Coordinates (x, y) [km]", ruler, ruler, ""}));
}

}  // namespace
