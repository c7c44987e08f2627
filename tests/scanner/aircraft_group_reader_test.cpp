#include "scanner/aircraft_group_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

namespace {

using namespace groupfix;

// A route from parking at airdrome 12, with a beacon, back onto ship 47.
const std::string kRoute = Route({
    Waypoint(1, {R"(["alt"] = 25,)", R"(["action"] = "From Parking Area",)", R"(["alt_type"] = "BARO",)",
                 ActionTask("ActivateBeacon",
                            {R"(["callsign"] = "TKR",)", R"(["modeChannel"] = "Y",)", R"(["channel"] = 38,)"}),
                 R"(["type"] = "TakeOffParking",)", R"(["airdromeId"] = 12,)", R"(["name"] = "Take-off",)"}),
    Waypoint(2, {R"(["alt"] = 0,)", R"(["action"] = "Landing",)", kNoTask, R"(["type"] = "Land",)",
                 R"(["linkUnit"] = 47,)", R"(["name"] = "Home",)"}),
    Waypoint(3, {R"(["alt"] = 0,)", R"(["action"] = "Turning Point",)", R"(["name"] = "Three",)"}),
});

class AircraftGroupReaderTest : public GroupReaderTest {
protected:
  void SetUp() override {
    GroupReaderTest::SetUp();
    UseAirbaseNames({{12, "Batumi"}});
  }

  // Reads group entry [n] of the fixture, indented as in a mission, as the group table
  // walker does.
  TMissionGroup ReadGroup(const std::vector<std::string>& keys, int category = catPlane, int n = 3) {
    const std::string entryLine = "[" + std::to_string(n) + "] = ";
    Load(Indented(Entry(n, keys), 5) + "\n" + Indented("}, -- end of [\"group\"]", 4), entryLine);
    return ReadAircraftGroup(st, ab, "}, -- end of [" + std::to_string(n) + "]",
                             Pos("[", st.CurrentLine), category);
  }

  void ExpectOnEntryEnd(int n = 3) const {
    const std::string closing = std::string(20, ' ') + "}, -- end of [" + std::to_string(n) + "]";
    EXPECT_EQ(st.CurrentLine, closing);
    EXPECT_EQ(st.CurrentLineIndex + 1, st.MissionLines.Count() - 1);
  }
};

TEST_F(AircraftGroupReaderTest, ReadsTheGroupKeysInTheEditorsOrder) {
  const TMissionGroup group = ReadGroup({
      R"(["modulation"] = 0,)",
      Keyed("tasks", {}),
      R"(["task"] = "CAP",)",
      kRoute,
      R"(["groupId"] = 1,)",
      R"(["hidden"] = true,)",
      // Unit [3] closes with the group's own marker, further right.
      Units({AircraftUnit(1, 11, "Enfield 1-1"), AircraftUnit(2, 12, "Enfield 1-2"),
             AircraftUnit(3, 13, "Enfield 1-3")}),
      R"(["y"] = 100,)",
      R"(["x"] = 200,)",
      R"(["name"] = "Enfield",)",
      R"(["lateActivation"] = true,)",
      R"(["start_time"] = 0,)",
      R"(["frequency"] = 124.5,)",
  });

  EXPECT_EQ(group.GetName(), "Enfield");
  EXPECT_TRUE(group.GetHidden());
  EXPECT_TRUE(group.GetLateActivation());
  EXPECT_FLOAT_EQ(group.GetFrequency(), 124.5f);
  ASSERT_EQ(group.UnitCount(), 3);
  EXPECT_EQ(group.GetUnit(1).GetName(), "Enfield 1-1");
  EXPECT_EQ(group.GetUnit(3).GetUnitId(), 13);
  EXPECT_EQ(group.GetUnit(3).Category(), catPlane);
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{12, "Batumi", 3}, {47, "--", 7}}));
  EXPECT_EQ(group.GetLinkUnit(), 0);
  EXPECT_EQ(group.GetLandingLinkUnit(), 47);
  EXPECT_EQ(group.GetBeaconCallsign(), "TKR");
  EXPECT_EQ(group.GetBeaconMode(), "Y");
  EXPECT_EQ(group.GetBeaconChannel(), 38);
  EXPECT_EQ(group.GetBeaconName(), "");
  EXPECT_EQ(group.GetIclsName(), "");
  EXPECT_EQ(group.GetIclsChannel(), 0);
  EXPECT_EQ(group.GetIndex(), 0);  // the group table walker sets it

  EXPECT_EQ(LogLinesStartingWith(">>>> 'name' of the group: "),
            (std::vector<std::string>{">>>> 'name' of the group: 'Enfield' (at line " +
                                      NumberOf("[\"name\"] = \"Enfield\",") + ")"}));
  ExpectOnEntryEnd();
}

TEST_F(AircraftGroupReaderTest, MissingKeysLeaveTheReadersDefaults) {
  const TMissionGroup group = ReadGroup({R"(["groupId"] = 5,)", R"(["task"] = "CAP",)"});
  EXPECT_EQ(group.GetName(), "undefined");
  EXPECT_FALSE(group.GetHidden());
  EXPECT_FALSE(group.GetLateActivation());
  EXPECT_EQ(group.GetFrequency(), 0.0f);
  EXPECT_EQ(group.UnitCount(), 0);
  EXPECT_EQ(group.RoutePointCount(), 0);
  EXPECT_EQ(group.GetLinkUnit(), 0);
  EXPECT_EQ(group.GetLandingLinkUnit(), 0);
  EXPECT_EQ(group.GetBeaconCallsign(), "");
  EXPECT_EQ(group.GetBeaconChannel(), 0);
  EXPECT_TRUE(host.log.empty());
  ExpectOnEntryEnd();
}

TEST_F(AircraftGroupReaderTest, NamesOfNestedTablesNeverNameTheGroup) {
  // Unit, waypoint and task names stand deeper than the group keys.
  const TMissionGroup group =
      ReadGroup({R"(["groupId"] = 5,)", kRoute, Units({AircraftUnit(1, 11, "Enfield 1-1")})});
  EXPECT_EQ(group.GetName(), "undefined");
  EXPECT_EQ(group.UnitCount(), 1);
}

TEST_F(AircraftGroupReaderTest, FlagsAreSetOnlyByTheExactWordTrue) {
  struct Case {
    std::string value;
    bool set;
  };
  const std::vector<Case> cases{{"true", true}, {"false", false}, {"True", false}, {"1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const TMissionGroup group = ReadGroup({R"(["hidden"] = )" + c.value + ",",
                                           R"(["lateActivation"] = )" + c.value + ","});
    EXPECT_EQ(group.GetHidden(), c.set);
    EXPECT_EQ(group.GetLateActivation(), c.set);
  }
}

TEST_F(AircraftGroupReaderTest, DictionaryKeyNamesAreLookedUp) {
  AddDictionaryEntry("DictKey_GroupName_7", "Enfield");
  struct Case {
    std::string key;
    std::string name;
  };
  const std::vector<Case> cases{{"DictKey_GroupName_7", "~ Enfield"}, {"DictKey_GroupName_8", "dunnow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    host.log.clear();
    const TMissionGroup group = ReadGroup({R"(["name"] = ")" + c.key + R"(",)"});
    EXPECT_EQ(group.GetName(), c.name);
    EXPECT_EQ(host.log.back(), ">>>> 'name' of the group: '" + c.name + "' (at line " +
                                   NumberOf("[\"name\"] = ") + ")");
  }
}

TEST_F(AircraftGroupReaderTest, FrequencyIsReadWithAPointWhateverTheUsersSeparator) {
  struct Case {
    std::string value;
    char separator;
    float frequency;
  };
  const std::vector<Case> cases{{"251", '.', 251.0f}, {"124.5", '.', 124.5f}, {"124.5", ',', 124.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value + " with '" + c.separator + "'");
    SetDecimalSeparator(c.separator);
    const TMissionGroup group = ReadGroup({R"(["frequency"] = )" + c.value + ","});
    EXPECT_FLOAT_EQ(group.GetFrequency(), c.frequency);
  }
  SetDecimalSeparator(',');
  EXPECT_THROW(ReadGroup({R"(["frequency"] = 124,5,)"}), EConvertError);
}

TEST_F(AircraftGroupReaderTest, RouteAndUnitsMayComeInEitherOrderAndTheLaterBlockWins) {
  const std::string otherRoute =
      Route({Waypoint(1, {R"(["action"] = "From Ground Area",)", R"(["type"] = "TakeOffGround",)"})});

  TMissionGroup group = ReadGroup(
      {Units({AircraftUnit(1, 11, "Enfield 1-1")}), R"(["name"] = "Enfield",)", kRoute}, catHelicopter);
  EXPECT_EQ(group.GetUnit(1).Category(), catHelicopter);
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{12, "Batumi", 3}, {47, "--", 7}}));
  EXPECT_EQ(group.GetBeaconCallsign(), "TKR");

  group = ReadGroup({kRoute, Units({AircraftUnit(1, 11, "A"), AircraftUnit(2, 12, "B")}), otherRoute,
                     Units({AircraftUnit(1, 21, "C")})});
  EXPECT_EQ(group.UnitCount(), 1);
  EXPECT_EQ(group.GetUnit(1).GetUnitId(), 21);
  EXPECT_EQ(RoutePoints(group), (std::vector<TPointView>{{0, "TBD", 5}}));
  // The later route has no beacon and no landing: the earlier values stay.
  EXPECT_EQ(group.GetBeaconCallsign(), "TKR");
  EXPECT_EQ(group.GetLandingLinkUnit(), 47);
}

TEST_F(AircraftGroupReaderTest, EntryWithoutItsClosingLineRunsOffTheText) {
  Load(Indented(Entry(3, {R"(["name"] = "Enfield",)"}), 5), "[3] = ");
  // The closing line is there, but not in the entry's column.
  EXPECT_THROW(ReadAircraftGroup(st, ab, "}, -- end of [3]", Pos("[", st.CurrentLine) + 4, catPlane),
               EStringListError);
}

}  // namespace
