/*
 * Tests the ship, static and vehicle group readers, each of which reads one numbered group entry
 * and returns a TMissionGroup. A reader takes the state with the cursor on the entry line, the
 * airbase catalogue, the entry's closing text, the column of the entry's bracket and the category.
 * It reads the group's own keys, its units and, from route tasks, beacon and ICLS fields. It stops
 * on the entry's closing line. The tests check the values found, the log lines in text order, and
 * that a block with no closing line makes the reader run off the text with EStringListError.
 */
#include "scanner/group_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

namespace {

using namespace groupfix;

using TGroupReader = TMissionGroup (*)(TAnalysisState&, TAirbaseCatalogue&, const std::string&, int, int);

// A route of one waypoint per task text.
std::string TaskRoute(const std::vector<std::string>& tasks) {
  // One waypoint per task, each with alt, type, its task text and the name "WP n", so task order
  // follows waypoint order.
  std::vector<std::string> points;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    points.push_back(Waypoint(n, {R"(["alt"] = 0,)", R"(["type"] = "Turning Point",)", tasks[i],
                                  R"(["name"] = "WP )" + std::to_string(n) + R"(",)"}));
  }
  return Route(points);
}

class GroupReadersTest : public GroupReaderTest {
protected:
  // Reads group entry [n] of the fixture, indented as in a mission, as the group table
  // walker does for the given category.
  TMissionGroup ReadGroup(TGroupReader reader, const std::vector<std::string>& keys, int category,
                          int n = 2) {
    // After EditorLines the entry line ends in "= ", which is the text Load searches for.
    const std::string entryLine = "[" + std::to_string(n) + "] = ";
    // The entry sits five levels in and is followed by the group table's closing line one level
    // out, which ExpectOnEntryEnd relies on as the final line.
    Load(Indented(Entry(n, keys), 5) + "\n" + Indented("}, -- end of [\"group\"]", 4), entryLine);
    // Pos gives the 1-based column of the entry's '[', and the end marker carries the entry's own
    // number n.
    return reader(st, ab, "}, -- end of [" + std::to_string(n) + "]", Pos("[", st.CurrentLine), category);
  }

  void ExpectOnEntryEnd() const {
    // This check assumes the default n = 2: the cursor must stop on the entry's own closing line,
    // the second-last line, not on the group closing line after it.
    EXPECT_EQ(st.CurrentLineIndex, st.MissionLines.Count() - 2);
    EXPECT_EQ(TrimLeft(st.CurrentLine), "}, -- end of [2]");
  }
};

TEST_F(GroupReadersTest, NameAndFlagsAreReadAlikeByAllThree) {
  // The name key below holds this dictionary key, which the readers resolve to its text.
  AddDictionaryEntry("DictKey_GroupName_9", "Carrier Group");
  struct Case {
    const char* noun;
    TGroupReader reader;
    int category;
  };
  const std::vector<Case> readers{
      {"ship", ReadShipGroup, catShip}, {"static", ReadStaticGroup, catStatic}, {"vehicle", ReadVehicleGroup, catVehicle}};
  for (const Case& r : readers) {
    SCOPED_TRACE(r.noun);

    // Cleared per reader so back() is that reader's own last line.
    host.log.clear();
    TMissionGroup group = ReadGroup(r.reader,
                                    {R"(["hidden"] = true,)", R"(["lateActivation"] = True,)",
                                     R"(["name"] = "DictKey_GroupName_9",)", R"(["groupId"] = 4,)"},
                                    r.category);
    // A dictionary-key name becomes the dictionary text with "~ " in front.
    EXPECT_EQ(group.GetName(), "~ Carrier Group");
    EXPECT_TRUE(group.GetHidden());
    // Capitalised True leaves lateActivation false, while lowercase true set hidden.
    EXPECT_FALSE(group.GetLateActivation());
    // The name line is logged last, with the reader's noun and the 1-based number of the name key
    // line.
    EXPECT_EQ(host.log.back(), ">>>> 'name' of the " + std::string(r.noun) + " group: '~ Carrier Group' (at line " +
                                   NumberOf("[\"name\"] = ") + ")");
    ExpectOnEntryEnd();

    // Without its keys, and with nested names only, the group keeps the readers' defaults.
    group = ReadGroup(r.reader, {Keyed("route", {R"(["name"] = "Nested",)"}), R"(["groupId"] = 4,)"}, r.category);
    EXPECT_EQ(group.GetName(), "undefined");
    EXPECT_FALSE(group.GetHidden());
    EXPECT_FALSE(group.GetLateActivation());
    EXPECT_EQ(group.UnitCount(), 0);
    EXPECT_EQ(group.GetFrequency(), 0.0f);
    EXPECT_EQ(group.GetBeaconChannel(), 0);
    EXPECT_EQ(group.GetIclsChannel(), 0);
    EXPECT_EQ(group.RoutePointCount(), 0);
    ExpectOnEntryEnd();
  }
}

TEST_F(GroupReadersTest, ShipGroupTakesBeaconAndIclsFromItsRouteAfterItsUnits) {
  // Units come before the route here, and the visible key touches none of the fields checked.
  const TMissionGroup group = ReadGroup(
      ReadShipGroup,
      {R"(["visible"] = false,)",
       Units({ShipUnit(1, 30, "CVN-74"), ShipUnit(2, 31, "Escort")}),
       R"(["name"] = "Carrier",)",
       TaskRoute({ActionTask("ActivateBeacon", {R"(["callsign"] = "STN",)", R"(["modeChannel"] = "X",)",
                                                R"(["channel"] = 74,)", R"(["name"] = "TACAN CVN",)"}),
                  ActionTask("ActivateICLS", {R"(["channel"] = 11,)", R"(["name"] = "ICLS CVN",)"})})},
      catShip);

  EXPECT_EQ(group.GetName(), "Carrier");
  ASSERT_EQ(group.UnitCount(), 2);
  EXPECT_EQ(group.GetUnit(2).GetUnitId(), 31);
  // The ship reader gives each unit the group's category.
  EXPECT_EQ(group.GetUnit(2).Category(), catShip);
  // Beacon fields come from the ActivateBeacon parameters, ICLS fields from the ActivateICLS
  // parameters.
  EXPECT_EQ(group.GetBeaconName(), "TACAN CVN");
  EXPECT_EQ(group.GetBeaconCallsign(), "STN");
  EXPECT_EQ(group.GetBeaconMode(), "X");
  EXPECT_EQ(group.GetBeaconChannel(), 74);
  EXPECT_EQ(group.GetIclsName(), "ICLS CVN");
  EXPECT_EQ(group.GetIclsChannel(), 11);
  // A ship group carries no frequency.
  EXPECT_EQ(group.GetFrequency(), 0.0f);
  EXPECT_TRUE(LogLinesStartingWith("'units' detected").empty());  // only statics and vehicles say so
  // The ship reader logs the callsign with one blank before '=', unlike the vehicle reader's four.
  EXPECT_EQ(LogLinesStartingWith("_BeaconSign = "), (std::vector<std::string>{"_BeaconSign = STN"}));
  ExpectOnEntryEnd();
}

TEST_F(GroupReadersTest, ShipRouteWithoutTasksKeepsTheDefaults) {
  // The route has a waypoint but no task table, so no beacon or ICLS action is found.
  const TMissionGroup group = ReadGroup(
      ReadShipGroup,
      {Route({Waypoint(1, {R"(["alt"] = 0,)", R"(["name"] = "WP 1",)"})}), R"(["name"] = "Carrier",)"},
      catShip);
  EXPECT_EQ(group.GetName(), "Carrier");
  EXPECT_EQ(group.GetBeaconCallsign(), "");
  EXPECT_EQ(group.GetBeaconChannel(), 0);
  EXPECT_EQ(group.GetIclsChannel(), 0);
  ExpectOnEntryEnd();
}

TEST_F(GroupReadersTest, StaticGroupCarriesTheFarpFrequencyAndBracketsItsUnits) {
  // The static group's keys are scattered: heading, route and groupId come before its units and
  // name.
  const TMissionGroup group = ReadGroup(
      ReadStaticGroup,
      {R"(["heading"] = 0,)", TaskRoute({kNoTask}), R"(["groupId"] = 7,)",
       Units({FarpUnit(1, 40, "FARP London", "127.5"), StaticObject(2, 41)}), R"(["name"] = "London",)"},
      catStatic);

  // The frequency comes from the FARP unit's heliport_frequency.
  EXPECT_FLOAT_EQ(group.GetFrequency(), 127.5f);
  ASSERT_EQ(group.UnitCount(), 2);
  EXPECT_TRUE(group.GetUnit(1).GetIsFarp());
  EXPECT_EQ(group.GetUnit(2).Category(), catStatic);
  EXPECT_EQ(group.GetName(), "London");
  // An empty task table leaves the beacon and ICLS fields at their defaults.
  EXPECT_EQ(group.GetBeaconChannel(), 0);
  EXPECT_EQ(group.GetIclsName(), "");

  // The units bracket lines print the 1-based numbers of the units key line and its closing line,
  // each logged once.
  const std::vector<std::string> bracket{
      "'units' detected at line " + NumberOf("[\"units\"] = "),
      "'end-of-units' detected at line " + NumberOf("}, -- end of [\"units\"]"),
  };
  EXPECT_EQ(LogLinesStartingWith("'units' detected"), std::vector<std::string>{bracket[0]});
  EXPECT_EQ(LogLinesStartingWith("'end-of-units' detected"), std::vector<std::string>{bracket[1]});
  ExpectOnEntryEnd();
}

TEST_F(GroupReadersTest, VehicleBeaconFieldsHoldTheLastValueFoundInLogOrder) {
  // The second beacon action gives only a mode and a channel.
  const TMissionGroup group = ReadGroup(
      ReadVehicleGroup,
      {TaskRoute({ActionTask("ActivateBeacon", {R"(["callsign"] = "TCN",)", R"(["modeChannel"] = "X",)",
                                                R"(["channel"] = 36,)", R"(["name"] = "First",)"}),
                  ActionTask("ActivateBeacon", {R"(["modeChannel"] = "Y",)", R"(["channel"] = 37,)"})}),
       Units({TacanUnit(1, 50, "TCN Batumi")}), R"(["name"] = "Beacon",)"},
      catVehicle);

  // Each beacon field holds the last value found: name and callsign from the first action, mode
  // and channel from the second.
  EXPECT_EQ(group.GetBeaconName(), "First");
  EXPECT_EQ(group.GetBeaconCallsign(), "TCN");
  EXPECT_EQ(group.GetBeaconMode(), "Y");
  EXPECT_EQ(group.GetBeaconChannel(), 37);
  EXPECT_EQ(group.GetIclsChannel(), 0);
  ASSERT_EQ(group.UnitCount(), 1);
  EXPECT_TRUE(group.GetUnit(1).GetIsTacan());
  EXPECT_EQ(group.GetUnit(1).Category(), catVehicle);

  // The beacon lines, then the units bracket, then the group's name, in text order.
  std::vector<std::string> mine;
  // Only the beacon, units and name lines are kept, in log order.
  for (const std::string& line : host.log) {
    if (line.rfind("_Beacon", 0) == 0 || line.rfind("'units'", 0) == 0 ||
        line.rfind("'end-of-units'", 0) == 0 || line.rfind(">>>> 'name'", 0) == 0) {
      mine.push_back(line);
    }
  }
  // The beacon lines follow each action's key order, and the name line is found by its full text
  // because the waypoint, beacon and unit name lines come before it.
  EXPECT_EQ(mine, (std::vector<std::string>{
                      "_BeaconSign    = TCN",
                      "_BeaconMode = X",
                      "_BeaconChannel = 36",
                      "_BeaconName    = First",
                      "_BeaconMode = Y",
                      "_BeaconChannel = 37",
                      "'units' detected at line " + NumberOf("[\"units\"] = "),
                      "'end-of-units' detected at line " + NumberOf("}, -- end of [\"units\"]"),
                      ">>>> 'name' of the vehicle group: 'Beacon' (at line " +
                          NumberOf("[\"name\"] = \"Beacon\",") + ")",
                  }));
  ExpectOnEntryEnd();
}

TEST_F(GroupReadersTest, VehicleChannelThatIsNoPositiveWholeNumberKeepsTheEarlierOne) {
  struct Case {
    std::string value;
    std::vector<std::string> log;
  };
  // "0" and "-1" are dropped silently, while "7X", "12.5" and an empty value log "Never mind ...";
  // either way the channel stays 36.
  const std::vector<Case> cases{
      {"0", {}},
      {"-1", {}},
      {"7X", {"Never mind ..."}},
      {"12.5", {"Never mind ..."}},
      {"", {"Never mind ..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    host.log.clear();
    const TMissionGroup group = ReadGroup(
        ReadVehicleGroup,
        {TaskRoute({ActionTask("ActivateBeacon", {R"(["channel"] = 36,)"}),
                    ActionTask("ActivateBeacon", {R"(["channel"] = )" + c.value + ",", R"(["callsign"] = "TCN",)"})})},
        catVehicle);
    EXPECT_EQ(group.GetBeaconChannel(), 36);
    EXPECT_EQ(group.GetBeaconCallsign(), "TCN");  // the action is read on after the channel
    std::vector<std::string> expected{"_BeaconChannel = 36"};
    expected.insert(expected.end(), c.log.begin(), c.log.end());
    expected.push_back("_BeaconSign    = TCN");
    // The whole log is compared: nothing else is logged, as there is neither a units table nor a
    // name key.
    EXPECT_EQ(host.log, expected);
  }
}

TEST_F(GroupReadersTest, ABeaconActionLineWinsOverAGroupKey) {
  // The name line at the group key column also names the beacon action: it opens the
  // beacon block, so its value is the beacon's name, not the group's.
  const TMissionGroup group = ReadGroup(
      ReadVehicleGroup,
      {R"(["name"] = "ActivateBeacon",)", R"(["channel"] = 5,)", R"(}, -- end of ["action"])",
       R"(["hidden"] = true,)"},
      catVehicle);
  // The name key was taken by the beacon block, so the group keeps its default name.
  EXPECT_EQ(group.GetName(), "undefined");
  EXPECT_EQ(group.GetBeaconName(), "ActivateBeacon");
  // The channel inside the open beacon block belongs to the beacon.
  EXPECT_EQ(group.GetBeaconChannel(), 5);
  // After the action's closing line, hidden is read as a group key again.
  EXPECT_TRUE(group.GetHidden());
}

TEST_F(GroupReadersTest, UnclosedBlocksRunOffTheText) {
  // A ship route without its closing line, a vehicle action without its own.
  Load(Indented(Entry(2, {R"(["route"] =)", "{", R"(    ["points"] = {},)"}), 5), "[2] = ");
  EXPECT_THROW(ReadShipGroup(st, ab, "}, -- end of [2]", Pos("[", st.CurrentLine), catShip), EStringListError);

  // Here the block is opened by its id key, and there is no action closing line.
  Load(Indented(Entry(2, {R"(["id"] = "ActivateBeacon",)", R"(["channel"] = 5,)"}), 5), "[2] = ");
  EXPECT_THROW(ReadVehicleGroup(st, ab, "}, -- end of [2]", Pos("[", st.CurrentLine), catVehicle),
               EStringListError);
}

}  // namespace
