/*
 * Tests BuildStartEndCells, which turns a group's route into six CSV cells: three for the start
 * (type, ID, place) and three for the end. Each half defaults to "..;-;--;". Only routes of one or
 * two points are read: the first point sets the start if it is airborne or a take-off type, and
 * the last sets the end only if it is a landing. Link units replace the ID and place of runway,
 * parking and landing halves. The per-type builders' error lines, the TBD and AIR patches and the
 * nearest-airbase lookup are tested too.
 */
#include "report/start_end_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"

using namespace report_test;

namespace {

const std::string kDefault = "..;-;--;";
const std::string kTakeOffError = "Ooops: ' - ' in 'BuildTakeOffString'";

struct TakeOffType {
  int code;
  std::string name;
};
// Take-off codes 2 to 6 and the names the start cell prints for them.
const std::vector<TakeOffType> kTakeOffTypes = {
    {2, "Runway"}, {3, "Parking"}, {4, "Parking, Hot"}, {5, "Ground"}, {6, "Ground, Hot"}};

TRoutePoint Airborne() { return TRoutePoint(0, "AIR", stAirborne); }
const std::string kAirborneHalf = "Airborne;0;AIR;";
TRoutePoint LandingAt(int id) { return TRoutePoint(id, "Field L", stLanding); }
// The point ID is 10 plus the code, so a runway take-off prints "Runway;12;Field A;".
TRoutePoint TakeOff(const TakeOffType& t) { return TRoutePoint(10 + t.code, "Field A", t.code); }
std::string TakeOffHalf(const TakeOffType& t) {
  return t.name + ";" + std::to_string(10 + t.code) + ";Field A;";
}

struct ShapeCase {
  std::string what;
  std::vector<TRoutePoint> points;
  std::string cells;
  std::vector<std::string> log;
};

// Every shape of route: no, one, two and three route points with each start type.
std::vector<ShapeCase> RouteShapes() {
  const std::string landingHalf = "Landing;14;Field L;";
  // A lone point without action gives defaults silently, but as the first of two points it logs
  // the take-off error. Unknown codes log " - " in that line. A landing first or an airborne point
  // last gives the default half without a log line. Three or more points give defaults on both
  // halves, even with a runway start and a landing end.
  std::vector<ShapeCase> cases = {
      {"no route point", {}, kDefault + kDefault, {}},
      {"one point without action", {TRoutePoint(3, "Field X", stNone)}, kDefault + kDefault, {}},
      {"one airborne point", {Airborne()}, kAirborneHalf + kDefault, {}},
      {"one landing point", {LandingAt(14)}, kDefault + landingHalf, {}},
      {"one point of code -1", {TRoutePoint(3, "F", -1)}, kDefault + kDefault, {kTakeOffError}},
      {"one point of code 8", {TRoutePoint(3, "F", 8)}, kDefault + kDefault, {kTakeOffError}},
      {"airborne then landing", {Airborne(), LandingAt(14)}, kAirborneHalf + landingHalf, {}},
      {"airborne then runway",
       {Airborne(), TRoutePoint(9, "Field Z", stRunway)},
       kAirborneHalf + kDefault,
       {}},
      {"landing then landing", {LandingAt(13), LandingAt(14)}, kDefault + landingHalf, {}},
      {"landing then airborne", {LandingAt(13), Airborne()}, kDefault + kDefault, {}},
      {"no action then landing",
       {TRoutePoint(3, "F", stNone), LandingAt(14)},
       kDefault + landingHalf,
       {kTakeOffError}},
      {"code 9 then landing",
       {TRoutePoint(3, "F", 9), LandingAt(14)},
       kDefault + landingHalf,
       {kTakeOffError}},
      {"code -2 then runway",
       {TRoutePoint(3, "F", -2), TRoutePoint(9, "Field Z", stRunway)},
       kDefault + kDefault,
       {kTakeOffError}},
      {"three points: take-off and two landings",
       {TRoutePoint(12, "Field A", stRunway), LandingAt(13), LandingAt(14)},
       kDefault + kDefault,
       {}},
      {"four airborne points",
       {Airborne(), Airborne(), Airborne(), Airborne()},
       kDefault + kDefault,
       {}},
  };
  // Each take-off type alone, before a landing, and twice; the second take-off is not a landing,
  // so the end stays default.
  for (const TakeOffType& t : kTakeOffTypes) {
    cases.push_back({"one " + t.name + " point", {TakeOff(t)}, TakeOffHalf(t) + kDefault, {}});
    cases.push_back({t.name + " then landing",
                     {TakeOff(t), LandingAt(14)},
                     TakeOffHalf(t) + landingHalf,
                     {}});
    cases.push_back({t.name + " then " + t.name,
                     {TakeOff(t), TakeOff(t)},
                     TakeOffHalf(t) + kDefault,
                     {}});
  }
  return cases;
}

TEST(StartEndCellsTest, EveryRouteShapeGivesItsSixCells) {
  for (const ShapeCase& c : RouteShapes()) {
    SCOPED_TRACE(c.what);
    ReportContext ctx;
    ctx.st.LogEnabled = false;  // error lines are written whatever the log switch says
    TMissionGroup group;
    for (const TRoutePoint& p : c.points) group.AddRoutePoint(p);

    EXPECT_EQ(BuildStartEndCells(ctx.st, group), c.cells);
    EXPECT_EQ(ctx.host.log, c.log);
    EXPECT_EQ(CellCount(c.cells), 6);
  }
}

TEST(StartEndCellsTest, LinkUnitsNameParkingAndRunwayStartsAndLandings) {
  struct Case {
    std::string what;
    TRoutePoint point;
    int linkUnit;
    int landingLinkUnit;
    bool carrierInMap;
    std::string cells;
  };
  // For runway and parking starts, hot parking included, a non-zero LinkUnit replaces the ID and
  // place with the link unit's ID and its LinkUnits name, or "--" when absent. A ground start
  // keeps the point's cells. The landing half does the same from LandingLinkUnit, so link unit 8
  // is printed rather than the point's 7. A zero link unit keeps the point's own ID and name.
  const std::vector<Case> cases = {
      // A take-off from a carrier deck or a FARP pad.
      {"runway on a link unit", TRoutePoint(0, "--", stRunway), 5, 0, true,
       "Runway;5;Carrier;" + kDefault},
      {"runway on an unknown link unit", TRoutePoint(0, "--", stRunway), 5, 0, false,
       "Runway;5;--;" + kDefault},
      {"runway without link unit", TRoutePoint(12, "Field A", stRunway), 0, 0, true,
       "Runway;12;Field A;" + kDefault},
      {"ground ignores the link unit", TRoutePoint(0, "TBD", stGround), 5, 0, true,
       "Ground;0;TBD;" + kDefault},
      {"parking without link unit", TRoutePoint(22, "Field P", stParking), 0, 0, true,
       "Parking;22;Field P;" + kDefault},
      {"hot parking on a link unit", TRoutePoint(5, "--", stParkingHot), 5, 0, true,
       "Parking, Hot;5;Carrier;" + kDefault},
      {"hot parking on an unknown link unit", TRoutePoint(5, "--", stParkingHot), 5, 0, false,
       "Parking, Hot;5;--;" + kDefault},
      {"parking on link unit 5", TRoutePoint(5, "old", stParking), 5, 0, true,
       "Parking;5;Carrier;" + kDefault},
      {"landing on a link unit", TRoutePoint(7, "--", stLanding), 0, 7, true,
       kDefault + "Landing;7;Deck Seven;"},
      {"landing on an unknown link unit", TRoutePoint(7, "--", stLanding), 0, 8, true,
       kDefault + "Landing;8;--;"},
      {"landing without link unit", TRoutePoint(14, "Field L", stLanding), 5, 0, true,
       kDefault + "Landing;14;Field L;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext ctx;
    if (c.carrierInMap) ctx.st.LinkUnits[5] = TLinkUnit{5, "Carrier", {}};
    ctx.st.LinkUnits[7] = TLinkUnit{7, "Deck Seven", {}};
    TMissionGroup group;
    group.SetLinkUnit(c.linkUnit);
    group.SetLandingLinkUnit(c.landingLinkUnit);
    group.AddRoutePoint(c.point);

    EXPECT_EQ(BuildStartEndCells(ctx.st, group), c.cells);
    EXPECT_TRUE(ctx.host.log.empty());
  }
}

TEST(StartEndCellsTest, BuildersRefuseStartTypesTheyDoNotServe) {
  ReportContext ctx;
  ctx.st.LogEnabled = false;
  const TMissionGroup group;

  // Each builder returns the default half for a type it does not serve; stNone's name prints as "
  // - ".
  EXPECT_EQ(BuildTakeOffString(ctx.st, group, Airborne()), kDefault);
  EXPECT_EQ(BuildTakeOffString(ctx.st, group, LandingAt(3)), kDefault);
  EXPECT_EQ(BuildLandingString(ctx.st, group, TRoutePoint(12, "Field A", stRunway)), kDefault);
  EXPECT_EQ(BuildAirborneString(ctx.st, TRoutePoint(0, "x", stNone)), kDefault);
  EXPECT_EQ(BuildAirborneString(ctx.st, TRoutePoint(0, "x", stGround)), kDefault);

  // Only the take-off line quotes the type name.
  EXPECT_EQ(ctx.host.log, (std::vector<std::string>{
                              "Ooops: 'Airborne' in 'BuildTakeOffString'",
                              "Ooops: 'Landing' in 'BuildTakeOffString'",
                              "Ooops: Runway in 'BuildLandingString'",
                              "Ooops:  -  in 'BuildAirborneString'",
                              "Ooops: Ground in 'BuildAirborneString'",
                          }));
}

TEST(StartEndCellsTest, PatchesReplaceTheFirstCapitalOccurrenceOnly) {
  struct Case {
    std::string cells;
    bool tbd;  // ReplaceTbdWithAirbase, else ReplaceAirWithAirbase
    std::string airbase;
    std::string result;
  };
  // Both patches match case-sensitively and replace only the first occurrence, even inside a
  // longer word as "xTBDx" shows. Each leaves the other's token alone.
  const std::vector<Case> cases = {
      {"Ground;0;TBD;..;-;--;", true, "**", "Ground;0;**;..;-;--;"},
      {"Airborne;0;AIR;..;-;--;", false, "Field B (3.250 km)",
       "Airborne;0;Field B (3.250 km);..;-;--;"},
      {"Ground;0;tbd;..;-;--;", true, "X", "Ground;0;tbd;..;-;--;"},
      {"Airborne;0;Air;..;-;--;", false, "X", "Airborne;0;Air;..;-;--;"},
      {"Ground;0;TBD;Landing;0;TBD;", true, "X", "Ground;0;X;Landing;0;TBD;"},
      {"..;-;--;Landing;0;AIR;", false, "X", "..;-;--;Landing;0;X;"},
      {"Ground;0;xTBDx;..;-;--;", true, "X", "Ground;0;xXx;..;-;--;"},
      {"Ground;0;TBD;..;-;--;", false, "X", "Ground;0;TBD;..;-;--;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    const std::string patched = c.tbd ? ReplaceTbdWithAirbase(c.cells, c.airbase)
                                      : ReplaceAirWithAirbase(c.cells, c.airbase);
    EXPECT_EQ(patched, c.result);
  }
}

TEST(StartEndCellsTest, NearestAirbaseNameAnswersFromTheCoordinates) {
  ReportContext ctx;
  // With no coordinates loaded the answer is "**".
  EXPECT_EQ(NearestAirbaseName(ctx.ab, TMapPosition{100.0, 200.0}), "**");

  LoadCoords(ctx.ab, {{"Field B", TMapPosition{0.0, 0.0}}, {"Field C", TMapPosition{90000.0, 0.0}}});
  // The nearest airfield wins, shown with its unpadded name and its distance in km to three
  // decimals. Point (3250, 0) lies 3250 m from Field B at the origin, against 86750 m from Field
  // C. Point (89000, 0) lies 1000 m from Field C.
  EXPECT_EQ(NearestAirbaseName(ctx.ab, TMapPosition{3250.0, 0.0}), "Field B (3.250 km)");
  EXPECT_EQ(NearestAirbaseName(ctx.ab, TMapPosition{89000.0, 0.0}), "Field C (1.000 km)");
}

}  // namespace
