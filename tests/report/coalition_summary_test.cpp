/*
 * Checks LogCoalitionSummary, which writes only to the host log. It writes a rule, then a header
 * that counts the countries holding at least one group. Each such country then gets its group and
 * unit totals and one line per category that has units. The CSV stays empty, and nothing is logged
 * for a coalition without groups or while LogEnabled is false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/overview_report.h"
#include "report_fixtures.h"

using namespace report_test;

namespace {

const std::string kRule(65, '-');

// Builds group "G" with units numbered 1 to units; zero gives a group with no unit, which still
// counts as a group.
TMissionGroup GroupOf(int units) {
  std::vector<TMissionUnit> list;
  for (int i = 1; i <= units; ++i) list.push_back(Unit(i, "U", "T"));
  return Group("G", list);
}

TEST(CoalitionSummaryTest, CountriesWithGroupsAndTheirUnitsPerCategory) {
  TMissionCountry nordland("Nordland");
  nordland.AddGroup(GroupOf(2), catPlane);
  nordland.AddGroup(GroupOf(0), catPlane);  // counts as a group, adds no unit
  nordland.AddGroup(GroupOf(3), catShip);
  nordland.AddGroup(GroupOf(1), catStatic);
  nordland.AddGroup(GroupOf(2), catVehicle);
  TMissionCountry sudland("Sudland");
  sudland.AddGroup(GroupOf(1), catHelicopter);
  TMissionCountry empty("Westland");
  empty.AddGroup(GroupOf(0), catStatic);

  // The header shows the side "blue", not the name "Blue".
  TCoalition blue("Blue");
  blue.SetSide("blue");
  blue.AddCountry(TMissionCountry("Atlantis"));
  blue.AddCountry(nordland);
  blue.AddCountry(sudland);
  blue.AddCountry(empty);

  ReportContext ctx;
  // Atlantis has no group and is left out, which gives 3 countries. Nordland sums 2+0+3+1+2 = 8
  // units in 5 groups. Westland's only group is empty, so it gets its totals but no category line.
  LogCoalitionSummary(ctx.st, blue);
  EXPECT_EQ(ctx.host.log, (std::vector<std::string>{
                              kRule,
                              "Coalition blue has 3 countries",
                              "  Nordland has 5 groups with 8 units in total",
                              "   - airplanes   = 2",
                              "   - ships       = 3",
                              "   - statics     = 1",
                              "   - vehicles    = 2",
                              "  Sudland has 1 groups with 1 units in total",
                              "   - helicopters = 1",
                              "  Westland has 1 groups with 0 units in total",
                          }));
  EXPECT_TRUE(CsvOf(ctx.st).empty());
}

TEST(CoalitionSummaryTest, SilentWithoutGroupsOrWithTheLogSwitchOff) {
  TCoalition none("Red");
  none.SetSide("red");
  none.AddCountry(TMissionCountry("Atlantis"));
  ReportContext ctx;
  LogCoalitionSummary(ctx.st, none);
  LogCoalitionSummary(ctx.st, TCoalition("Neutrals"));
  EXPECT_TRUE(ctx.host.log.empty());

  TMissionCountry one("Nordland");
  one.AddGroup(GroupOf(1), catPlane);
  TCoalition red("Red");
  red.SetSide("red");
  red.AddCountry(one);
  ctx.st.LogEnabled = false;
  LogCoalitionSummary(ctx.st, red);
  EXPECT_TRUE(ctx.host.log.empty());

  ctx.st.LogEnabled = true;
  LogCoalitionSummary(ctx.st, red);
  // Index 1, since index 0 is the rule line.
  EXPECT_EQ(ctx.host.log[1], "Coalition red has 1 countries");
}

}  // namespace
