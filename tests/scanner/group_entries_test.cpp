/*
 * Tests ReadGroupEntries, which walks a country's ["group"] table one numbered entry at a time,
 * adds each group it reads to the given country under the given category, and stops with the
 * cursor on the table's closing line. Each test builds the table with the fixture helpers and puts
 * the cursor on its ["group"] key line. It then checks the returned country, the recording host's
 * log and where the cursor stopped. For each entry the log shows the running group count and the
 * entry's written index, followed by a running unit total for the category; the table's end closes
 * the log.
 */
#include "scanner/group_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

namespace {

using namespace groupfix;

// Closing line of the group table; ExpectOnTableEnd looks up its index to check where the walk
// stopped.
const std::string kGroupEnd = "}, -- end of [\"group\"]";

// A plane group entry with one unit.
std::string PlaneGroup(int n, const std::string& name, int unitId) {
  // The unit is named after the group with " 1" appended, and its unitId lets a test tell the
  // groups apart.
  return Entry(n, {R"(["name"] = ")" + name + R"(",)", Units({AircraftUnit(1, unitId, name + " 1")})});
}

// A ship group entry with `ships` units.
std::string ShipGroup(int n, int ships) {
  // Unit ids are 100 times the group number plus the unit number, so group 3 with six ships holds
  // ids 301 to 306.
  std::vector<std::string> units;
  for (int u = 1; u <= ships; ++u) units.push_back(ShipUnit(u, 100 * n + u, "Ship"));
  return Entry(n, {R"(["name"] = "Fleet )" + std::to_string(n) + R"(",)", Units(units)});
}

class GroupEntriesTest : public GroupReaderTest {
protected:
  // Reads a group table, indented as in a mission, from its key line.
  TMissionCountry ReadTable(const std::vector<std::string>& entries, int category,
                            TMissionCountry country = TMissionCountry("USA")) {
    // The group table sits five levels in and is followed by the plane table's closing line one
    // level out; the cursor starts on the ["group"] key line, which ends in "= " after
    // EditorLines.
    Load(Indented(Keyed("group", entries), 5) + "\n" + Indented("}, -- end of [\"plane\"]", 4),
         "[\"group\"] = ");
    return ReadGroupEntries(st, ab, category, country);
  }

  void ExpectOnTableEnd() const {
    // The walk must stop on the group table's own closing line, not on the plane closing line
    // after it.
    EXPECT_EQ(st.CurrentLineIndex, IndexOf(kGroupEnd));
  }
};

TEST_F(GroupEntriesTest, EntriesAreCountedIndexedAndStoredInOrder) {
  const TMissionCountry country =
      ReadTable({PlaneGroup(1, "Alpha", 11), PlaneGroup(2, "Bravo", 12), PlaneGroup(3, "Charlie", 13)},
                catPlane);

  // Three entries give three groups under the plane category.
  ASSERT_EQ(country.GroupCountOf(catPlane), 3);
  const std::vector<std::string> names{"Alpha", "Bravo", "Charlie"};
  for (int g = 1; g <= 3; ++g) {
    // Groups are stored in entry order, and with entries numbered 1 to 3 each stored index equals
    // its position g.
    EXPECT_EQ(country.GetGroup(g, catPlane).GetName(), names[g - 1]);
    EXPECT_EQ(country.GetGroup(g, catPlane).GetIndex(), g);
  }
  // Each entry line is the first of its number; unit entries [1] stand further right.
  EXPECT_EQ(LogLinesStartingWith("New 'group'"),
            (std::vector<std::string>{
                "New 'group': Cat = plane, count = 1, index [1], @line " + NumberOf("[1] = "),
                "New 'group': Cat = plane, count = 2, index [2], @line " + NumberOf("[2] = "),
                "New 'group': Cat = plane, count = 3, index [3], @line " + NumberOf("[3] = "),
            }));
  // The unit total runs over the whole category: each plane group adds its one unit, giving 1, 2,
  // 3.
  EXPECT_EQ(LogLinesStartingWith("Number of airplanes = "),
            (std::vector<std::string>{"Number of airplanes = 1", "Number of airplanes = 2",
                                      "Number of airplanes = 3"}));
  // The last log line names the table's closing line by its 1-based number.
  EXPECT_EQ(host.log.back(), "'end-of-group' at line " + NumberOf(kGroupEnd));
  ExpectOnTableEnd();
}

TEST_F(GroupEntriesTest, EntryNumbersWithGapsBecomeTheIndexes) {
  // Entries numbered 5 and 9 keep those numbers as indexes, while the group count still runs 1, 2.
  const TMissionCountry country = ReadTable({PlaneGroup(5, "Alpha", 11), PlaneGroup(9, "Bravo", 12)}, catPlane);

  ASSERT_EQ(country.GroupCountOf(catPlane), 2);
  EXPECT_EQ(country.GetGroup(1, catPlane).GetIndex(), 5);
  EXPECT_EQ(country.GetGroup(2, catPlane).GetIndex(), 9);
  // Each group ended on its own closing line: both read their unit and name.
  EXPECT_EQ(country.GetGroup(2, catPlane).GetName(), "Bravo");
  EXPECT_EQ(country.GetGroup(2, catPlane).GetUnit(1).GetUnitId(), 12);
  EXPECT_EQ(LogLinesStartingWith("New 'group'"),
            (std::vector<std::string>{
                "New 'group': Cat = plane, count = 1, index [5], @line " + NumberOf("[5] = "),
                "New 'group': Cat = plane, count = 2, index [9], @line " + NumberOf("[9] = "),
            }));
  ExpectOnTableEnd();
}

TEST_F(GroupEntriesTest, UnitCountsAreCumulativeAndCappedAtFourPerGroup) {
  // The country already holds one ship group with one unit, so counts carry on from it.
  TMissionCountry usa("USA");
  TMissionGroup earlier;
  earlier.AddUnit(TMissionUnit());
  usa.AddGroup(earlier, catShip);
  // Ship groups of 1, 2 and 6 units are read into that country.
  const TMissionCountry country = ReadTable({ShipGroup(1, 1), ShipGroup(2, 2), ShipGroup(3, 6)}, catShip, usa);

  ASSERT_EQ(country.GroupCountOf(catShip), 4);  // after the group the country already had
  // The six-ship group keeps only four units.
  EXPECT_EQ(country.GetGroup(4, catShip).UnitCount(), 4);
  EXPECT_EQ(country.GetGroup(4, catShip).GetIndex(), 3);
  // Totals start from the earlier unit: 1+1=2, 2+2=4, then 4+4=8 because the last group counts its
  // four kept units.
  EXPECT_EQ(LogLinesStartingWith("Number of ships = "),
            (std::vector<std::string>{"Number of ships = 2", "Number of ships = 4", "Number of ships = 8"}));
  // All six ships of the last group were read.
  EXPECT_EQ(LogLinesStartingWith("'end-of-ship [").size(), 9u);
}

TEST_F(GroupEntriesTest, EachCategoryHasItsReaderAndItsCountLine) {
  struct Case {
    int category;
    std::string entry;
    std::string countLine;
  };
  // Helicopters reuse the aircraft unit entry; vehicles use a TACAN unit and statics a FARP unit.
  const std::vector<Case> cases{
      {catHelicopter, PlaneGroup(1, "Huey", 11), "Number of helicopters = 1"},
      {catVehicle, Entry(1, {R"(["name"] = "TCN",)", Units({TacanUnit(1, 20, "TCN")})}), "Number of vehicles = 1"},
      {catStatic, Entry(1, {R"(["name"] = "FARP",)", Units({FarpUnit(1, 30, "FARP", "127.5")})}), "Number of statics = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // Cleared per case, so only that case's count line is compared.
    host.log.clear();
    const TMissionCountry country = ReadTable({c.entry}, c.category);
    ASSERT_EQ(country.GroupCountOf(c.category), 1);
    // The unit takes its group's category.
    EXPECT_EQ(country.GetGroup(1, c.category).GetUnit(1).Category(), c.category);
    EXPECT_EQ(LogLinesStartingWith("Number of "), std::vector<std::string>{c.countLine});
  }
  // The FARP's frequency reached its group.
  EXPECT_FLOAT_EQ(ReadTable({cases[2].entry}, catStatic).GetGroup(1, catStatic).GetFrequency(), 127.5f);
}

TEST_F(GroupEntriesTest, UnknownCategoryIsAnErrorShownWhateverTheLogSwitch) {
  // Logging is off, yet error lines still reach the log.
  st.LogEnabled = false;
  // Category 5 is none of the categories these tests use, and neither entry yields a group.
  const TMissionCountry country = ReadTable({PlaneGroup(1, "Alpha", 11), PlaneGroup(2, "Bravo", 12)}, 5);
  EXPECT_EQ(country.GroupCount(), 0);
  // One error line per entry and nothing else; the walk still reaches the table's end.
  EXPECT_EQ(host.log, (std::vector<std::string>{"*** ERROR ***", "*** ERROR ***"}));
  ExpectOnTableEnd();
}

TEST_F(GroupEntriesTest, EntryNumberIsCutFromTheEditorsLayout) {
  // Not a number: the entry is logged, then the conversion fails before the group is read.
  EXPECT_THROW(ReadTable({PlaneGroup(1, "Alpha", 11), "[x] =\n{\n}, -- end of [x]"}, catPlane), EConvertError);
  // The bad entry is already counted as the second group, and its index is printed as written.
  EXPECT_EQ(host.log.back(), "New 'group': Cat = plane, count = 2, index [x], @line " + NumberOf("[x] = "));

  // Without the trailing blank the cut loses the number's last digit.
  host.log.clear();
  // Lines are built first so the trailing blank EditorLines adds can be removed afterwards; Load
  // would add it back.
  std::vector<std::string> lines = EditorLines(Indented(Keyed("group", {PlaneGroup(12, "Alpha", 11)}), 5));
  for (std::string& line : lines) {
    // Only the group entry line matches once its indent is trimmed, since the unit entry reads
    // "[1] = "; pop_back drops its trailing blank.
    if (TrimLeft(line) == "[12] = ") line.pop_back();
  }
  // No plane closing line follows the table this time.
  LoadLines(lines, "[\"group\"] = ");
  EXPECT_THROW(ReadGroupEntries(st, ab, catPlane, TMissionCountry("USA")), EStringListError);
  // The cut is one character short, so "[12] =" is logged as index [1].
  EXPECT_EQ(LogLinesStartingWith("New 'group'").front(),
            "New 'group': Cat = plane, count = 1, index [1], @line " + NumberOf("[12] ="));
}

}  // namespace
