/*
 * Checks ReadRouteAirfields, which reads a group's route from its route line to the given end
 * line. It returns the passed group with its route points, link units and beacon fields set. The
 * reading makes passes over the same lines in turn: the first beacon action, the air start, the
 * departures, then the landings, so points and log lines follow that order and not waypoint order.
 * Each point holds an id, a name and a code: 1 air start, 2 runway, 3 parking, 4 parking hot, 5
 * ground, 6 ground hot, 7 landing. Non-integer values throw EConvertError and running off the text
 * throws EStringListError.
 */
#include "scanner/route_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

using groupfix::ActionTask;
using groupfix::Keyed;
using groupfix::kNoTask;
using groupfix::Route;
using groupfix::Waypoint;

namespace {

const std::string kRouteEnd = "}, -- end of [\"route\"]";

// The editor's first waypoint of an air-started group.
std::string AirStart(int n = 1) {
  // ETA 0 on a first waypoint of type "Turning Point" is what the reader takes as an air start.
  return Waypoint(n, {R"(["alt"] = 2000,)", R"(["action"] = "Turning Point",)", R"(["alt_type"] = "BARO",)",
                      kNoTask, R"(["type"] = "Turning Point",)", R"(["ETA"] = 0,)",
                      R"(["ETA_locked"] = true,)", R"(["y"] = 100,)", R"(["x"] = 200,)"});
}

// A departure waypoint: the action line, then the editor's keys; the airdrome line stands
// well below the action, as in missions written by the editor.
std::string Departure(int n, const std::string& action, const std::string& airdromeLine) {
  // The airdrome line is the eighth key, several lines below the action, so the reader must look
  // past the action line to find it.
  return Waypoint(n, {R"(["alt"] = 25,)", R"(["action"] = "From )" + action + R"(",)",
                      R"(["alt_type"] = "BARO",)", R"(["speed"] = 138.9,)", kNoTask,
                      R"(["type"] = "TakeOffParking",)", R"(["ETA"] = 0,)", airdromeLine,
                      R"(["y"] = 100,)", R"(["x"] = 200,)"});
}

// A landing waypoint; targetLine names the airdrome or the unit (or is some other line).
std::string Landing(int n, const std::string& targetLine) {
  // targetLine stands after the ETA and decides whether the landing gets an airdrome point, a unit
  // point or none at all.
  return Waypoint(n, {R"(["alt"] = 0,)", R"(["action"] = "Landing",)", R"(["alt_type"] = "BARO",)",
                      kNoTask, R"(["type"] = "Land",)", R"(["ETA"] = 1200.5,)", targetLine,
                      R"(["y"] = 300,)", R"(["x"] = 400,)"});
}

std::string TurningPoint(int n) {
  // A nonzero ETA keeps this point from ever reading as an air start, so it adds no route point.
  return Waypoint(n, {R"(["alt"] = 2000,)", R"(["action"] = "Turning Point",)", kNoTask,
                      R"(["type"] = "Turning Point",)", R"(["ETA"] = 812.25,)"});
}

class RouteReaderTest : public GroupReaderTest {
protected:
  void SetUp() override {
    GroupReaderTest::SetUp();
    // Only ids 12 and 13 get names here, and the expected points below use exactly these two.
    UseAirbaseNames({{12, "Batumi"}, {13, "Kobuleti"}});
  }

  // Reads the route of the fixture, starting on its route line.
  TMissionGroup ReadRoute(const std::string& route, TMissionGroup group = TMissionGroup()) {
    // The reader expects to begin on the route line, so the cursor is put there before each read.
    Load(route, "[\"route\"] = ");
    // The group goes in by value and comes back with the results, and the given group's earlier
    // route points are dropped.
    return ReadRouteAirfields(st, ab, kRouteEnd, group);
  }

  void ExpectOnRouteEnd() const {
    // Whatever the route holds, a successful read must leave the cursor on the route's closing
    // line.
    EXPECT_EQ(st.CurrentLineIndex, IndexOf(kRouteEnd));
    EXPECT_EQ(st.CurrentLine, kRouteEnd);
  }
};

TEST_F(RouteReaderTest, AirStartThenLandingAtAnAirdromeGivesTwoPointsAirborneFirst) {
  const TMissionGroup group =
      ReadRoute(Route({AirStart(1), TurningPoint(2), Landing(3, R"(["airdromeId"] = 12,)")}));

  // The turning point in between adds nothing. The landing's log line names the airdrome line's
  // number in the loaded text.
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "AIR", 1}, {12, "Batumi", 7}}));
  // Neither an air start nor an airdrome landing sets a link unit.
  EXPECT_EQ(group.GetLinkUnit(), 0);
  EXPECT_EQ(group.GetLandingLinkUnit(), 0);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "Afb Status = Airborne",
                          "Afb Status = Landing",
                          ">>>> AirdromeID = 12 (line " + NumberOf("[\"airdromeId\"] = 12,") + ")",
                      }));
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, AirStartIsAFirstTurningPointWithEtaZeroWhateverTheKeyOrder) {
  const std::string properties = Keyed("properties", {R"(["vnav"] = 1,)", R"(["steer"] = 2,)"});
  struct Case {
    const char* what;
    std::vector<std::string> waypoints;
    bool airborne;
  };
  // The air start holds whatever the order of the type and ETA keys inside the first point. It
  // fails when the ETA has another value, the type is another, the two keys come from different
  // points, or only a later point matches.
  const std::vector<Case> cases{
      {"type directly above ETA", {AirStart(1)}, true},
      {"ETA above the type",
       {Waypoint(1, {R"(["ETA"] = 0,)", R"(["alt"] = 2000,)", R"(["type"] = "Turning Point",)"})},
       true},
      {"a properties table between type and ETA",
       {Waypoint(1, {R"(["type"] = "Turning Point",)", R"(["action"] = "Turning Point",)", properties,
                     R"(["ETA"] = 0,)", kNoTask})},
       true},
      // The task's own entry [1] closes further right than the point [1].
      {"the ETA below a task with an entry [1]",
       {Waypoint(1, {R"(["type"] = "Turning Point",)", ActionTask("ActivateBeacon", {R"(["channel"] = 11,)"}),
                     R"(["ETA"] = 0,)"})},
       true},
      // A key counts wherever it stands in a line, not only as the line's first key.
      {"ETA behind another key on its line",
       {Waypoint(1, {R"(["type"] = "Turning Point",)", R"(["ETA_locked"] = true, ["ETA"] = 0,)"})}, true},
      {"another ETA", {Waypoint(1, {R"(["type"] = "Turning Point",)", R"(["ETA"] = 512.5,)"})}, false},
      {"a fly-over point", {Waypoint(1, {R"(["type"] = "Fly Over Point",)", R"(["ETA"] = 0,)"})}, false},
      // The keys of the next point do not belong to the first.
      {"type and ETA 0 in two points",
       {Waypoint(1, {R"(["type"] = "Turning Point",)", R"(["ETA"] = 30,)"}),
        Waypoint(2, {R"(["type"] = "Fly Over Point",)", R"(["ETA"] = 0,)"})},
       false},
      {"only a later point", {TurningPoint(1), AirStart(2)}, false},
  };
  // An air start gives exactly one point and one log line, and anything else gives no point and an
  // empty log.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.log.clear();
    const TMissionGroup group = ReadRoute(Route(c.waypoints));
    if (c.airborne) {
      EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "AIR", 1}}));
      EXPECT_EQ(host.log, (std::vector<std::string>{"Afb Status = Airborne"}));
    } else {
      EXPECT_EQ(group.RoutePointCount(), 0);
      EXPECT_TRUE(host.log.empty());
    }
    ExpectOnRouteEnd();
  }
}

TEST_F(RouteReaderTest, SeveralTurningPointsWithEtaZeroGiveOneAirStart) {
  // Repeated turning points with ETA 0 still give a single air start point and a single log line.
  const TMissionGroup group =
      ReadRoute(Route({AirStart(1), AirStart(2), AirStart(3), Landing(4, R"(["airdromeId"] = 12,)")}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "AIR", 1}, {12, "Batumi", 7}}));
  EXPECT_EQ(LogLinesStartingWith("Afb Status = Airborne").size(), 1u);
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, DepartureFromAnAirdromeTakesTheLaterAirdromeLine) {
  struct Case {
    std::string action;
    int code;
    std::string status;
  };
  // Each departure action maps to its own code and log status. The airdrome line several lines
  // below the action supplies the point.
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

TEST_F(RouteReaderTest, StartFromAShipTakesTheLinkUnitOfItsOwnPoint) {
  // The editor's own layout of a start from a carrier or FARP: no airdrome in the point.
  const std::string shipStart = Waypoint(1, {R"(["alt"] = 0,)", R"(["action"] = "From Runway",)",
                                             R"(["alt_type"] = "BARO",)", R"(["linkUnit"] = 47,)",
                                             R"(["helipadId"] = 47,)", kNoTask, R"(["type"] = "TakeOff",)"});

  // The landing point's airdrome is the landing's alone.
  TMissionGroup group = ReadRoute(Route({shipStart, Landing(2, R"(["airdromeId"] = 13,)")}));
  // A ship start has no airdrome, so its point has id 0, the name "--" and the runway code 2,
  // while the group takes the point's own link unit 47.
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "--", 2}, {13, "Kobuleti", 7}}));
  EXPECT_EQ(group.GetLinkUnit(), 47);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "Afb Status = Runway",
                          ">>>> LinkUnit = 47 (line " + NumberOf("[\"linkUnit\"] = 47,") + ")",
                          "Afb Status = Landing",
                          ">>>> AirdromeID = 13 (line " + NumberOf("[\"airdromeId\"] = 13,") + ")",
                      }));

  // Back onto the ship.
  host.log.clear();
  // A landing with only a link unit records that unit as the point id and as the landing link
  // unit, while the start's link unit stays 47.
  group = ReadRoute(Route({shipStart, Landing(2, R"(["linkUnit"] = 48,)")}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "--", 2}, {48, "--", 7}}));
  EXPECT_EQ(group.GetLinkUnit(), 47);
  EXPECT_EQ(group.GetLandingLinkUnit(), 48);
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, DepartureKeysAreReadAnywhereInTheDeparturePoint) {
  const std::vector<std::string> filler{R"(["a"] = 1,)", R"(["b"] = 2,)", R"(["c"] = 3,)", R"(["d"] = 4,)",
                                        R"(["e"] = 5,)", R"(["f"] = 6,)", R"(["g"] = 7,)", R"(["h"] = 8,)"};
  // withFiller puts the eight filler lines in at position at, which pushes one key far away from
  // the action line.
  auto withFiller = [&](std::vector<std::string> keys, std::size_t at) {
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(at), filler.begin(), filler.end());
    return keys;
  };
  const std::string action = R"(["action"] = "From Parking Area",)";
  const std::string link = R"(["linkUnit"] = 47,)";
  const std::string airdrome = R"(["airdromeId"] = 12,)";
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases{
      {"link unit ten lines above the action", withFiller({link, airdrome, kNoTask, action}, 1)},
      {"link unit far below the action", withFiller({action, kNoTask, airdrome, link}, 2)},
      {"airdrome right below the action", {action, airdrome, link, kNoTask}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.log.clear();
    const TMissionGroup group =
        ReadRoute(Route({Waypoint(1, c.keys), Landing(2, R"(["airdromeId"] = 13,)")}));
    EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{12, "Batumi", 3}, {13, "Kobuleti", 7}}));
    EXPECT_EQ(group.GetLinkUnit(), 47);
    // Whatever their order in the point, the link unit is logged before the airdrome, and both
    // come right after the departure status.
    EXPECT_EQ(host.log, (std::vector<std::string>{
                            "Afb Status = Parking",
                            ">>>> LinkUnit = 47 (line " + NumberOf(link) + ")",
                            ">>>> AirdromeID = 12 (line " + NumberOf(airdrome) + ")",
                            "Afb Status = Landing",
                            ">>>> AirdromeID = 13 (line " + NumberOf("[\"airdromeId\"] = 13,") + ")",
                        }));
    ExpectOnRouteEnd();
  }

  // Neither key in the departure point: the landing point's keys are not borrowed.
  host.log.clear();
  TMissionGroup given;
  given.SetLinkUnit(99);
  // With neither key the departure point gets id 0 and the name "--", and the given link unit 99
  // is cleared to 0. The landing's airdrome serves the landing alone.
  const TMissionGroup group = ReadRoute(
      Route({Waypoint(1, {action, kNoTask}), Landing(2, R"(["airdromeId"] = 13,)")}), given);
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "--", 3}, {13, "Kobuleti", 7}}));
  EXPECT_EQ(group.GetLinkUnit(), 0);
}

TEST_F(RouteReaderTest, GroundStartIsToBeDecidedAndKeepsTheLinkUnit) {
  struct Case {
    std::string action;
    int code;
    std::string status;
  };
  // Ground starts record id 0 and the name "TBD" with codes 5 and 6. They ignore the airdrome line
  // and keep the link unit of the given group.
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

TEST_F(RouteReaderTest, LandingTakesTheAirdromeOrElseTheUnitOfItsOwnPoint) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    TPointView point;
    int landingLinkUnit;
  };
  // A landing prefers an airdrome over a link unit in the same point, wherever either stands. The
  // landing link unit is set only when no airdrome is found.
  const std::vector<Case> cases{
      {"airdrome", {R"(["action"] = "Landing",)", R"(["airdromeId"] = 12,)"}, {12, "Batumi", 7}, 0},
      {"airdrome above the action", {R"(["airdromeId"] = 12,)", kNoTask, R"(["action"] = "Landing",)"},
       {12, "Batumi", 7}, 0},
      {"both, unit first", {R"(["linkUnit"] = 47,)", R"(["action"] = "Landing",)", R"(["airdromeId"] = 12,)"},
       {12, "Batumi", 7}, 0},
      // The link units are collected after the scan: the name is "--" for now.
      {"ship", {R"(["linkUnit"] = 47,)", R"(["helipadId"] = 47,)", kNoTask, R"(["action"] = "Landing",)"},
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

TEST_F(RouteReaderTest, OpenLandingDoesNotBorrowALaterAirdrome) {
  // Each landing reads its own point: the open one adds nothing, the later one its airdrome.
  const TMissionGroup group = ReadRoute(Route({Departure(1, "Ground Area", R"(["y"] = 0,)"),
                                               Landing(2, R"(["y"] = 5,)"),
                                               Landing(3, R"(["airdromeId"] = 13,)")}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "TBD", 5}, {13, "Kobuleti", 7}}));
  // Both landings are logged, but only the second one finds an airdrome, while the ground start
  // keeps its "TBD" point.
  EXPECT_EQ(LogLinesStartingWith("Afb Status = Landing").size(), 2u);
  EXPECT_EQ(LogLinesStartingWith(">>>> AirdromeID = 13").size(), 1u);
}

TEST_F(RouteReaderTest, PointsComeInPassOrderNotWaypointOrder) {
  // Landings at two airdromes around a departure: departure first, then both landings.
  const TMissionGroup group = ReadRoute(Route({Landing(1, R"(["airdromeId"] = 13,)"),
                                               Departure(2, "Parking Area", R"(["airdromeId"] = 12,)"),
                                               Landing(3, R"(["airdromeId"] = 12,)")}));
  // The departure pass runs before the landing pass, so waypoint 1's landing follows the departure
  // of waypoint 2.
  EXPECT_EQ(RoutePoints(group),
            (std::vector<TPointView>{{12, "Batumi", 3}, {13, "Kobuleti", 7}, {12, "Batumi", 7}}));
}

TEST_F(RouteReaderTest, EarlierRoutePointsAreReplaced) {
  TMissionGroup given;
  given.AddRoutePoint(TRoutePoint(5, "old", 3));
  // The route adds no points, so the given group's old point is gone rather than kept.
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

  // Only the first beacon action fills the fields. Of them, only the callsign and mode are logged;
  // the name and channel are set silently.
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
  // Keys absent from the action keep the values the given group brought in.
  EXPECT_EQ(group.GetBeaconName(), "kept name");
  EXPECT_EQ(group.GetBeaconCallsign(), "TKR");
  EXPECT_EQ(group.GetBeaconChannel(), 11);
  EXPECT_EQ(group.GetBeaconMode(), "Y");

  // A route without a beacon action leaves all four alone.
  group = ReadRoute(Route({AirStart(1)}), given);
  EXPECT_EQ(group.GetBeaconName(), "kept name");
  // The route has no beacon action, so callsign and channel stay at the given group's defaults.
  EXPECT_EQ(group.GetBeaconCallsign(), "");
  EXPECT_EQ(group.GetBeaconChannel(), 0);
  EXPECT_EQ(group.GetBeaconMode(), "Y");
}

TEST_F(RouteReaderTest, BeaconLinesAreLoggedFirstWhereverTheActionStands) {
  // The beacon action stands in the landing point, below the departure.
  const std::string landingWithBeacon =
      Waypoint(2, {R"(["action"] = "Landing",)", R"(["airdromeId"] = 13,)",
                   ActionTask("ActivateBeacon", {R"(["callsign"] = "TKR",)", R"(["modeChannel"] = "X",)"})});
  const TMissionGroup group =
      ReadRoute(Route({Departure(1, "Parking Area", R"(["airdromeId"] = 12,)"), landingWithBeacon}));
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{12, "Batumi", 3}, {13, "Kobuleti", 7}}));
  // The beacon pass runs first, so its lines lead the log even though the action stands in the
  // last point.
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "_BeaconSign = TKR",
                          "_BeaconMode = X",
                          "Afb Status = Parking",
                          ">>>> AirdromeID = 12 (line " + NumberOf("[\"airdromeId\"] = 12,") + ")",
                          "Afb Status = Landing",
                          ">>>> AirdromeID = 13 (line " + NumberOf("[\"airdromeId\"] = 13,") + ")",
                      }));
  ExpectOnRouteEnd();
}

TEST_F(RouteReaderTest, BeaconActionIsReadToItsOwnEndPastTheRoute) {
  // The action's closing line is missing inside the route; the reading goes on past the
  // route's closing line to the next one, and the keys on the way still count.
  std::string route = Route({AirStart(1), Waypoint(2, {ActionTask("ActivateBeacon", {R"(["callsign"] = "TKR",)"})})});
  const std::string actionEnd = "}, -- end of [\"action\"]";
  const std::size_t at = route.find(actionEnd);
  // Removes the whole line holding the action's end, together with its newline. The span runs from
  // just after the previous newline up to the following newline.
  route.erase(route.rfind('\n', at) + 1, route.find('\n', at) - route.rfind('\n', at));
  // Past the route's end come the mode key, the action's end and a second callsign. The mode is
  // taken, and the callsign after the action's end is not.
  const std::string after = "\n[\"modeChannel\"] = \"Y\",\n" + actionEnd + "\n[\"callsign\"] = \"ARC\",";

  const TMissionGroup group = ReadRoute(route + after);
  EXPECT_EQ(group.GetBeaconCallsign(), "TKR");
  EXPECT_EQ(group.GetBeaconMode(), "Y");
  EXPECT_EQ(host.log, (std::vector<std::string>{"_BeaconSign = TKR", "_BeaconMode = Y", "Afb Status = Airborne"}));
  // Having read past the route's end, the reader still comes to rest on the route's closing line.
  ExpectOnRouteEnd();

  // Without an end of the action the text runs out before anything else is read.
  host.log.clear();
  // Without any action end, the beacon reading runs off the text, so only the callsign found on
  // the way is logged.
  EXPECT_THROW(ReadRoute(route), EStringListError);
  EXPECT_EQ(host.log, (std::vector<std::string>{"_BeaconSign = TKR"}));
}

TEST_F(RouteReaderTest, RouteWithoutItsClosingLineFailsInTheFirstReadingThatWalksToIt) {
  // The readings come one after the other: the beacon action (which looks for the route's
  // end until it meets the action), the air start (until the first point closes), the
  // departures (up to the route's end), the landings. What the readings before the
  // failing one found is logged.
  const std::string beacon = ActionTask("ActivateBeacon", {R"(["callsign"] = "TKR",)", R"(["channel"] = 11,)"});
  const std::string airStartWithBeacon =
      Waypoint(1, {R"(["type"] = "Turning Point",)", beacon, R"(["ETA"] = 0,)"});
  const std::string departure = Departure(2, "Runway", R"(["airdromeId"] = 12,)");
  const std::string landing = Landing(3, R"(["airdromeId"] = 13,)");
  const std::string airdrome12 = ">>>> AirdromeID = 12 (line ";
  struct Case {
    const char* what;
    std::vector<std::string> waypoints;
    std::string cutAt;  // the text ends on the line before the first line holding this
    std::vector<std::string> log;
  };
  // Each cut ends the text before some reading can finish, and the readings that finished first
  // leave their log lines. Without a beacon action the first reading already walks to the route's
  // end, so nothing is logged.
  const std::vector<Case> cases{
      {"no beacon action", {AirStart(1), departure, landing}, kRouteEnd, {}},
      {"the route's last line missing", {airStartWithBeacon, departure, landing}, kRouteEnd,
       {"_BeaconSign = TKR", "Afb Status = Airborne", "Afb Status = Runway", airdrome12}},
      // A point is read on its closing line.
      {"the departure point unclosed", {airStartWithBeacon, departure}, "}, -- end of [2]",
       {"_BeaconSign = TKR", "Afb Status = Airborne"}},
      {"ending inside the first point", {airStartWithBeacon, departure}, "}, -- end of [1]",
       {"_BeaconSign = TKR"}},
      {"ending inside the beacon action", {AirStart(1), Waypoint(2, {beacon})}, "[\"channel\"] = 11,",
       {"_BeaconSign = TKR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.log.clear();
    std::string text = Route(c.waypoints);
    // Cuts the text at the newline before the line holding cutAt, so the text now ends on the line
    // above it.
    text.erase(text.rfind('\n', text.find(c.cutAt)));
    Load(text, "[\"route\"] = ");
    std::vector<std::string> expected = c.log;
    for (std::string& line : expected) {
      // The airdrome line's number is known only after loading, so that expected log line is
      // finished here.
      if (line == airdrome12) line += NumberOf("[\"airdromeId\"] = 12,") + ")";
    }
    try {
      ReadRouteAirfields(st, ab, kRouteEnd, TMissionGroup());
      ADD_FAILURE() << "no error";
    } catch (const EStringListError& e) {
      // The message names the line count, which is the first index past the end of the text.
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + IntToStr(st.MissionLines.Count()) + ")");
    }
    EXPECT_EQ(host.log, expected);
  }
}

TEST_F(RouteReaderTest, BrokenValuesAndMissingEndsLeaveTheReader) {
  const std::string badChannel =
      Waypoint(1, {ActionTask("ActivateBeacon", {R"(["channel"] = 11a,)"})});
  // Non-integer channel or airdrome values, an empty one included, throw EConvertError.
  EXPECT_THROW(ReadRoute(Route({badChannel})), EConvertError);
  EXPECT_THROW(ReadRoute(Route({Landing(1, R"(["airdromeId"] = 1.5,)")})), EConvertError);
  EXPECT_THROW(ReadRoute(Route({Departure(1, "Runway", R"(["airdromeId"] = ,)")})), EConvertError);

  std::string unclosed = Route({TurningPoint(1)});
  unclosed.erase(unclosed.find(kRouteEnd));
  // A route with no closing line makes the reading run off the end of the text.
  EXPECT_THROW(ReadRoute(unclosed), EStringListError);
}

}  // namespace
