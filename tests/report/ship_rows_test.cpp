/*
 * Tests WriteShipRows and ShipDetailCells. Each unit of a ship group gets one 26-cell row whose
 * detail cells are name, livery, a cell that reads "undefined" on full rows, skill, frequency,
 * beacon, ICLS and heading. A row is full for the group's first unit, or for every unit with
 * show-all checked. Reduced rows keep livery, skill and frequency but blank the other detail cells
 * after the name. A group without units writes no row.
 */
#include "report/ship_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"

using namespace report_test;

namespace {

// Builds a ship unit with livery "default" and the given skill, frequency in MHz and heading in
// degrees.
TMissionUnit Ship(int id, const std::string& name, const std::string& type,
                  const std::string& skill, float mhz, float heading) {
  TMissionUnit unit = Unit(id, name, type);
  unit.SetLivery("default");
  unit.SetSkill(skill);
  unit.SetFrequency(mhz);
  unit.SetHeading(heading);
  return unit;
}

TMissionGroup CarrierGroup() {
  TMissionGroup group =
      Group("Carrier Group", {Ship(1001, "Carrier One", "Carrier_A", "Excellent", 127.5f, 89.6f),
                              Ship(1002, "Cruiser", "Cruiser_B", "Excellent", 124.0f, 45.0f),
                              Ship(1003, "Escort", "Frigate_D", "Good", 0.1234f, 359.6f)});
  group.SetBeaconName("Home");
  group.SetBeaconChannel(74);
  group.SetBeaconMode("X");
  group.SetIclsName("Deck");
  group.SetIclsChannel(11);
  return group;
}

// A hidden group without route actions: no beacon, no ICLS.
TMissionGroup Convoy() {
  TMissionUnit freighter = Unit(1004, "Freighter", "Freighter_C");
  freighter.SetSkill("Average");
  freighter.SetHeading(180.0f);
  TMissionGroup group = Group("Convoy", {freighter});
  group.SetHidden(true);
  return group;
}

// Rows 7 to 10 of a country whose six rows before were of other categories.
std::vector<std::string> WriteTwoShipGroups(ReportContext& ctx) {
  // Row 7 starts the country, so in reduced mode only that row carries Nordland.
  TOverviewBlock block(ctx.st);
  block.RowCounter = 7;
  block.StartCountry("Nordland");
  const TMissionGroup groups[] = {CarrierGroup(), Convoy()};
  for (int k = 1; k <= 2; ++k) {
    block.StartGroup("ship", k, 2, groups[k - 1]);
    WriteShipRows(block, groups[k - 1]);
  }
  return CsvOf(ctx.st);
}

TEST(ShipRowsTest, RowsOfTwoShipGroups) {
  // Headings round to whole degrees, so 89.6 gives 90 and 359.6 gives 360. The Convoy sets no
  // livery, beacon or ICLS, so it shows "none" and " - 0" twice. As its group's first unit, its
  // row is full even in reduced mode.
  const std::vector<std::string> reduced = {
      "7;Nordland;ship;g1/2;Carrier Group;;;;;;;;;u1/3;1001;Carrier_A;;;Carrier One;default;"
      "undefined;Excellent;127.50 MHz;Home - 74X;Deck - 11;90 °;",
      "8;;;;;;;;;;;;;u2/3;1002;Cruiser_B;;;Cruiser;default;;Excellent;124.00 MHz;;;;",
      "9;;;;;;;;;;;;;u3/3;1003;Frigate_D;;;Escort;default;;Good;0.12 MHz;;;;",
      "10;;ship;g2/2;Convoy;Hidden;;;;;;;;u1/1;1004;Freighter_C;;;Freighter;none;undefined;"
      "Average;0.00 MHz; - 0; - 0;180 °;",
  };
  const std::vector<std::string> full = {
      "7;Nordland;ship;g1/2;Carrier Group;;;;;;;;;u1/3;1001;Carrier_A;;;Carrier One;default;"
      "undefined;Excellent;127.50 MHz;Home - 74X;Deck - 11;90 °;",
      "8;Nordland;ship;g1/2;Carrier Group;;;;;;;;;u2/3;1002;Cruiser_B;;;Cruiser;default;"
      "undefined;Excellent;124.00 MHz;Home - 74X;Deck - 11;45 °;",
      "9;Nordland;ship;g1/2;Carrier Group;;;;;;;;;u3/3;1003;Frigate_D;;;Escort;default;"
      "undefined;Good;0.12 MHz;Home - 74X;Deck - 11;360 °;",
      "10;Nordland;ship;g2/2;Convoy;Hidden;;;;;;;;u1/1;1004;Freighter_C;;;Freighter;none;"
      "undefined;Average;0.00 MHz; - 0; - 0;180 °;",
  };
  for (const bool showAll : {false, true}) {
    SCOPED_TRACE(showAll ? "show all" : "reduced");
    ReportContext ctx;
    ctx.host.showAll = showAll;
    const std::vector<std::string> rows = WriteTwoShipGroups(ctx);
    EXPECT_EQ(rows, showAll ? full : reduced);
    for (const std::string& row : rows) EXPECT_EQ(CellCount(row), 26) << row;
  }
}

TEST(ShipRowsTest, DegreeSignIsUtf8) {
  ReportContext ctx;
  const std::vector<std::string> rows = WriteTwoShipGroups(ctx);
  ASSERT_FALSE(rows.empty());
  // Row 7's heading cell must end in the two-byte UTF-8 degree sign.
  EXPECT_TRUE(rows[0].ends_with(";90 \xC2\xB0;")) << rows[0];
}

TEST(ShipRowsTest, DetailCells) {
  struct Case {
    std::string what;
    std::string beaconName;
    int beaconChannel;
    std::string beaconMode;
    char separator;
    bool fullRow;
    std::string cells;
  };
  // An unset skill prints "unknown", and a beacon without a name still prints " - 74X". The
  // frequency follows the decimal separator set for each case.
  const std::vector<Case> cases = {
      {"beacon without a name", "", 74, "X", '.', true,
       "Hull;none;undefined;unknown;127.50 MHz; - 74X; - 0;0 °;"},
      {"named beacon, decimal comma", "Home", 74, "X", ',', true,
       "Hull;none;undefined;unknown;127,50 MHz;Home - 74X; - 0;0 °;"},
      {"reduced row, decimal comma", "Home", 74, "X", ',', false,
       "Hull;none;;unknown;127,50 MHz;;;;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecimalSeparatorScope scope(c.separator);
    TMissionUnit unit = Unit(1, "Hull", "Ship_X");
    unit.SetFrequency(127.5f);
    TMissionGroup group;
    group.SetBeaconName(c.beaconName);
    group.SetBeaconChannel(c.beaconChannel);
    group.SetBeaconMode(c.beaconMode);
    EXPECT_EQ(ShipDetailCells(unit, group, c.fullRow), c.cells);
  }
}

TEST(ShipRowsTest, GroupWithoutUnitsWritesNoRow) {
  ReportContext ctx;
  TOverviewBlock block(ctx.st);
  block.StartCountry("Nordland");
  const TMissionGroup empty = Group("Nobody", {});
  block.StartGroup("ship", 1, 1, empty);
  WriteShipRows(block, empty);
  EXPECT_TRUE(CsvOf(ctx.st).empty());
  // Nothing is written, so the counter keeps its start value of 1.
  EXPECT_EQ(block.RowCounter, 1);
}

}  // namespace
