/*
 * Checks ReadShipRouteBeacons, which walks a ship route from its first tasks line to the route's
 * closing line. It fills the group's beacon fields from ActivateBeacon actions and its ICLS
 * channel and name from ActivateICLS actions. Each action sets only the fields it names, so a
 * later action overwrites some values and keeps the rest, and keys outside an action set nothing.
 * Of the fields read, only the beacon callsign is logged. Non-integer channels throw
 * EConvertError. An action without its closing line makes the walk run off the text and throw
 * EStringListError.
 */
#include "scanner/ship_route_beacons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

namespace {

using groupfix::ActionTask;
using groupfix::Route;
using groupfix::Waypoint;

const std::string kRouteEnd = "}, -- end of [\"route\"]";

// A ship waypoint whose task holds one action.
std::string ActionPoint(int n, const std::string& id, const std::vector<std::string>& params) {
  // The point's own name line stands after the task, outside the action, and must not fill a
  // beacon or ICLS name.
  return Waypoint(n, {R"(["alt"] = 0,)", R"(["type"] = "Turning Point",)", ActionTask(id, params),
                      R"(["name"] = "WP )" + std::to_string(n) + R"(",)"});
}

class ShipRouteBeaconsTest : public GroupReaderTest {
protected:
  // Reads the route as the ship group reader hands it over: from its first tasks line.
  TMissionGroup ReadBeacons(const std::vector<std::string>& waypoints,
                            TMissionGroup group = TMissionGroup()) {
    // Loading puts the cursor on the tasks line rather than on the route line, which is where the
    // reader begins.
    Load(Route(waypoints), "[\"tasks\"] = ");
    return ReadShipRouteBeacons(st, kRouteEnd, group);
  }

  void ExpectOnRouteEnd() const {
    EXPECT_EQ(st.CurrentLineIndex, IndexOf(kRouteEnd));
    EXPECT_EQ(st.CurrentLine, kRouteEnd);
  }
};

TEST_F(ShipRouteBeaconsTest, BeaconAndIclsActionsFillTheirFields) {
  const TMissionGroup group = ReadBeacons({
      ActionPoint(1, "ActivateBeacon",
                  {R"(["type"] = 4,)", R"(["AA"] = false,)", R"(["callsign"] = "STN",)",
                   R"(["modeChannel"] = "X",)", R"(["channel"] = 74,)", R"(["unitId"] = 25,)",
                   R"(["frequency"] = 1161000000,)"}),
      ActionPoint(2, "ActivateICLS", {R"(["type"] = 131584,)", R"(["channel"] = 11,)", R"(["unitId"] = 25,)"}),
  });

  EXPECT_EQ(group.GetBeaconCallsign(), "STN");
  EXPECT_EQ(group.GetBeaconMode(), "X");
  EXPECT_EQ(group.GetBeaconChannel(), 74);
  EXPECT_EQ(group.GetIclsChannel(), 11);
  // The type, frequency and unit id keys set none of the checked fields, and the waypoint names
  // stand outside the actions.
  EXPECT_EQ(group.GetBeaconName(), "");
  EXPECT_EQ(group.GetIclsName(), "");
  EXPECT_EQ(host.log, (std::vector<std::string>{"_BeaconSign = STN"}));
  ExpectOnRouteEnd();
}

TEST_F(ShipRouteBeaconsTest, NameLineBelongsToTheActionItStandsIn) {
  const TMissionGroup group = ReadBeacons({
      ActionPoint(1, "ActivateICLS", {R"(["name"] = "ICLS Stennis",)", R"(["channel"] = 11,)"}),
      ActionPoint(2, "ActivateBeacon", {R"(["name"] = "TACAN Stennis",)", R"(["channel"] = 74,)"}),
  });
  EXPECT_EQ(group.GetIclsName(), "ICLS Stennis");
  EXPECT_EQ(group.GetBeaconName(), "TACAN Stennis");
  // Each action's name stays within its own fields.
  EXPECT_EQ(group.GetIclsChannel(), 11);
  EXPECT_EQ(group.GetBeaconChannel(), 74);
}

TEST_F(ShipRouteBeaconsTest, LaterActionsOverwriteOnlyTheFieldsTheyName) {
  const TMissionGroup group = ReadBeacons({
      ActionPoint(1, "ActivateBeacon",
                  {R"(["callsign"] = "STN",)", R"(["modeChannel"] = "X",)", R"(["channel"] = 74,)"}),
      ActionPoint(2, "ActivateBeacon", {R"(["modeChannel"] = "Y",)", R"(["channel"] = 75,)"}),
      // Callsign and mode lines of an ICLS action are passed over.
      ActionPoint(3, "ActivateICLS", {R"(["callsign"] = "ICL",)", R"(["modeChannel"] = "Z",)", R"(["channel"] = -1,)"}),
  });
  // The second beacon names no callsign, so the first one's stays, while mode and channel take the
  // later values. A negative ICLS channel is read as given.
  EXPECT_EQ(group.GetBeaconCallsign(), "STN");
  EXPECT_EQ(group.GetBeaconMode(), "Y");
  EXPECT_EQ(group.GetBeaconChannel(), 75);
  EXPECT_EQ(group.GetIclsChannel(), -1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"_BeaconSign = STN"}));
}

TEST_F(ShipRouteBeaconsTest, RouteWithoutMatchingActionsLeavesTheGroupAlone) {
  TMissionGroup given;
  given.SetBeaconName("kept");
  given.SetBeaconChannel(3);
  given.SetIclsChannel(4);
  const TMissionGroup group = ReadBeacons(
      {
          // Case matters: these ids hold the letters only with a lower-case first one.
          ActionPoint(1, "DeactivateBeacon", {R"(["channel"] = 70,)"}),
          ActionPoint(2, "deactivateICLS", {R"(["channel"] = 9,)"}),
          Waypoint(3, {R"(["type"] = "Turning Point",)", groupfix::kNoTask}),
      },
      given);
  // No action matched, so the given values survive, the callsign stays empty and nothing is
  // logged.
  EXPECT_EQ(group.GetBeaconName(), "kept");
  EXPECT_EQ(group.GetBeaconChannel(), 3);
  EXPECT_EQ(group.GetIclsChannel(), 4);
  EXPECT_EQ(group.GetBeaconCallsign(), "");
  EXPECT_TRUE(host.log.empty());
  ExpectOnRouteEnd();
}

TEST_F(ShipRouteBeaconsTest, BrokenChannelOrUnclosedActionLeavesTheReader) {
  EXPECT_THROW(ReadBeacons({ActionPoint(1, "ActivateBeacon", {R"(["channel"] = 74X,)"})}), EConvertError);
  EXPECT_THROW(ReadBeacons({ActionPoint(1, "ActivateICLS", {R"(["channel"] = 1.5,)"})}), EConvertError);

  // Inside an action only its own closing line ends the walk: the route's end is passed.
  Load(Route({ActionPoint(1, "ActivateBeacon", {R"(["channel"] = 74,)"})}), "[\"tasks\"] = ");
  const int actionEnd = IndexOf("}, -- end of [\"action\"]");
  std::vector<std::string> lines = st.MissionLines.Lines();
  // The action's end line is removed by its index, and the shortened text is reloaded on the tasks
  // line.
  lines.erase(lines.begin() + actionEnd);
  LoadLines(lines, "[\"tasks\"] = ");
  EXPECT_THROW(ReadShipRouteBeacons(st, kRouteEnd, TMissionGroup()), EStringListError);
}

}  // namespace
