#include "scanner/route_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

using groupfix::ActionTask;
using groupfix::kNoTask;
using groupfix::Route;
using groupfix::Waypoint;

namespace {

const std::string kRouteEnd = "}, -- end of [\"route\"]";

// The editor's first waypoint of an air-started group.
std::string AirStart(int n = 1) {
  return Waypoint(n, {R"(["alt"] = 2000,)", R"(["action"] = "Turning Point",)", R"(["alt_type"] = "BARO",)",
                      kNoTask, R"(["type"] = "Turning Point",)", R"(["ETA"] = 0,)",
                      R"(["ETA_locked"] = true,)", R"(["y"] = 100,)", R"(["x"] = 200,)"});
}

// A departure waypoint: the action line, then the editor's keys; the airdrome line stands
// well below the action, as in missions written by the editor.
std::string Departure(int n, const std::string& action, const std::string& airdromeLine) {
  return Waypoint(n, {R"(["alt"] = 25,)", R"(["action"] = "From )" + action + R"(",)",
                      R"(["alt_type"] = "BARO",)", R"(["speed"] = 138.9,)", kNoTask,
                      R"(["type"] = "TakeOffParking",)", R"(["ETA"] = 0,)", airdromeLine,
                      R"(["y"] = 100,)", R"(["x"] = 200,)"});
}

// A landing waypoint; targetLine names the airdrome or the unit (or is some other line).
std::string Landing(int n, const std::string& targetLine) {
  return Waypoint(n, {R"(["alt"] = 0,)", R"(["action"] = "Landing",)", R"(["alt_type"] = "BARO",)",
                      kNoTask, R"(["type"] = "Land",)", R"(["ETA"] = 1200.5,)", targetLine,
                      R"(["y"] = 300,)", R"(["x"] = 400,)"});
}

std::string TurningPoint(int n) {
  return Waypoint(n, {R"(["alt"] = 2000,)", R"(["action"] = "Turning Point",)", kNoTask,
                      R"(["type"] = "Turning Point",)", R"(["ETA"] = 812.25,)"});
}

class RouteReaderTest : public GroupReaderTest {
protected:
  void SetUp() override {
    GroupReaderTest::SetUp();
    UseAirbaseNames({{12, "Batumi"}, {13, "Kobuleti"}});
  }

  // Reads the route of the fixture, starting on its route line.
  TMissionGroup ReadRoute(const std::string& route, TMissionGroup group = TMissionGroup()) {
    Load(route, "[\"route\"] = ");
    return ReadRouteAirfields(st, ab, kRouteEnd, group);
  }

  void ExpectOnRouteEnd() const {
    EXPECT_EQ(st.CurrentLineIndex, IndexOf(kRouteEnd));
    EXPECT_EQ(st.CurrentLine, kRouteEnd);
  }
};

TEST_F(RouteReaderTest, AirStartThenLandingAtAnAirdromeGivesTwoPointsAirborneFirst) {
  const TMissionGroup group =
      ReadRoute(Route({AirStart(1), TurningPoint(2), Landing(3, R"(["airdromeId"] = 12,)")}));

  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "AIR", 1}, {12, "Batumi", 7}}));
  EXPECT_EQ(group.GetLinkUnit(), 0);
  EXPECT_EQ(group.GetLandingLinkUnit(), 0);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "Afb Status = Airborne",
                          "Afb Status = Landing",
                          ">>>> AirdromeID = 12 (line " + NumberOf("[\"airdromeId\"] = 12,") + ")",
                      }));
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, OnlyATurningPointDirectlyFollowedByEtaZeroIsAnAirStart) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases{
      {"another ETA", {R"(["type"] = "Turning Point",)", R"(["ETA"] = 512.5,)"}},
      {"a line between", {R"(["type"] = "Turning Point",)", R"(["ETA_locked"] = true,)", R"(["ETA"] = 0,)"}},
      {"a fly-over point", {R"(["type"] = "Fly Over Point",)", R"(["ETA"] = 0,)"}},
      {"ETA before the type", {R"(["ETA"] = 0,)", R"(["type"] = "Turning Point",)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.log.clear();
    const TMissionGroup group = ReadRoute(Route({Waypoint(1, c.keys)}));
    EXPECT_EQ(group.RoutePointCount(), 0);
    EXPECT_TRUE(host.log.empty());
    ExpectOnRouteEnd();
  }
}

TEST_F(RouteReaderTest, DepartureFromAnAirdromeTakesTheLaterAirdromeLine) {
  struct Case {
    std::string action;
    int code;
    std::string status;
  };
  const std::vector<Case> cases{
      {"Parking Area", 3, "Parking"},
      {"Parking Area Hot", 4, "Parking, Hot"},
      {"Runway", 2, "Runway"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    host.log.clear();
    TMissionGroup given;
    given.SetLinkUnit(99);  // a departure from an airdrome clears an earlier link unit
    const TMissionGroup group =
        ReadRoute(Route({Departure(1, c.action, R"(["airdromeId"] = 12,)"), TurningPoint(2)}), given);

    EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{12, "Batumi", c.code}}));
    EXPECT_EQ(group.GetLinkUnit(), 0);
    EXPECT_EQ(host.log, (std::vector<std::string>{
                            "Afb Status = " + c.status,
                            ">>>> AirdromeID = 12 (line " + NumberOf("[\"airdromeId\"] = 12,") + ")",
                        }));
    ExpectOnRouteEnd();
  }
}

TEST_F(RouteReaderTest, StartFromAShipTakesTheLinkUnitBelowTheActionAndTheNextAirdrome) {
  // The editor's own layout of a start from a carrier or FARP.
  const std::string shipStart = Waypoint(1, {R"(["alt"] = 0,)", R"(["action"] = "From Runway",)",
                                             R"(["alt_type"] = "BARO",)", R"(["linkUnit"] = 47,)",
                                             R"(["helipadId"] = 47,)", kNoTask, R"(["type"] = "TakeOff",)"});

  // The landing waypoint's airdrome is the first one after the window.
  TMissionGroup group = ReadRoute(Route({shipStart, Landing(2, R"(["airdromeId"] = 13,)")}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{13, "Kobuleti", 2}, {13, "Kobuleti", 7}}));
  EXPECT_EQ(group.GetLinkUnit(), 47);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "Afb Status = Runway",
                          ">>>> LinkUnit = 47 (line " + NumberOf("[\"linkUnit\"] = 47,") + ")",
                          ">>>> AirdromeID = 13 (line " + NumberOf("[\"airdromeId\"] = 13,") + ")",
                          "Afb Status = Landing",
                          ">>>> AirdromeID = 13 (line " + NumberOf("[\"airdromeId\"] = 13,") + ")",
                      }));

  // Back onto the ship: no airdrome before the route ends, so the departure names ID 0.
  host.log.clear();
  group = ReadRoute(Route({shipStart, Landing(2, R"(["linkUnit"] = 48,)")}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "--", 2}, {48, "--", 7}}));
  EXPECT_EQ(group.GetLinkUnit(), 47);
  EXPECT_EQ(group.GetLandingLinkUnit(), 48);
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, DepartureWindowIsTheActionLineAndTheThreeLinesAfterIt) {
  // A link unit four lines below the action is outside the window; an airdrome inside the
  // window is passed over, as the airdrome search starts after it.
  const std::string linkTooLate = Waypoint(
      1, {R"(["action"] = "From Parking Area",)", R"(["a"] = 1,)", R"(["b"] = 2,)", R"(["c"] = 3,)",
          R"(["linkUnit"] = 47,)", R"(["airdromeId"] = 12,)"});
  TMissionGroup group = ReadRoute(Route({linkTooLate}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{12, "Batumi", 3}}));
  EXPECT_EQ(group.GetLinkUnit(), 0);

  const std::string airdromeTooEarly = Waypoint(
      1, {R"(["action"] = "From Parking Area",)", R"(["airdromeId"] = 12,)", R"(["linkUnit"] = 47,)",
          R"(["a"] = 1,)", R"(["b"] = 2,)"});
  group = ReadRoute(Route({airdromeTooEarly}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "--", 3}}));
  EXPECT_EQ(group.GetLinkUnit(), 47);
}

TEST_F(RouteReaderTest, GroundStartIsToBeDecidedAndKeepsTheLinkUnit) {
  struct Case {
    std::string action;
    int code;
    std::string status;
  };
  const std::vector<Case> cases{{"Ground Area", 5, "Ground"}, {"Ground Area Hot", 6, "Ground, Hot"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    host.log.clear();
    TMissionGroup given;
    given.SetLinkUnit(5);
    const TMissionGroup group =
        ReadRoute(Route({Departure(1, c.action, R"(["airdromeId"] = 12,)")}), given);
    EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "TBD", c.code}}));
    EXPECT_EQ(group.GetLinkUnit(), 5);
    EXPECT_EQ(host.log, (std::vector<std::string>{"Afb Status = " + c.status}));
  }
}

TEST_F(RouteReaderTest, UnknownDepartureActionIsLoggedAndRecordsNothing) {
  const TMissionGroup group =
      ReadRoute(Route({Departure(1, "Parking area", R"(["airdromeId"] = 12,)")}));
  EXPECT_EQ(group.RoutePointCount(), 0);
  EXPECT_EQ(host.log, (std::vector<std::string>{"Afb Status =  - "}));
}

TEST_F(RouteReaderTest, LandingTakesWhicheverOfAirdromeAndUnitComesFirst) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    TPointView point;
    int landingLinkUnit;
  };
  const std::vector<Case> cases{
      {"airdrome", {R"(["action"] = "Landing",)", R"(["airdromeId"] = 12,)", R"(["linkUnit"] = 47,)"},
       {12, "Batumi", 7}, 0},
      // The link units are collected after the scan: the name is "--" for now.
      {"ship", {R"(["action"] = "Landing",)", R"(["linkUnit"] = 47,)", R"(["airdromeId"] = 12,)"},
       {47, "--", 7}, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TMissionGroup group = ReadRoute(Route({AirStart(1), Waypoint(2, c.keys)}));
    EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "AIR", 1}, c.point}));
    EXPECT_EQ(group.GetLandingLinkUnit(), c.landingLinkUnit);
    ExpectOnRouteEnd();
  }
}

TEST_F(RouteReaderTest, LandingInTheOpenRecordsNoPoint) {
  // No airdrome or unit before the route ends: a copy of the air start would read as a
  // landing, so nothing is added.
  const TMissionGroup group = ReadRoute(Route({AirStart(1), Landing(2, R"(["helipadId"] = 0,)")}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "AIR", 1}}));
  EXPECT_EQ(host.log, (std::vector<std::string>{"Afb Status = Airborne", "Afb Status = Landing"}));
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, OpenLandingRunsOnToALaterAirdromeAndYieldsOneLanding) {
  const TMissionGroup group = ReadRoute(Route({Departure(1, "Ground Area", R"(["y"] = 0,)"),
                                               Landing(2, R"(["y"] = 5,)"),
                                               Landing(3, R"(["airdromeId"] = 13,)")}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "TBD", 5}, {13, "Kobuleti", 7}}));
  EXPECT_EQ(LogLinesStartingWith("Afb Status = Landing").size(), 1u);
}

TEST_F(RouteReaderTest, PointsComeInPassOrderNotWaypointOrder) {
  // Landings at two airdromes around a departure: departure first, then both landings.
  const TMissionGroup group = ReadRoute(Route({Landing(1, R"(["airdromeId"] = 13,)"),
                                               Departure(2, "Parking Area", R"(["airdromeId"] = 12,)"),
                                               Landing(3, R"(["airdromeId"] = 12,)")}));
  EXPECT_EQ(RoutePoints(group),
            (std::vector<TPointView>{{12, "Batumi", 3}, {13, "Kobuleti", 7}, {12, "Batumi", 7}}));
}

TEST_F(RouteReaderTest, EarlierRoutePointsAreReplaced) {
  TMissionGroup given;
  given.AddRoutePoint(TRoutePoint(5, "old", 3));
  const TMissionGroup group = ReadRoute(Route({TurningPoint(1)}), given);
  EXPECT_EQ(group.RoutePointCount(), 0);
}

TEST_F(RouteReaderTest, OnlyTheFirstBeaconActionIsRead) {
  const std::string first = Waypoint(
      1, {R"(["action"] = "Turning Point",)",
          ActionTask("ActivateBeacon", {R"(["type"] = 4,)", R"(["callsign"] = "TKR",)",
                                        R"(["modeChannel"] = "X",)", R"(["name"] = "Tarawa",)",
                                        R"(["channel"] = 11,)", R"(["frequency"] = 972000000,)"})});
  const std::string second = Waypoint(
      2, {ActionTask("ActivateBeacon", {R"(["callsign"] = "ARC",)", R"(["modeChannel"] = "Y",)",
                                        R"(["name"] = "Other",)", R"(["channel"] = 64,)"})});
  const TMissionGroup group = ReadRoute(Route({first, second}));

  EXPECT_EQ(group.GetBeaconName(), "Tarawa");
  EXPECT_EQ(group.GetBeaconCallsign(), "TKR");
  EXPECT_EQ(group.GetBeaconChannel(), 11);
  EXPECT_EQ(group.GetBeaconMode(), "X");
  EXPECT_EQ(host.log, (std::vector<std::string>{"_BeaconSign = TKR", "_BeaconMode = X"}));
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, BeaconActionSetsOnlyTheFieldsItNames) {
  TMissionGroup given;
  given.SetBeaconName("kept name");
  given.SetBeaconMode("Y");
  const std::string beacon =
      Waypoint(1, {ActionTask("ActivateBeacon", {R"(["callsign"] = "TKR",)", R"(["channel"] = 11,)"})});
  TMissionGroup group = ReadRoute(Route({beacon}), given);
  EXPECT_EQ(group.GetBeaconName(), "kept name");
  EXPECT_EQ(group.GetBeaconCallsign(), "TKR");
  EXPECT_EQ(group.GetBeaconChannel(), 11);
  EXPECT_EQ(group.GetBeaconMode(), "Y");

  // A route without a beacon action leaves all four alone.
  group = ReadRoute(Route({AirStart(1)}), given);
  EXPECT_EQ(group.GetBeaconName(), "kept name");
  EXPECT_EQ(group.GetBeaconCallsign(), "");
  EXPECT_EQ(group.GetBeaconChannel(), 0);
  EXPECT_EQ(group.GetBeaconMode(), "Y");
}

TEST_F(RouteReaderTest, BrokenValuesAndMissingEndsLeaveTheReader) {
  const std::string badChannel =
      Waypoint(1, {ActionTask("ActivateBeacon", {R"(["channel"] = 11a,)"})});
  EXPECT_THROW(ReadRoute(Route({badChannel})), EConvertError);
  EXPECT_THROW(ReadRoute(Route({Landing(1, R"(["airdromeId"] = 1.5,)")})), EConvertError);
  EXPECT_THROW(ReadRoute(Route({Departure(1, "Runway", R"(["airdromeId"] = ,)")})), EConvertError);

  std::string unclosed = Route({TurningPoint(1)});
  unclosed.erase(unclosed.find(kRouteEnd));
  EXPECT_THROW(ReadRoute(unclosed), EStringListError);
}

}  // namespace
