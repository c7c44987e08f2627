#include <gtest/gtest.h>

#include <algorithm>

#include "platform/errors.h"
#include "scanner/unit_block_fixture.h"
#include "scanner/unit_readers.h"

namespace {

// A plane unit as the mission editor writes it, with nested tables whose keys repeat the
// unit's own (a radio entry [1] closing with the unit's own closing text further right,
// a payload, a callsign table).
std::vector<std::string> HornetBlock() {
  return {
      L(9, "[1] = "),                                  // 0
      L(9, "{"),                                       // 1
      L(10, R"(["alt"] = 2000,)"),                     // 2
      L(10, R"(["alt_type"] = "BARO",)"),              // 3
      L(10, R"(["livery_id"] = "VFA-37",)"),           // 4
      L(10, R"(["skill"] = "Client",)"),               // 5
      L(10, R"(["AddPropAircraft"] = )"),              // 6
      L(10, "{"),                                      // 7
      L(11, R"(["HelmetMountedDevice"] = 2,)"),        // 8
      L(10, R"(}, -- end of ["AddPropAircraft"])"),    // 9
      L(10, R"(["type"] = "FA-18C_hornet",)"),         // 10
      L(10, R"(["Radio"] = )"),                        // 11
      L(10, "{"),                                      // 12
      L(11, "[1] = "),                                 // 13
      L(11, "{"),                                      // 14
      L(12, R"(["name"] = "Radio 1",)"),               // 15
      L(12, R"(["type"] = "ARC-210",)"),               // 16
      L(11, "}, -- end of [1]"),                       // 17
      L(10, R"(}, -- end of ["Radio"])"),              // 18
      L(10, R"(["unitId"] = 1,)"),                     // 19
      L(10, R"(["psi"] = 0,)"),                        // 20
      L(10, R"(["onboard_num"] = "010",)"),            // 21
      L(10, R"(["x"] = -281.56,)"),                    // 22
      L(10, R"(["parking_id"] = "G12",)"),             // 23
      L(10, R"(["name"] = "DictKey_UnitName_8",)"),    // 24
      L(10, R"(["payload"] = )"),                      // 25
      L(10, "{"),                                      // 26
      L(11, R"(["fuel"] = 4900,)"),                    // 27
      L(11, R"(["x"] = 17,)"),                         // 28
      L(10, R"(}, -- end of ["payload"])"),            // 29
      L(10, R"(["y"] = 637.43,)"),                     // 30
      L(10, R"(["heading"] = 0,)"),                    // 31
      L(10, R"(["callsign"] = )"),                     // 32
      L(10, "{"),                                      // 33
      L(11, "[1] = 1,"),                               // 34
      L(11, "[2] = 1,"),                               // 35
      L(11, R"(["name"] = "Enfield11",)"),             // 36
      L(11, "[3] = 1,"),                               // 37
      L(10, R"(}, -- end of ["callsign"])"),           // 38
      L(9, "}, -- end of [1]"),                        // 39
      L(8, R"(}, -- end of ["units"])"),               // 40
  };
}

class AircraftUnitReaderTest : public UnitBlockTest {
protected:
  void StartWith(int startType) { group.AddRoutePoint(TRoutePoint(22, "Batumi", startType)); }

  // A minimal unit block [1] with the given key lines at the key column.
  void LoadAircraft(const std::vector<std::string>& keyLines) {
    std::vector<std::string> lines{L(9, "[1] = "), L(9, "{")};
    for (const std::string& k : keyLines) lines.push_back(L(10, k));
    lines.push_back(L(9, "}, -- end of [1]"));
    lines.push_back(L(8, R"(}, -- end of ["units"])"));
    Load(lines);
  }
};

TEST_F(AircraftUnitReaderTest, ReadsTheUnitsOwnKeysAndPassesOverNestedTables) {
  AddDictionaryEntry("DictKey_UnitName_8", "Enfield 1-1");
  StartWith(stGround);
  Load(HornetBlock());
  const TMissionUnit unit = Read(ReadAircraftUnit, 1);

  EXPECT_EQ(unit.GetUnitId(), 1);
  EXPECT_EQ(unit.GetName(), "~ Enfield 1-1");
  EXPECT_EQ(unit.GetCallsign(), "Enfield11");
  EXPECT_EQ(unit.GetParkingId(), "G12");
  EXPECT_EQ(unit.GetSkill(), "Client");
  EXPECT_EQ(unit.GetLivery(), "VFA-37");
  EXPECT_EQ(unit.GetType(), "FA-18C_hornet");
  EXPECT_TRUE(unit.GetHasNvg());
  EXPECT_EQ(unit.GetPosition().x, -281.56);
  EXPECT_EQ(unit.GetPosition().y, 637.43);
  EXPECT_EQ(unit.Category(), catNone);  // the walker sets it
  EXPECT_EQ(unit.GetObjectPosition().x, 0.0);
  EXPECT_FALSE(unit.GetIsFarp());

  EXPECT_EQ(st.CurrentLineIndex, 39);
  EXPECT_EQ(ReaderLines(), (std::vector<std::string>{
                               "the unit's skin is         = 'VFA-37'",
                               "the unit's skill is        = 'Client'",
                               "the unit's type is         = 'FA-18C_hornet'",
                               "the unit's ID              = '1' (1)",
                               "the unit's 'pos-x' is      = '-282'",
                               "the unit's parking slot is = 'G12'",
                               "the unit's name            = '~ Enfield 1-1'",
                               "the unit's 'pos-y' is      = '637'",
                               "the unit's callsign is     = 'Enfield11'",
                               "'end-of-unit [1]' detected at line 40",
                           }));
}

TEST_F(AircraftUnitReaderTest, PositionCountsOnlyForGroundAndAirborneStarts) {
  struct Case {
    int startType;  // -1: the group has no route point yet
    bool counts;
  };
  const Case cases[] = {{-1, false},         {stNone, false},      {stAirborne, true},
                        {stRunway, false},   {stParking, false},   {stParkingHot, false},
                        {stGround, true},    {stGroundHot, true},  {stLanding, false}};
  for (const Case& c : cases) {
    host.log.clear();
    group.ClearRoutePoints();
    if (c.startType >= 0) StartWith(c.startType);
    Load(HornetBlock());
    const TMissionUnit unit = Read(ReadAircraftUnit, 1);
    const double x = c.counts ? -281.56 : 0.0;
    const double y = c.counts ? 637.43 : 0.0;
    EXPECT_EQ(unit.GetPosition().x, x) << c.startType;
    EXPECT_EQ(unit.GetPosition().y, y) << c.startType;
    int positionLines = 0;
    for (const std::string& line : host.log) positionLines += line.find("'pos-") != std::string::npos;
    EXPECT_EQ(positionLines, c.counts ? 2 : 0) << c.startType;
  }

  // x without y
  group.ClearRoutePoints();
  StartWith(stAirborne);
  LoadAircraft({R"(["x"] = 812.7,)", R"(["x"] = -45.2,)"});
  const TMissionUnit unit = Read(ReadAircraftUnit, 1);
  EXPECT_EQ(unit.GetPosition().x, -45.2);
  EXPECT_EQ(unit.GetPosition().y, 0.0);
  EXPECT_EQ(host.log[host.log.size() - 3], "the unit's 'pos-x' is      = '813'");
  EXPECT_EQ(host.log[host.log.size() - 2], "the unit's 'pos-x' is      = '-45'");
}

TEST_F(AircraftUnitReaderTest, CallsignAsNumberOrTable) {
  AddDictionaryEntry("DictKey_callsign_3", "Uzi 1");
  struct Case {
    std::string name;
    std::vector<std::string> keyLines;
    std::string callsign;
    bool logged;
  };
  const Case cases[] = {
      {"number", {R"(["callsign"] = 101,)"}, "' 101'", true},
      {"table",
       {R"(["callsign"] = )", "{", L(1, "[1] = 1,"), L(1, R"(["name"] = "Springfield11",)"),
        R"(}, -- end of ["callsign"])"},
       "Springfield11",
       true},
      {"dictionary",
       {R"(["callsign"] = )", "{", L(1, R"(["name"] = "DictKey_callsign_3",)"),
        R"(}, -- end of ["callsign"])"},
       "~ Uzi 1",
       true},
      {"tenth line",
       {R"(["callsign"] = )", "{", L(1, "[1] = 1,"), L(1, "[2] = 1,"), L(1, "[3] = 1,"),
        L(1, "[4] = 1,"), L(1, "[5] = 1,"), L(1, "[6] = 1,"), L(1, "[7] = 1,"),
        L(1, "[8] = 1,"), L(1, R"(["name"] = "Colt11",)"), R"(}, -- end of ["callsign"])"},
       "undefined",
       false},
      {"ninth line",
       {R"(["callsign"] = )", "{", L(1, "[1] = 1,"), L(1, "[2] = 1,"), L(1, "[3] = 1,"),
        L(1, "[4] = 1,"), L(1, "[5] = 1,"), L(1, "[6] = 1,"), L(1, "[7] = 1,"),
        L(1, R"(["name"] = "Colt11",)"), R"(}, -- end of ["callsign"])"},
       "Colt11",
       true},
      {"own name after a short table",
       {R"(["callsign"] = )", "{", L(1, "[1] = 1,"), R"(}, -- end of ["callsign"])",
        R"(["name"] = "Pontiac",)"},
       "Pontiac",
       true},
  };
  for (const Case& c : cases) {
    host.log.clear();
    LoadAircraft(c.keyLines);
    const TMissionUnit unit = Read(ReadAircraftUnit, 1);
    EXPECT_EQ(unit.GetCallsign(), c.callsign) << c.name;
    const std::string line = "the unit's callsign is     = '" + c.callsign + "'";
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), line), c.logged ? 1 : 0) << c.name;
    // The cursor walks the table afterwards; its name entry is not the unit's name.
    if (c.name != "own name after a short table") {
      EXPECT_EQ(unit.GetName(), "undefined") << c.name;
    }
  }
}

TEST_F(AircraftUnitReaderTest, KeysCountOnlyAtTheKeyColumn) {
  LoadAircraft({
      R"(["skin"] = 1, ["name"] = "Not at the column",)",
      R"( ["skill"] = "Off by one",)",
      R"(["livery_id"] = "A", ["unitId"] = 5,)",  // the first key at the column wins
      R"(["livery_id"] = "B",)",                  // later lines replace
  });
  const TMissionUnit unit = Read(ReadAircraftUnit, 1);
  EXPECT_EQ(unit.GetName(), "undefined");
  EXPECT_EQ(unit.GetSkill(), "unknown");
  EXPECT_EQ(unit.GetUnitId(), 0);
  EXPECT_EQ(unit.GetLivery(), "B");
  EXPECT_EQ(host.log.size(), 3u);
}

TEST_F(AircraftUnitReaderTest, UnitIdValuesThroughTheReader) {
  struct Case {
    std::string value;
    int id;
    std::string log;
  };
  const Case cases[] = {
      {"007", 7, "the unit's ID              = '007' (7)"},
      {"12abc", 0, "the unit's ID              = '12abc' :("},
      {"", 0, "the unit's ID              = '' :("},
      {"$1F", 31, "the unit's ID              = '$1F' (31)"},
  };
  for (const Case& c : cases) {
    host.log.clear();
    LoadAircraft({R"(["unitId"] = )" + c.value + ","});
    EXPECT_EQ(Read(ReadAircraftUnit, 1).GetUnitId(), c.id) << c.value;
    EXPECT_EQ(host.log.front(), c.log);
  }
}

TEST_F(AircraftUnitReaderTest, MissingKeysLeaveTheDefaults) {
  StartWith(stGround);
  LoadAircraft({R"(["alt"] = 2000,)"});
  const TMissionUnit unit = Read(ReadAircraftUnit, 1);
  EXPECT_EQ(unit.GetUnitId(), 0);
  EXPECT_EQ(unit.GetName(), "undefined");
  EXPECT_EQ(unit.GetCallsign(), "undefined");
  EXPECT_EQ(unit.GetSkill(), "unknown");
  EXPECT_EQ(unit.GetType(), "unknown");
  EXPECT_FALSE(unit.GetHasNvg());
  EXPECT_EQ(unit.GetLivery(), "none");
  EXPECT_EQ(unit.GetParkingId(), "");
  EXPECT_EQ(unit.GetPosition().x, 0.0);
  EXPECT_EQ(host.log, std::vector<std::string>{"'end-of-unit [1]' detected at line 4"});
}

TEST_F(AircraftUnitReaderTest, NightVisionFollowsTheTypeAndThePayloadAboveIt) {
  struct Case {
    std::string type;
    std::string option;
    bool nvg;
  };
  const Case cases[] = {
      {"AV8BNA", R"(["MountNVG"] = true,)", true},
      {"AV8BNA", R"(["MountNVG"] = false,)", false},
      {"F-16C_50", R"(["MountNVG"] = true,)", false},
      {"Su-25T", R"(["MountNVG"] = true,)", false},
  };
  for (const Case& c : cases) {
    LoadAircraft({R"(["AddPropAircraft"] = )", "{", L(1, c.option),
                  R"(}, -- end of ["AddPropAircraft"])", R"(["type"] = ")" + c.type + "\","});
    EXPECT_EQ(Read(ReadAircraftUnit, 1).GetHasNvg(), c.nvg) << c.type << " " << c.option;
  }
}

TEST_F(AircraftUnitReaderTest, KeysInColumnOneRepeatTheIndentStep) {
  // With the "[" of the first key line in column 1 there is no indent to keep, so every
  // pass skips two lines unread before it looks for keys again.
  Load({
      "[1] = ",                   // 0
      "{",                        // 1
      R"(["unitId"] = 4,)",       // 2  read
      R"(["name"] = "A",)",       // 3  skipped
      R"(["skill"] = "High",)",   // 4  skipped
      R"(["type"] = "F-16C_50",)",  // 5  read: the night-vision window ends at line 0
      R"(["livery_id"] = "x",)",  // 6  skipped
      "}, -- end of [1]",         // 7  skipped
      R"(["parking_id"] = "9",)",   // 8  read
      "}, -- end of [1]",         // 9  the end test finds it
  });
  const TMissionUnit unit = Read(ReadAircraftUnit, 1);
  EXPECT_EQ(unit.GetUnitId(), 4);
  EXPECT_EQ(unit.GetName(), "undefined");
  EXPECT_EQ(unit.GetSkill(), "unknown");
  EXPECT_EQ(unit.GetType(), "F-16C_50");
  EXPECT_FALSE(unit.GetHasNvg());
  EXPECT_EQ(unit.GetLivery(), "none");
  EXPECT_EQ(unit.GetParkingId(), "9");
  EXPECT_EQ(host.log.back(), "'end-of-unit [1]' detected at line 10");
}

TEST_F(AircraftUnitReaderTest, IndentComesFromTheFirstLineWithABracketBelowTheBrace) {
  Load({L(9, "[1] = "), L(9, "{"), "", L(10, "-- no key here"), L(10, R"(["unitId"] = 6,)"),
        L(11, R"(["unitId"] = 7,)"), L(9, "}, -- end of [1]")});
  EXPECT_EQ(Read(ReadAircraftUnit, 1).GetUnitId(), 6);
}

TEST_F(AircraftUnitReaderTest, FailuresThatLeaveTheReader) {
  StartWith(stGround);
  LoadAircraft({R"(["x"] = -281,56,)"});
  EXPECT_THROW(Read(ReadAircraftUnit, 1), EConvertError);

  // The block never closes at its column.
  Load({L(9, "[1] = "), L(9, "{"), L(10, R"(["unitId"] = 1,)"), L(10, "}, -- end of [1]")});
  EXPECT_THROW(Read(ReadAircraftUnit, 1), EStringListError);
  EXPECT_EQ(st.CurrentLineIndex, 4);

  // The callsign look-ahead reads past the last line.
  Load({L(9, "[1] = "), L(9, "{"), L(10, R"(["callsign"] = )"), L(10, "{"), L(11, "[1] = 1,")});
  EXPECT_THROW(Read(ReadAircraftUnit, 1), EStringListError);
  EXPECT_EQ(st.CurrentLineIndex, 2);  // the look-ahead moved no cursor
}

}  // namespace
