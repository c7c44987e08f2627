/*
 * Tests the FARP and TACAN row writers, which take a TOverviewBlock already started on a country
 * and a group. They write one 26-cell CSV row per unit flagged as FARP or TACAN, and skip other
 * units while still counting them in the u i/n cell. With show-all unchecked, the country cell
 * appears only on the country's first row, the group cells only on each group's first written row,
 * and full detail cells only for the group's first unit. The detail-cell builders are also tested
 * on their own, including the decimal separator.
 */
#include "report/farp_tacan_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"

using namespace report_test;

namespace {

TMissionUnit Farp(int id, const std::string& name) {
  TMissionUnit unit = Unit(id, name, "FARP");
  unit.SetIsFarp(true);
  return unit;
}

TMissionUnit Tacan(int id, const std::string& name) {
  TMissionUnit unit = Unit(id, name, "TACAN_beacon");
  unit.SetIsTacan(true);
  return unit;
}

TMissionGroup FarpNorth() {
  TMissionGroup group = Group("FARP North", {Farp(201, "North Pad"), Farp(202, "South Pad")});
  group.SetLateActivation(true);
  group.SetFrequency(127.5f);
  return group;
}

TMissionGroup BeaconGroup() {
  TMissionGroup group = Group("Beacon Group", {Tacan(305, "TCN-1"), Unit(306, "Truck", "Ural")});
  group.SetHidden(true);
  group.SetBeaconCallsign("TKR");
  group.SetBeaconChannel(59);
  group.SetBeaconMode("X");
  return group;
}

// Units 1 and 2 are plain vehicles; 3 and 4 are beacons. No beacon settings.
TMissionGroup Relay() {
  return Group("Relay", {Unit(408, "Truck 1", "Ural"), Unit(409, "Truck 2", "Ural"),
                         Tacan(410, "TCN-3"), Tacan(411, "TCN-4")});
}

struct Section {
  std::string category;
  int k;
  int n;
  TMissionGroup group;
};

// Starts the block at firstRow in country Nordland. Each section then starts its group, and "farp"
// sections go to WriteFarpRows while all others go to WriteTacanRows. Returns every CSV line
// written.
std::vector<std::string> WriteSections(ReportContext& ctx, int firstRow,
                                       const std::vector<Section>& sections) {
  TOverviewBlock block(ctx.st);
  block.RowCounter = firstRow;
  block.StartCountry("Nordland");
  for (const Section& s : sections) {
    block.StartGroup(s.category, s.k, s.n, s.group);
    if (s.category == "farp")
      WriteFarpRows(block, s.group);
    else
      WriteTacanRows(block, s.group);
  }
  return CsvOf(ctx.st);
}

TEST(FarpTacanRowsTest, RowsOfOneCountryWithShowAllUnchecked) {
  ReportContext ctx;
  ctx.host.showAll = false;
  const std::vector<std::string> rows = WriteSections(
      ctx, 12,
      {{"farp", 2, 3, FarpNorth()}, {"tacan", 1, 2, BeaconGroup()}, {"tacan", 2, 2, Relay()}});

  // Row 13 keeps the FARP frequency though reduced, and the country cell is written only on row
  // 12. Row 14 shows the group's Hidden flag and the TKR - 59X beacon because TCN-1 is unit 1 of
  // 2.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "12;Nordland;farp;g2/3;FARP North;;Late;;;;;;;u1/2;201;FARP;;;North Pad;;;;"
                      "127.50 MHz;;;;",
                      "13;;;;;;;;;;;;;u2/2;202;FARP;;;South Pad;;;;127.50 MHz;;;;",
                      "14;;tacan;g1/2;Beacon Group;Hidden;;;;;;;;u1/2;305;TACAN_beacon;;;TCN-1;"
                      "..;..;..;..;TKR - 59X;;;",
                      // The group's first row, yet reduced: unit 3 is not the group's first unit.
                      "15;;tacan;g2/2;Relay;;;;;;;;;u3/4;410;TACAN_beacon;;;TCN-3;;;;;;;;",
                      "16;;;;;;;;;;;;;u4/4;411;TACAN_beacon;;;TCN-4;;;;;;;;",
                  }));
  for (const std::string& row : rows) EXPECT_EQ(CellCount(row), 26) << row;
}

TEST(FarpTacanRowsTest, RowsOfOneCountryWithShowAllChecked) {
  ReportContext ctx;
  ctx.host.showAll = true;
  TMissionGroup relay = Relay();
  const std::vector<std::string> rows =
      WriteSections(ctx, 6, {{"farp", 2, 3, FarpNorth()}, {"tacan", 2, 2, relay}});

  // With show-all checked every row repeats the country and group cells, and TCN-3 gets the full
  // ".." cells; Relay sets no beacon, so the beacon cell stays empty.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "6;Nordland;farp;g2/3;FARP North;;Late;;;;;;;u1/2;201;FARP;;;North Pad;;;;"
                      "127.50 MHz;;;;",
                      "7;Nordland;farp;g2/3;FARP North;;Late;;;;;;;u2/2;202;FARP;;;South Pad;;;;"
                      "127.50 MHz;;;;",
                      "8;Nordland;tacan;g2/2;Relay;;;;;;;;;u3/4;410;TACAN_beacon;;;TCN-3;"
                      "..;..;..;..;;;;",
                      "9;Nordland;tacan;g2/2;Relay;;;;;;;;;u4/4;411;TACAN_beacon;;;TCN-4;"
                      "..;..;..;..;;;;",
                  }));
  for (const std::string& row : rows) EXPECT_EQ(CellCount(row), 26) << row;
}

TEST(FarpTacanRowsTest, UnflaggedUnitsGetNoRowButCountInTheUnitCell) {
  struct Case {
    std::string what;
    std::string category;
    TMissionGroup group;
    std::vector<std::string> rows;
  };
  TMissionGroup farpSecond = Group("Depot", {Unit(1, "Crate", "container"), Farp(2, "Pad")});
  TMissionGroup trucks = Group("Trucks", {Unit(3, "T1", "Ural"), Unit(4, "T2", "Ural")});
  // The Depot row is labelled u2/2 because the crate still counts. Its group sets no frequency,
  // which gives 0.00 MHz. Groups with no flagged unit, or with no unit at all, write nothing.
  const std::vector<Case> cases = {
      {"FARP as unit 2 of 2", "farp", farpSecond,
       {"1;Nordland;farp;g1/1;Depot;;;;;;;;;u2/2;2;FARP;;;Pad;;;;0.00 MHz;;;;"}},
      {"static group without FARP", "farp", trucks, {}},
      {"vehicle group without TACAN", "tacan", trucks, {}},
      {"vehicle group without units", "tacan", Group("Empty", {}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext ctx;
    ctx.host.showAll = false;
    EXPECT_EQ(WriteSections(ctx, 1, {{c.category, 1, 1, c.group}}), c.rows);
  }
}

TEST(FarpTacanRowsTest, DetailCells) {
  const TMissionUnit unit = Tacan(7, "TCN");
  struct Case {
    std::string what;
    std::string callsign;
    int channel;
    std::string mode;
    bool fullRow;
    std::string cells;
  };
  // The beacon text is callsign, " - ", channel and mode. A channel of 0 or below leaves that cell
  // empty, and a reduced row keeps only the unit name.
  const std::vector<Case> cases = {
      {"beacon", "TKR", 59, "X", true, "TCN;..;..;..;..;TKR - 59X;;;"},
      {"channel without callsign and mode", "", 59, "", true, "TCN;..;..;..;..; - 59;;;"},
      {"channel 0", "TKR", 0, "X", true, "TCN;..;..;..;..;;;;"},
      {"negative channel", "TKR", -1, "X", true, "TCN;..;..;..;..;;;;"},
      {"reduced row", "TKR", 59, "X", false, "TCN;;;;;;;;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMissionGroup group;
    group.SetBeaconCallsign(c.callsign);
    group.SetBeaconChannel(c.channel);
    group.SetBeaconMode(c.mode);
    EXPECT_EQ(TacanDetailCells(unit, group, c.fullRow), c.cells);
    EXPECT_EQ(CellCount(c.cells), 8);
  }

  TMissionGroup heliport;
  heliport.SetFrequency(127.5f);
  // FarpDetailCells takes no full-row flag; it writes the name and the group's frequency with the
  // current decimal separator.
  EXPECT_EQ(FarpDetailCells(Farp(1, "Pad"), heliport), "Pad;;;;127.50 MHz;;;;");
  DecimalSeparatorScope comma(',');
  EXPECT_EQ(FarpDetailCells(Farp(1, "Pad"), heliport), "Pad;;;;127,50 MHz;;;;");
}

}  // namespace
