/*
 * Checks WriteCoalitionOverview, which writes a coalition title row, the column header and one row
 * per unit of each country's groups. It also logs each country, its group counts per category and
 * each group. Statics without a FARP unit and groups without units get no row but are still
 * counted and logged. The row count runs on across countries, starts from 1 again for each
 * coalition, and the CSV does not depend on the log switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/overview_report.h"
#include "report_fixtures.h"

using namespace report_test;

namespace {

// The log's separator line of 47 dashes.
const std::string kRule(47, '-');
// The header has the same 26 cells as every data row.
const std::string kHeader =
    "Count;Country;Category;Group;Name;Hidden (No);Late (No);Start;AFB;Airbase (nearest);End;"
    "AFB;Airbase;Unit;ID;Type;NVG;Parking;Name;Skin;Callsign;Skill;COM;TACAN;ICLS;1st Heading;";

// Takes the group by value, so the index is set on a copy, which is then returned.
TMissionGroup Indexed(TMissionGroup group, int index) {
  group.SetIndex(index);
  return group;
}

// Atlantis has no group; Nordland two plane groups, a static group without FARP and a
// vehicle group with a beacon; Sudland one ship group.
TCoalition Blue() {
  TMissionGroup hawk = Indexed(Group("Hawk", {Unit(11, "Hawk 1", "FA-18C_hornet"),
                                              Unit(12, "Hawk 2", "FA-18C_hornet")}),
                               3);
  hawk.SetLateActivation(true);
  TMissionGroup cobra = Indexed(Group("Cobra", {Unit(21, "Cobra 1", "FA-18C_hornet"),
                                                Unit(22, "Cobra 2", "FA-18C_hornet")}),
                                4);
  cobra.SetHidden(true);
  TMissionUnit beacon = Unit(31, "TCN", "TACAN_beacon");
  beacon.SetIsTacan(true);

  TMissionCountry nordland("Nordland");
  // Added vehicle first: the walk's order is fixed, not the order of storage.
  nordland.AddGroup(Indexed(Group("Beacons", {beacon}), 8), catVehicle);
  nordland.AddGroup(hawk, catPlane);
  nordland.AddGroup(Indexed(Group("Depot", {Unit(30, "Crate", "container")}), 7), catStatic);
  nordland.AddGroup(cobra, catPlane);

  TMissionCountry sudland("Sudland");
  sudland.AddGroup(Indexed(Group("Fleet", {Unit(41, "Carrier", "Carrier_A")}), 1), catShip);

  TCoalition blue("Blue");
  blue.SetSide("blue");
  blue.AddCountry(TMissionCountry("Atlantis"));
  blue.AddCountry(nordland);
  blue.AddCountry(sudland);
  return blue;
}

// Countries are numbered by their place in the coalition, so Atlantis, which has no groups and no
// log lines, still makes Nordland country 2. The counts come first, then each group; aircraft and
// ship groups name their first unit's type, while static and vehicle groups do not.
const std::vector<std::string> kBlueLog = {
    kRule,
    "Coalition: 'blue'",
    kRule,
    ">> country 2 - Nordland",
    ">> 2 airplane group(s)",
    ">> 1 static group(s)",
    ">> 1 vehicle group(s)",
    ">> airplane group 1 named 'Hawk' - index [3] - has 2 FA-18C_hornet unit(s)",
    ">> airplane group 2 named 'Cobra' - index [4] - has 2 FA-18C_hornet unit(s)",
    ">> static group 1 named 'Depot' - index [7] - has 1 unit(s)",
    ">> vehicle group 1 named 'Beacons' - index [8] - has 1 unit(s)",
    kRule,
    ">> country 3 - Sudland",
    ">> 1 ship group(s)",
    ">> ship group 1 named 'Fleet' - index [1] - has 1 Carrier_A unit(s)",
    kRule,
};

TEST(CoalitionOverviewTest, BlockWithShowAllUncheckedAndChecked) {
  const std::string planeTail = "0.00 MHz;;;;";
  const std::string noRoute = "..;-;--;..;-;--;";
  // The Depot static has no FARP and so no row. The TACAN vehicle's row is labelled tacan, and the
  // ship row shows its TACAN and ICLS cells as " - 0" and its heading as "0 °".
  const std::vector<std::string> reduced = {
      "Coalition:; blue",
      kHeader,
      "1;Nordland;airplane;g1/2;Hawk;;Late;" + noRoute +
          "u1/2;11;FA-18C_hornet;;-;Hawk 1;none;undefined;unknown;" + planeTail,
      "2;;;;;;;;;;;;;u2/2;12;;;-;Hawk 2;none;undefined;unknown;" + planeTail,
      "3;;airplane;g2/2;Cobra;Hidden;;" + noRoute +
          "u1/2;21;FA-18C_hornet;;-;Cobra 1;none;undefined;unknown;" + planeTail,
      "4;;;;;;;;;;;;;u2/2;22;;;-;Cobra 2;none;undefined;unknown;" + planeTail,
      "5;;tacan;g1/1;Beacons;;;;;;;;;u1/1;31;TACAN_beacon;;;TCN;..;..;..;..;;;;",
      "6;Sudland;ship;g1/1;Fleet;;;;;;;;;u1/1;41;Carrier_A;;;Carrier;none;undefined;unknown;"
      "0.00 MHz; - 0; - 0;0 °;",
  };
  const std::vector<std::string> full = {
      "Coalition:; blue",
      kHeader,
      "1;Nordland;airplane;g1/2;Hawk;;Late;" + noRoute +
          "u1/2;11;FA-18C_hornet;;-;Hawk 1;none;undefined;unknown;" + planeTail,
      "2;Nordland;airplane;g1/2;Hawk;;Late;" + noRoute +
          "u2/2;12;FA-18C_hornet;;-;Hawk 2;none;undefined;unknown;" + planeTail,
      "3;Nordland;airplane;g2/2;Cobra;Hidden;;" + noRoute +
          "u1/2;21;FA-18C_hornet;;-;Cobra 1;none;undefined;unknown;" + planeTail,
      "4;Nordland;airplane;g2/2;Cobra;Hidden;;" + noRoute +
          "u2/2;22;FA-18C_hornet;;-;Cobra 2;none;undefined;unknown;" + planeTail,
      "5;Nordland;tacan;g1/1;Beacons;;;;;;;;;u1/1;31;TACAN_beacon;;;TCN;..;..;..;..;;;;",
      "6;Sudland;ship;g1/1;Fleet;;;;;;;;;u1/1;41;Carrier_A;;;Carrier;none;undefined;unknown;"
      "0.00 MHz; - 0; - 0;0 °;",
  };
  for (const bool showAll : {false, true}) {
    SCOPED_TRACE(showAll ? "show all" : "reduced");
    ReportContext ctx;
    ctx.host.showAll = showAll;
    WriteCoalitionOverview(ctx.st, ctx.ab, Blue());

    const std::vector<std::string> csv = CsvOf(ctx.st);
    EXPECT_EQ(csv, showAll ? full : reduced);
    // The title row has only two cells and is left out of the cell count.
    for (size_t r = 1; r < csv.size(); ++r) EXPECT_EQ(CellCount(csv[r]), 26) << csv[r];
    // The log does not change with the show-all switch.
    EXPECT_EQ(ctx.host.log, kBlueLog);
  }
}

TEST(CoalitionOverviewTest, NothingForACoalitionWithoutGroups) {
  struct Case {
    std::string what;
    std::vector<TMissionCountry> countries;
  };
  const std::vector<Case> cases = {
      {"no country", {}},
      {"countries without groups", {TMissionCountry("Atlantis"), TMissionCountry("Lemuria")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext ctx;
    TCoalition red("Red");
    red.SetSide("red");
    for (const TMissionCountry& country : c.countries) red.AddCountry(country);
    WriteCoalitionOverview(ctx.st, ctx.ab, red);
    // A coalition without any group writes neither the title nor the header, and logs nothing, not
    // even the separator.
    EXPECT_TRUE(CsvOf(ctx.st).empty());
    EXPECT_TRUE(ctx.host.log.empty());
  }
}

TEST(CoalitionOverviewTest, GroupsWithoutRowsStillLogAndKeepTheirNumbers) {
  ReportContext ctx;
  ctx.host.showAll = false;
  TMissionCountry country("Nordland");
  // The units' types differ, yet the reduced second row leaves the type cell empty and the log
  // names only the first unit's type.
  country.AddGroup(Indexed(Group("Mixed", {Unit(1, "Huey", "UH-1H"), Unit(2, "Hip", "Mi-8MT")}), 2),
                   catHelicopter);
  // A ship group with no units writes no row and is logged as having 0 unknown units.
  country.AddGroup(Indexed(Group("Ghost Fleet", {}), 5), catShip);
  country.AddGroup(Indexed(Group("Crates", {Unit(3, "Crate", "container")}), 6), catStatic);
  TMissionUnit pad = Unit(4, "Pad", "FARP");
  pad.SetIsFarp(true);
  // Only the FARP static gets a row, yet it is numbered g2/2 because the Crates group before it
  // counts as g1.
  country.AddGroup(Indexed(Group("Pads", {pad}), 9), catStatic);
  TCoalition neutrals("Neutrals");
  neutrals.SetSide("neutrals");
  neutrals.AddCountry(country);

  WriteCoalitionOverview(ctx.st, ctx.ab, neutrals);

  EXPECT_EQ(CsvOf(ctx.st),
            (std::vector<std::string>{
                "Coalition:; neutrals",
                kHeader,
                "1;Nordland;helicopter;g1/1;Mixed;;;..;-;--;..;-;--;u1/2;1;UH-1H;;-;Huey;none;"
                "undefined;unknown;0.00 MHz;",
                "2;;;;;;;;;;;;;u2/2;2;;;-;Hip;none;undefined;unknown;0.00 MHz;",
                "3;;farp;g2/2;Pads;;;;;;;;;u1/1;4;FARP;;;Pad;;;;0.00 MHz;;;;",
            }));
  EXPECT_EQ(ctx.host.log,
            (std::vector<std::string>{
                kRule,
                "Coalition: 'neutrals'",
                kRule,
                ">> country 1 - Nordland",
                ">> 1 helicopter group(s)",
                ">> 1 ship group(s)",
                ">> 2 static group(s)",
                ">> helicopter group 1 named 'Mixed' - index [2] - has 2 UH-1H unit(s)",
                ">> ship group 1 named 'Ghost Fleet' - index [5] - has 0 unknown unit(s)",
                ">> static group 1 named 'Crates' - index [6] - has 1 unit(s)",
                ">> static group 2 named 'Pads' - index [9] - has 1 unit(s)",
                kRule,
            }));
}

TEST(CoalitionOverviewTest, CountRestartsWithEveryCoalitionAndCsvIgnoresTheLogSwitch) {
  ReportContext ctx;
  ctx.st.LogEnabled = false;
  WriteCoalitionOverview(ctx.st, ctx.ab, Blue());
  TCoalition red = Blue();
  red.SetSide("red");
  WriteCoalitionOverview(ctx.st, ctx.ab, red);

  const std::vector<std::string> csv = CsvOf(ctx.st);
  // Each coalition writes eight lines (title, header and six rows), so index 7 is blue's last row
  // and index 8 starts red.
  ASSERT_EQ(csv.size(), 16u);
  EXPECT_EQ(csv[7].substr(0, 2), "6;");
  EXPECT_EQ(csv[8], "Coalition:; red");
  EXPECT_EQ(csv[9], kHeader);
  // Red's rows count from 1 again.
  EXPECT_TRUE(csv[10].starts_with("1;Nordland;airplane;g1/2;Hawk;")) << csv[10];
  // With LogEnabled off nothing is logged, while the CSV is written as before.
  EXPECT_TRUE(ctx.host.log.empty());
}

}  // namespace
