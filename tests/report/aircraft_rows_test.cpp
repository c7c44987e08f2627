/*
 * Checks the overview rows written for aircraft groups. WriteSection drives a TOverviewBlock
 * through StartCountry and StartGroup as a country's section does and hands each group to
 * WriteAircraftRows; the rows are then read back from the report state as CSV. The host's show-all
 * switch decides whether a group's later rows repeat the country, group and start/end cells or
 * leave them empty. Airbase coordinates loaded into the context let ground and airborne starts
 * name the nearest field, and the smaller helpers for unit, parking and detail cells are checked
 * on their own.
 */
#include "report/aircraft_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"

using namespace report_test;

namespace {

// Every unit is an FA-18C_hornet and only the position varies, so the nearest-airbase tests can
// place units apart.
TMissionUnit Jet(int id, const std::string& name, TMapPosition position = {}) {
  TMissionUnit unit = Unit(id, name, "FA-18C_hornet");
  unit.SetPosition(position);
  return unit;
}

// Writes the groups as one country's airplane (or helicopter) section would.
void WriteSection(ReportContext& ctx, const std::vector<TMissionGroup>& groups, bool airplane,
                  int firstRow = 1) {
  // RowCounter numbers the next row written, so a firstRow above 1 shifts the count cell; groups
  // are passed as k of n, which gives cells such as g1/2.
  TOverviewBlock block(ctx.st);
  block.RowCounter = firstRow;
  block.StartCountry("Nordland");
  const int n = static_cast<int>(groups.size());
  for (int k = 1; k <= n; ++k) {
    block.StartGroup(airplane ? "airplane" : "helicopter", k, n, groups[k - 1]);
    WriteAircraftRows(block, ctx.ab, groups[k - 1], airplane);
  }
}

// Two plane groups: Alpha (three units, runway start, beacon) and Bravo (two units).
std::vector<TMissionGroup> TwoPlaneGroups() {
  // The lead sets every optional detail, the wing only NVG and the third unit none, so the rows
  // show each default next to a set value.
  TMissionUnit lead = Jet(101, "Hawk 1-1");
  lead.SetHasNvg(true);
  lead.SetParkingId("12");
  lead.SetLivery("vfa-37");
  lead.SetCallsign("Enfield11");
  lead.SetSkill("High");
  TMissionUnit wing = Jet(102, "Hawk 1-2");
  wing.SetHasNvg(true);
  TMissionGroup alpha = Group("Alpha", {lead, wing, Jet(103, "Hawk 1-3")});
  alpha.AddRoutePoint(TRoutePoint(12, "Field A", stRunway));
  alpha.AddRoutePoint(TRoutePoint(14, "Field L", stLanding));
  alpha.SetFrequency(251.0f);
  alpha.SetBeaconCallsign("TKR");
  alpha.SetBeaconChannel(41);
  alpha.SetBeaconMode("X");

  TMissionGroup bravo = Group("Bravo", {Jet(201, "Viper 1"), Jet(202, "Viper 2")});
  bravo.SetHidden(true);
  bravo.SetFrequency(124.0f);
  return {alpha, bravo};
}

TEST(AircraftRowsTest, FullAndReducedRowsOfTwoPlaneGroups) {
  // Cells 8 to 13: the start type, its point number and field, then the same three for the
  // landing.
  const std::string alphaCells = "Runway;12;Field A;Landing;14;Field L;";
  const std::string defaults = "..;-;--;..;-;--;";
  // The frequency with two decimals, then the beacon as callsign - channel and mode, then two
  // empty cells; Bravo sets no beacon, so its beacon cell is empty.
  const std::string alphaTail = "251.00 MHz;TKR - 41X;;;";
  const std::string bravoTail = "124.00 MHz;;;;";

  // Without show all, a group's later rows leave the country, category, group, start/end and type
  // cells empty, and the country cell appears only on the country's first row; the other unit and
  // detail cells are always written.
  const std::vector<std::string> reduced = {
      "1;Nordland;airplane;g1/2;Alpha;;;" + alphaCells +
          "u1/3;101;FA-18C_hornet;NVG;'12';Hawk 1-1;vfa-37;Enfield11;High;" + alphaTail,
      "2;;;;;;;;;;;;;u2/3;102;;NVG;-;Hawk 1-2;none;undefined;unknown;" + alphaTail,
      "3;;;;;;;;;;;;;u3/3;103;;;-;Hawk 1-3;none;undefined;unknown;" + alphaTail,
      "4;;airplane;g2/2;Bravo;Hidden;;" + defaults +
          "u1/2;201;FA-18C_hornet;;-;Viper 1;none;undefined;unknown;" + bravoTail,
      "5;;;;;;;;;;;;;u2/2;202;;;-;Viper 2;none;undefined;unknown;" + bravoTail,
  };
  const std::vector<std::string> full = {
      "1;Nordland;airplane;g1/2;Alpha;;;" + alphaCells +
          "u1/3;101;FA-18C_hornet;NVG;'12';Hawk 1-1;vfa-37;Enfield11;High;" + alphaTail,
      "2;Nordland;airplane;g1/2;Alpha;;;" + alphaCells +
          "u2/3;102;FA-18C_hornet;NVG;-;Hawk 1-2;none;undefined;unknown;" + alphaTail,
      "3;Nordland;airplane;g1/2;Alpha;;;" + alphaCells +
          "u3/3;103;FA-18C_hornet;;-;Hawk 1-3;none;undefined;unknown;" + alphaTail,
      "4;Nordland;airplane;g2/2;Bravo;Hidden;;" + defaults +
          "u1/2;201;FA-18C_hornet;;-;Viper 1;none;undefined;unknown;" + bravoTail,
      "5;Nordland;airplane;g2/2;Bravo;Hidden;;" + defaults +
          "u2/2;202;FA-18C_hornet;;-;Viper 2;none;undefined;unknown;" + bravoTail,
  };
  for (const bool showAll : {false, true}) {
    SCOPED_TRACE(showAll ? "show all" : "reduced");
    ReportContext ctx;
    ctx.host.showAll = showAll;
    WriteSection(ctx, TwoPlaneGroups(), true);

    const std::vector<std::string> rows = CsvOf(ctx.st);
    EXPECT_EQ(rows, showAll ? full : reduced);
    // Every row, reduced or not, keeps all 26 cells, so empty cells still get their separators.
    for (const std::string& row : rows) EXPECT_EQ(CellCount(row), 26) << row;
  }
}

TEST(AircraftRowsTest, GroundAndAirborneStartsNameTheAirbaseNearestToEachUnit) {
  struct Case {
    std::string what;
    std::vector<TRoutePoint> route;
    bool coordinates;
    bool showAll;
    std::vector<std::string> startEnd;  // cells 8 to 13 of each row
  };
  const TRoutePoint landing(14, "Field L", stLanding);
  // Field B lies at the origin and Field C at 100 km. Hog 1 at 1 km is nearest to Field B (1.000
  // km) and Hog 2 at 98 km nearest to Field C (2.000 km), so each row names its own field. In the
  // TBD Strip case the second row keeps Field B, for the same reason as the AIR case.
  const std::vector<Case> cases = {
      {"ground start, show all", {TRoutePoint(0, "TBD", stGround)}, true, true,
       {"Ground;0;Field B (1.000 km);..;-;--;", "Ground;0;Field C (2.000 km);..;-;--;"}},
      {"ground start, reduced", {TRoutePoint(0, "TBD", stGround)}, true, false,
       {"Ground;0;Field B (1.000 km);..;-;--;", ";;;;;;"}},
      {"hot ground start and landing", {TRoutePoint(0, "TBD", stGroundHot), landing}, true, true,
       {"Ground, Hot;0;Field B (1.000 km);Landing;14;Field L;",
        "Ground, Hot;0;Field C (2.000 km);Landing;14;Field L;"}},
      {"airborne start", {TRoutePoint(0, "AIR", stAirborne)}, true, true,
       {"Airborne;0;Field B (1.000 km);..;-;--;", "Airborne;0;Field C (2.000 km);..;-;--;"}},
      {"airborne start, reduced", {TRoutePoint(0, "AIR", stAirborne), landing}, true, false,
       {"Airborne;0;Field B (1.000 km);Landing;14;Field L;", ";;;;;;"}},
      {"ground start without coordinates", {TRoutePoint(0, "TBD", stGround)}, false, true,
       {"Ground;0;**;..;-;--;", "Ground;0;**;..;-;--;"}},
      {"airborne start without coordinates", {TRoutePoint(0, "AIR", stAirborne)}, false, true,
       {"Airborne;0;**;..;-;--;", "Airborne;0;**;..;-;--;"}},
      {"parking start keeps its cells", {TRoutePoint(22, "Field P", stParking), landing}, true,
       true, {"Parking;22;Field P;Landing;14;Field L;", "Parking;22;Field P;Landing;14;Field L;"}},
      {"no route points", {}, true, true, {"..;-;--;..;-;--;", "..;-;--;..;-;--;"}},
      // Neither start type applies: the first unit's patch stays and the second full row
      // repeats it, since the cells it is tested on no longer hold "AIR".
      {"parking at a field named with AIR", {TRoutePoint(22, "AIRPORT", stParking)}, true, true,
       {"Parking;22;Field B (1.000 km)PORT;..;-;--;", "Parking;22;Field B (1.000 km)PORT;..;-;--;"}},
      {"runway at a field named with TBD", {TRoutePoint(9, "TBD Strip", stRunway)}, true, true,
       {"Runway;9;Field B (1.000 km) Strip;..;-;--;", "Runway;9;Field B (1.000 km) Strip;..;-;--;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext ctx;
    ctx.host.showAll = c.showAll;
    // Without loaded coordinates, the start field shows ** instead of a nearest airbase.
    if (c.coordinates)
      LoadCoords(ctx.ab, {{"Field B", TMapPosition{0.0, 0.0}},
                          {"Field C", TMapPosition{100000.0, 0.0}}});
    TMissionGroup group =
        Group("Hog", {Jet(1, "Hog 1", {1000.0, 0.0}), Jet(2, "Hog 2", {98000.0, 0.0})});
    for (const TRoutePoint& p : c.route) group.AddRoutePoint(p);
    WriteSection(ctx, {group}, true);

    const std::vector<std::string> rows = CsvOf(ctx.st);
    ASSERT_EQ(rows.size(), c.startEnd.size());
    const std::string groupCells[] = {"1;Nordland;airplane;g1/1;Hog;;;",
                                      c.showAll ? "2;Nordland;airplane;g1/1;Hog;;;" : "2;;;;;;;"};
    // Only the prefix up to the first unit cell is compared; the unit cells are checked by the
    // other tests.
    for (size_t r = 0; r < rows.size(); ++r)
      EXPECT_TRUE(rows[r].starts_with(groupCells[r] + c.startEnd[r] + "u")) << rows[r];
  }
}

TEST(AircraftRowsTest, AnAirbaseNamedWithAirUndoesTheGroundPatch) {
  ReportContext ctx;
  // The only airbase, and so the nearest one, has "AIR" in its name.
  LoadCoords(ctx.ab, {{"AIRFIELD X", TMapPosition{0.0, 0.0}}});
  TMissionGroup group = Group("Hog", {Jet(1, "Hog 1")});
  group.AddRoutePoint(TRoutePoint(0, "TBD", stGround));
  WriteSection(ctx, {group}, true);

  // The AIR step starts again from the group's own cells, which hold no "AIR".
  ASSERT_EQ(CsvOf(ctx.st).size(), 1u);
  // The start field shows TBD again, because the ground patch's result is replaced by the group's
  // unpatched cells.
  EXPECT_TRUE(CsvOf(ctx.st)[0].starts_with("1;Nordland;airplane;g1/1;Hog;;;Ground;0;TBD;..;-;--;u1/1;"))
      << CsvOf(ctx.st)[0];
}

TEST(AircraftRowsTest, HelicopterRowsStopAfterTheComCell) {
  TMissionUnit lead = Unit(301, "Huey 1", "UH-1H");
  lead.SetParkingId("A7");
  TMissionGroup group = Group("Dustoff", {lead, Unit(302, "Huey 2", "UH-1H")});
  group.AddRoutePoint(TRoutePoint(12, "Field A", stRunway));
  group.SetFrequency(127.5f);
  group.SetBeaconCallsign("TKR");  // a helicopter's beacon never reaches the overview
  group.SetBeaconChannel(41);
  group.SetBeaconMode("X");

  // The frequency uses the current decimal separator, set for the loop body by
  // DecimalSeparatorScope, so 127.5 prints as 127.50 or as 127,50.
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    ReportContext ctx;
    DecimalSeparatorScope scope(separator);
    ctx.host.showAll = false;
    // Rows start at 7 here, which shows that the count continues from the block's RowCounter.
    WriteSection(ctx, {group}, false, 7);

    const std::string mhz = separator == '.' ? "127.50 MHz;" : "127,50 MHz;";
    const std::vector<std::string> expected = {
        "7;Nordland;helicopter;g1/1;Dustoff;;;Runway;12;Field A;..;-;--;"
        "u1/2;301;UH-1H;;'A7';Huey 1;none;undefined;unknown;" + mhz,
        "8;;;;;;;;;;;;;u2/2;302;;;-;Huey 2;none;undefined;unknown;" + mhz,
    };
    EXPECT_EQ(CsvOf(ctx.st), expected);
    // Helicopter rows end with the COM cell, three short of the 26 airplane cells, so the beacon
    // and the two cells after it are left out.
    for (const std::string& row : CsvOf(ctx.st)) EXPECT_EQ(CellCount(row), 23) << row;
  }
}

TEST(AircraftRowsTest, UnitAndDetailCells) {
  TMissionUnit unit = Unit(-5, "Hawk", "F-16C_50");
  unit.SetLivery("aggressor");
  unit.SetCallsign("Colt11");
  unit.SetSkill("Client");

  // A parking id is put in single quotes; an empty one shows as -.
  EXPECT_EQ(ParkingText(""), "-");
  EXPECT_EQ(ParkingText("12"), "'12'");
  // The last argument decides whether the type cell is filled: true writes F-16C_50 and false
  // leaves it empty. A negative id is written as it is.
  EXPECT_EQ(AircraftUnitCells(unit, 1, 4, true), "u1/4;-5;F-16C_50;;-;");
  unit.SetHasNvg(true);
  unit.SetParkingId("B 3");
  EXPECT_EQ(AircraftUnitCells(unit, 2, 4, false), "u2/4;-5;;NVG;'B 3';");

  struct Case {
    int channel;
    std::string callsign;
    std::string mode;
    bool airplane;
    std::string cells;
  };
  // A channel of 0 or less leaves the beacon cell empty whatever the callsign. A positive channel
  // is written even with an empty callsign and mode, as " - 59". Helicopters stop after the
  // frequency.
  const std::vector<Case> cases = {
      {0, "TKR", "X", true, "Hawk;aggressor;Colt11;Client;30.00 MHz;;;;"},
      {-3, "TKR", "X", true, "Hawk;aggressor;Colt11;Client;30.00 MHz;;;;"},
      {41, "TKR", "X", true, "Hawk;aggressor;Colt11;Client;30.00 MHz;TKR - 41X;;;"},
      {59, "", "", true, "Hawk;aggressor;Colt11;Client;30.00 MHz; - 59;;;"},
      {41, "TKR", "X", false, "Hawk;aggressor;Colt11;Client;30.00 MHz;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    TMissionGroup group;
    group.SetFrequency(30.0f);
    group.SetBeaconChannel(c.channel);
    group.SetBeaconCallsign(c.callsign);
    group.SetBeaconMode(c.mode);
    EXPECT_EQ(AircraftDetailCells(unit, group, c.airplane), c.cells);
  }
}

TEST(AircraftRowsTest, GroupWithoutUnitsWritesNoRowButBuildsItsCells) {
  ReportContext ctx;
  // A group with no units writes no row, but its start cells are still built, so the unknown start
  // type 9 logs a message. It still takes group number 1, so the next group is g2/2 and gets row
  // 1.
  TMissionGroup empty = Group("Ghost", {});
  empty.AddRoutePoint(TRoutePoint(1, "F", 9));  // an unknown start type shows the call
  TMissionGroup next = Group("Next", {Jet(5, "Next 1")});
  WriteSection(ctx, {empty, next}, true);

  EXPECT_EQ(ctx.host.log, (std::vector<std::string>{"Ooops: ' - ' in 'BuildTakeOffString'"}));
  ASSERT_EQ(CsvOf(ctx.st).size(), 1u);
  EXPECT_TRUE(CsvOf(ctx.st)[0].starts_with("1;Nordland;airplane;g2/2;Next;")) << CsvOf(ctx.st)[0];
}

}  // namespace
