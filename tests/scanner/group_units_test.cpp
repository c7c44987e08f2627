/*
 * Tests ReadGroupUnits, which reads a group's ["units"] table from its key line to the closing
 * line at the table's column. It hands each unit entry to the reader for the group's category and
 * returns a group that keeps at most four units. The group passed in comes back unchanged, and the
 * result starts from a default group. For static groups, a FARP frequency above one is carried
 * onto the returned group. Each entry is logged when found and at its end, and its reader looks
 * for the closing marker of its ordinal, not of its written number.
 */
#include "scanner/group_units.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

namespace {

using namespace groupfix;

// Passed as the end marker, and looked up to check where the cursor stopped.
const std::string kUnitsEnd = "}, -- end of [\"units\"]";

class GroupUnitsTest : public GroupReaderTest {
protected:
  // Reads the units table of the fixture (indented as in a mission) from its key line.
  TMissionGroup ReadUnits(const std::vector<std::string>& entries, int category) {
    // The units table sits four levels in, followed by a unit entry's closing line one level out;
    // the cursor starts on the units key line.
    Load(Indented(Units(entries), 4) + "\n" + Indented("}, -- end of [1]", 3), "[\"units\"] = ");
    // The column is the 1-based position of '[' on the key line.
    return ReadGroupUnits(st, ab, kUnitsEnd, Pos("[", st.CurrentLine), working, category);
  }

  std::vector<int> UnitIds(const TMissionGroup& group) const {
    std::vector<int> ids;
    for (int i = 1; i <= group.UnitCount(); ++i) ids.push_back(group.GetUnit(i).GetUnitId());
    return ids;
  }

  // The group handed to each read; the tests show it is left as it was.
  TMissionGroup working;
};

TEST_F(GroupUnitsTest, SixUnitsAreAllReadButFourAreKept) {
  std::vector<std::string> entries;
  // Six aircraft units with ids 101 to 106.
  for (int n = 1; n <= 6; ++n) entries.push_back(AircraftUnit(n, 100 + n, "Viper " + std::to_string(n)));
  const TMissionGroup group = ReadUnits(entries, catPlane);

  // Only the first four units are kept.
  EXPECT_EQ(UnitIds(group), (std::vector<int>{101, 102, 103, 104}));
  std::vector<std::string> expected;
  for (int n = 1; n <= 6; ++n) {
    expected.push_back("unit [" + std::to_string(n) + "] found at line " +
                       NumberOf("[" + std::to_string(n) + "] = "));
  }
  // All six entries are still found and logged.
  EXPECT_EQ(LogLinesStartingWith("unit ["), expected);
  EXPECT_EQ(LogLinesStartingWith("'end-of-unit [").size(), 6u);
  EXPECT_EQ(st.CurrentLineIndex, IndexOf(kUnitsEnd));
}

TEST_F(GroupUnitsTest, EveryUnitTakesTheGroupsCategoryAndItsReader) {
  struct Case {
    int category;
    std::function<std::string(int n)> entry;
    std::string logPrefix;
  };
  // Unknown category 7 uses the same reader and log prefix as planes and helicopters.
  const std::vector<Case> cases{
      {catPlane, [](int n) { return AircraftUnit(n, 11, "Viper"); }, "unit ["},
      {catHelicopter, [](int n) { return AircraftUnit(n, 11, "Apache"); }, "unit ["},
      {catShip, [](int n) { return ShipUnit(n, 11, "Stennis"); }, "ship ["},
      {catVehicle, [](int n) { return TacanUnit(n, 11, "TCN"); }, "vehicle unit ["},
      {catStatic, [](int n) { return FarpUnit(n, 11, "FARP", "127.5"); }, "static unit ["},
      {7, [](int n) { return AircraftUnit(n, 11, "Other"); }, "unit ["},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    host.log.clear();
    const TMissionGroup group = ReadUnits({c.entry(1), c.entry(2)}, c.category);
    ASSERT_EQ(group.UnitCount(), 2);
    // The group's category is stamped on each unit, 7 included.
    EXPECT_EQ(group.GetUnit(1).Category(), c.category);
    EXPECT_EQ(group.GetUnit(2).Category(), c.category);
    EXPECT_EQ(group.GetUnit(2).GetUnitId(), 11);  // the reader of the category read it
    EXPECT_EQ(LogLinesStartingWith(c.logPrefix),
              (std::vector<std::string>{c.logPrefix + "1] found at line " + NumberOf("[1] = "),
                                        c.logPrefix + "2] found at line " + NumberOf("[2] = ")}));
  }
}

TEST_F(GroupUnitsTest, StaticGroupCarriesAFarpFrequencyAboveOne) {
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    float frequency;
  };
  // The FARP may come first or second; a frequency of "1" is not above one, so the group keeps 0.
  const std::vector<Case> cases{
      {"FARP then object", {FarpUnit(1, 10, "FARP London", "127.5"), StaticObject(2, 11)}, 127.5f},
      {"object then FARP", {StaticObject(1, 11), FarpUnit(2, 10, "FARP London", "31.25")}, 31.25f},
      {"no FARP", {StaticObject(1, 11), StaticObject(2, 12)}, 0.0f},
      {"FARP at 1 MHz", {FarpUnit(1, 10, "FARP London", "1")}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset so each case passes a default group.
    working = TMissionGroup();
    const TMissionGroup group = ReadUnits(c.entries, catStatic);
    EXPECT_FLOAT_EQ(group.GetFrequency(), c.frequency);
    // With at most four entries, every unit is kept.
    EXPECT_EQ(group.UnitCount(), static_cast<int>(c.entries.size()));
  }
}

TEST_F(GroupUnitsTest, OnlyTheResultGroupReceivesTheUnits) {
  working.SetName("working");
  const TMissionGroup group = ReadUnits({ShipUnit(1, 30, "Stennis")}, catShip);
  EXPECT_EQ(group.UnitCount(), 1);
  // "--" is the result group's default name, not the working group's name.
  EXPECT_EQ(group.GetName(), "--");  // everything but the units keeps its default
  EXPECT_EQ(working.UnitCount(), 0);
  EXPECT_EQ(working.GetName(), "working");
}

TEST_F(GroupUnitsTest, OnlyTheClosingLineInTheTablesColumnEndsIt) {
  // A units closing text standing further right, between two entries, is passed over.
  std::vector<std::string> lines =
      EditorLines(Indented(Units({ShipUnit(1, 30, "Stennis"), ShipUnit(2, 31, "Escort")}), 4));
  // Entry lines stand 20 blanks in: four levels from Indented plus one from the table body.
  const auto second = std::find(lines.begin(), lines.end(), std::string(20, ' ') + "[2] = ");
  ASSERT_NE(second, lines.end());
  // The decoy closing line stands 24 blanks in, further right than the table's column, just before
  // entry [2].
  lines.insert(second, std::string(24, ' ') + kUnitsEnd + ",");
  // No outer closing line is added, so the real units closing line is the last line.
  LoadLines(lines, "[\"units\"] = ");
  const TMissionGroup group = ReadGroupUnits(st, ab, kUnitsEnd, Pos("[", st.CurrentLine), working, catShip);

  EXPECT_EQ(UnitIds(group), (std::vector<int>{30, 31}));
  EXPECT_EQ(st.CurrentLineIndex, st.MissionLines.Count() - 1);
}

TEST_F(GroupUnitsTest, EndMarkerCarriesTheOrdinalNotTheWrittenNumber) {
  // Entry [3] is the table's second entry: its reader looks for the closing line of [2],
  // which never comes, and runs off the end of the text.
  EXPECT_THROW(ReadUnits({ShipUnit(1, 30, "Stennis"), ShipUnit(3, 31, "Escort")}, catShip),
               EStringListError);
  // The second entry is logged as [2] although its line holds [3].
  EXPECT_EQ(LogLinesStartingWith("ship ["),
            (std::vector<std::string>{"ship [1] found at line " + NumberOf("[1] = "),
                                      "ship [2] found at line " + NumberOf("[3] = ")}));
}

}  // namespace
