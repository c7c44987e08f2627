#include <gtest/gtest.h>

#include <map>

#include "platform/errors.h"
#include "scanner/unit_block_fixture.h"
#include "scanner/unit_readers.h"

namespace {

class StaticUnitReaderTest : public UnitBlockTest {
protected:
  void LoadStatic(const std::vector<std::string>& keyLines, int n = 1) {
    std::vector<std::string> lines{L(9, "[" + std::to_string(n) + "] = "), L(9, "{")};
    for (const std::string& k : keyLines) lines.push_back(L(10, k));
    lines.push_back(L(9, "}, -- end of [" + std::to_string(n) + "]"));
    Load(lines);
  }

  static std::string Key(const std::string& name) {
    std::string key = "* " + name;
    key.resize(35, ' ');
    return key;
  }
};

TEST_F(StaticUnitReaderTest, FarpGivesIdNameFrequencyPositionAndACustomLocation) {
  LoadStatic({
      R"(["category"] = "Heliports",)",
      R"(["shape_name"] = "FARPS",)",
      R"(["type"] = "FARP",)",
      R"(["unitId"] = 5,)",
      R"(["rate"] = 100,)",
      R"(["y"] = 641386.57,)",
      R"(["x"] = -281.56,)",
      R"(["name"] = "London",)",
      R"(["heliport_frequency"] = "127.5",)",
      R"(["heliport_modulation"] = 0,)",
      R"(["heading"] = 0,)",
  });
  const TMissionUnit unit = Read(ReadStaticUnit, 1);

  EXPECT_TRUE(unit.GetIsFarp());
  EXPECT_EQ(unit.Category(), catStatic);
  EXPECT_EQ(unit.GetType(), "FARP");
  EXPECT_EQ(unit.GetUnitId(), 5);
  EXPECT_EQ(unit.GetName(), "London");
  EXPECT_EQ(unit.GetObjectPosition().x, -281.56);
  EXPECT_EQ(unit.GetObjectPosition().y, 641386.57);
  EXPECT_EQ(unit.GetPosition().x, 0.0);  // the aircraft start position stays untouched
  EXPECT_EQ(unit.GetFrequency(), 0.0f);  // the frequency goes to the group
  EXPECT_EQ(unit.GetHeading(), 0.0f);
  EXPECT_EQ(group.GetFrequency(), 127.5f);
  ASSERT_EQ(ab.AirbaseCoords.count(Key("London")), 1u);
  EXPECT_EQ(ab.AirbaseCoords.at(Key("London")).x, -281.56);
  EXPECT_EQ(ab.AirbaseCoords.at(Key("London")).y, 641386.57);

  EXPECT_EQ(st.CurrentLineIndex, 13);
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          ">>>> Found 'FARP' at line 5",
                          "the farp's ID              = '5' (5)",
                          "the farp's 'pos-y' is      = '641387'",
                          "the farp's 'pos-x' is      = '-282'",
                          "the farps's name           = 'London'",
                          "the farp's frequency is    = '127.50'",
                          "'end-of-unit [1]' detected at line 14",
                          "the farp's 'position' is (x, y) = -282, 641387",
                      }));
}

TEST_F(StaticUnitReaderTest, FourTypeLinesMakeAFarpAnyOtherTypeLeavesTheDefaults) {
  struct Case {
    std::string typeLine;
    bool farp;
    std::string type;
  };
  const Case cases[] = {
      {R"(["type"] = "FARP",)", true, "FARP"},
      {R"(["type"] = "SINGLE_HELIPAD",)", true, "Single FARP"},
      {R"(["type"] = "Invisible FARP",)", true, "Invisible FARP"},
      {R"(["type"] = "FARP_SINGLE_01",)", true, "Single PAD"},
      {R"(["type"] = "FARP")", false, "unknown"},   // no comma
      {R"(["type"] = "farp",)", false, "unknown"},  // case counts
      {R"(["type"] = "FARP Tent",)", false, "unknown"},
      {R"(["type"] = "Windsock",)", false, "unknown"},
  };
  for (const Case& c : cases) {
    host.log.clear();
    ab.AirbaseCoords.clear();
    group.SetFrequency(0.0f);
    LoadStatic({c.typeLine, R"(["unitId"] = 7,)", R"(["name"] = "Pad",)",
                R"(["heliport_frequency"] = "30",)", R"(["x"] = 10,)", R"(["y"] = 20,)"});
    const TMissionUnit unit = Read(ReadStaticUnit, 1);
    EXPECT_EQ(unit.GetIsFarp(), c.farp) << c.typeLine;
    EXPECT_EQ(unit.GetType(), c.type) << c.typeLine;
    EXPECT_EQ(unit.Category(), catStatic) << c.typeLine;
    if (c.farp) {
      EXPECT_EQ(host.log.front(), ">>>> Found '" + c.type + "' at line 3");
      EXPECT_EQ(unit.GetUnitId(), 7);
      EXPECT_EQ(group.GetFrequency(), 30.0f);
      EXPECT_EQ(ab.AirbaseCoords.size(), 1u);
    } else {
      EXPECT_EQ(host.log, std::vector<std::string>{"'end-of-unit [1]' detected at line 9"});
      EXPECT_EQ(unit.GetUnitId(), 0);
      EXPECT_EQ(unit.GetName(), "undefined");
      EXPECT_EQ(unit.GetObjectPosition().x, 0.0);
      EXPECT_EQ(group.GetFrequency(), 0.0f);
      EXPECT_TRUE(ab.AirbaseCoords.empty());
    }
  }
}

TEST_F(StaticUnitReaderTest, ValueLinesBeforeTheTypeLineAreIgnored) {
  LoadStatic({R"(["unitId"] = 3,)", R"(["name"] = "Early",)",
              R"(["heliport_frequency"] = "40",)", R"(["x"] = 100,)", R"(["y"] = 200,)",
              R"(["type"] = "SINGLE_HELIPAD",)", R"(["name"] = "Late",)"});
  const TMissionUnit unit = Read(ReadStaticUnit, 1);
  EXPECT_EQ(unit.GetType(), "Single FARP");
  EXPECT_EQ(unit.GetUnitId(), 0);
  EXPECT_EQ(unit.GetName(), "Late");
  EXPECT_EQ(group.GetFrequency(), 0.0f);
  EXPECT_EQ(unit.GetObjectPosition().x, 0.0);
  EXPECT_TRUE(ab.AirbaseCoords.empty());
}

TEST_F(StaticUnitReaderTest, HeliportFrequencyAboveOneGoesToTheGroup) {
  struct Case {
    std::string value;
    std::string logged;
    float groupFrequency;
  };
  const Case cases[] = {
      {"127.5", "127.50", 127.5f},
      {"1", "1.00", 9.0f},
      {"0", "0.00", 9.0f},
      {"1.01", "1.01", 1.01f},
      {"251.125", "251.13", 251.125f},
  };
  // Editors write the value quoted or as a bare number.
  for (const bool quoted : {true, false}) {
    for (const Case& c : cases) {
      const std::string value = quoted ? "\"" + c.value + "\"" : c.value;
      SCOPED_TRACE(value);
      host.log.clear();
      group.SetFrequency(9.0f);
      LoadStatic({R"(["type"] = "FARP",)", R"(["heliport_frequency"] = )" + value + ","});
      Read(ReadStaticUnit, 1);
      EXPECT_EQ(host.log[1], "the farp's frequency is    = '" + c.logged + "'");
      EXPECT_EQ(group.GetFrequency(), c.groupFrequency);
    }
  }
  host.log.clear();
  SetDecimalSeparator(',');
  LoadStatic({R"(["type"] = "FARP",)", R"(["heliport_frequency"] = "127.5",)"});
  Read(ReadStaticUnit, 1);
  EXPECT_EQ(host.log[1], "the farp's frequency is    = '127,50'");
}

TEST_F(StaticUnitReaderTest, EmptyQuotedFrequencyIsReadAsNoFrequencyLikeAMissingKey) {
  // The editor writes `""` for a heliport whose frequency was left empty.
  const std::vector<std::string> before{R"(["type"] = "Invisible FARP",)", R"(["unitId"] = 8,)"};
  const std::vector<std::string> after{R"(["y"] = 20,)", R"(["x"] = 10,)", R"(["name"] = "Pad",)",
                                       R"(["heliport_modulation"] = 0,)"};
  struct Outcome {
    TMissionUnit unit;
    std::vector<std::string> log;
    float groupFrequency;
    std::map<std::string, TMapPosition> locations;
  };
  const auto readWith = [&](const std::vector<std::string>& frequencyLines) {
    host.log.clear();
    ab.AirbaseCoords.clear();
    group.SetFrequency(9.0f);
    std::vector<std::string> keys = before;
    keys.insert(keys.end(), frequencyLines.begin(), frequencyLines.end());
    keys.insert(keys.end(), after.begin(), after.end());
    LoadStatic(keys);
    Outcome r{Read(ReadStaticUnit, 1), host.log, group.GetFrequency(), {}};
    r.locations.insert(ab.AirbaseCoords.begin(), ab.AirbaseCoords.end());
    return r;
  };
  // Without the key, a line the reader passes over stands in its place.
  const Outcome missing = readWith({R"(["heliport_callsign_id"] = 2,)"});
  for (const std::string emptyLine : {R"(["heliport_frequency"] = "",)", R"(["heliport_frequency"] = "")"}) {
    SCOPED_TRACE(emptyLine);
    const Outcome empty = readWith({emptyLine});
    // The same unit, group and catalogue as without the key; the log has the 0 line besides.
    EXPECT_EQ(empty.unit.GetUnitId(), 8);
    EXPECT_EQ(empty.unit.GetName(), missing.unit.GetName());
    EXPECT_EQ(empty.unit.GetType(), "Invisible FARP");
    EXPECT_EQ(empty.unit.GetFrequency(), 0.0f);
    EXPECT_EQ(empty.unit.GetObjectPosition().x, missing.unit.GetObjectPosition().x);
    EXPECT_EQ(empty.unit.GetObjectPosition().y, missing.unit.GetObjectPosition().y);
    EXPECT_EQ(empty.groupFrequency, 9.0f);
    EXPECT_EQ(missing.groupFrequency, 9.0f);
    ASSERT_EQ(empty.locations.size(), 1u);
    EXPECT_EQ(empty.locations.count(Key("Pad")), 1u);
    EXPECT_EQ(missing.locations.size(), 1u);
    std::vector<std::string> expectedLog = missing.log;
    expectedLog.insert(expectedLog.begin() + 2, "the farp's frequency is    = '0.00'");
    EXPECT_EQ(empty.log, expectedLog);
    EXPECT_EQ(empty.log, (std::vector<std::string>{
                             ">>>> Found 'Invisible FARP' at line 3",
                             "the farp's ID              = '8' (8)",
                             "the farp's frequency is    = '0.00'",
                             "the farp's 'pos-y' is      = '20'",
                             "the farp's 'pos-x' is      = '10'",
                             "the farps's name           = 'Pad'",
                             "'end-of-unit [1]' detected at line 10",
                             "the farp's 'position' is (x, y) = 10, 20",
                         }));
  }
}

TEST_F(StaticUnitReaderTest, FrequencyTextsThatDoNotConvertStillLeaveTheReader) {
  const std::string cases[] = {
      R"(" ",)",       // a blank is no empty text
      R"("x",)",
      R"("127.5 ",)",
      R"("12)",        // no closing quote: the cut leaves nothing, but the text was not empty
      R"(",)",         // an opening quote alone
      R"(,)",          // no value at all, unquoted
  };
  for (const std::string& value : cases) {
    SCOPED_TRACE(value);
    host.log.clear();
    group.SetFrequency(9.0f);
    LoadStatic({R"(["type"] = "FARP",)", R"(["heliport_frequency"] = )" + value, R"(["x"] = 10,)"});
    EXPECT_THROW(Read(ReadStaticUnit, 1), EConvertError);
    EXPECT_EQ(host.log, std::vector<std::string>{">>>> Found 'FARP' at line 3"});
    EXPECT_EQ(group.GetFrequency(), 9.0f);
  }
}

TEST_F(StaticUnitReaderTest, OnlyAFarpOffTheOriginGetsAPositionLineAndALocation) {
  struct Case {
    std::vector<std::string> positionLines;
    bool placed;
    std::string positionLine;
  };
  const Case cases[] = {
      {{}, false, ""},
      {{R"(["x"] = 0,)", R"(["y"] = 0,)"}, false, ""},
      {{R"(["x"] = 0,)", R"(["y"] = 5,)"}, true, "the farp's 'position' is (x, y) = 0, 5"},
      {{R"(["x"] = -45.2,)"}, true, "the farp's 'position' is (x, y) = -45, 0"},
      {{R"(["y"] = 812.7,)", R"(["y"] = 0.4,)"}, true, "the farp's 'position' is (x, y) = 0, 0"},
  };
  for (const Case& c : cases) {
    host.log.clear();
    ab.AirbaseCoords.clear();
    std::vector<std::string> keys{R"(["type"] = "FARP",)", R"(["name"] = "Kilo",)"};
    keys.insert(keys.end(), c.positionLines.begin(), c.positionLines.end());
    LoadStatic(keys);
    const TMissionUnit unit = Read(ReadStaticUnit, 1);
    EXPECT_EQ(ab.AirbaseCoords.size(), c.placed ? 1u : 0u);
    if (c.placed) {
      EXPECT_EQ(host.log.back(), c.positionLine);
      EXPECT_EQ(host.log[host.log.size() - 2].rfind("'end-of-unit [1]'", 0), 0u);
      EXPECT_EQ(ab.AirbaseCoords.begin()->first, Key("Kilo"));
      EXPECT_EQ(ab.AirbaseCoords.begin()->second.x, unit.GetObjectPosition().x);
      EXPECT_EQ(ab.AirbaseCoords.begin()->second.y, unit.GetObjectPosition().y);
    } else {
      EXPECT_EQ(host.log.back().rfind("'end-of-unit [1]'", 0), 0u);
      EXPECT_EQ(unit.GetObjectPosition().x, 0.0);
      EXPECT_EQ(unit.GetObjectPosition().y, 0.0);
    }
  }
}

TEST_F(StaticUnitReaderTest, UnitIdFailureUsesTheFarpsLabelAndReadingGoesOn) {
  LoadStatic({R"(["type"] = "FARP",)", R"(["unitId"] = 4,)", R"(["unitId"] = 12a,)",
              R"(["x"] = 10,)", R"(["y"] = 20,)"});
  const TMissionUnit unit = Read(ReadStaticUnit, 1);
  EXPECT_EQ(unit.GetUnitId(), 4);
  EXPECT_EQ(host.log[1], "the farp's ID              = '4' (4)");
  EXPECT_EQ(host.log[2], "the farps's ID             = '12a' :(");
  EXPECT_EQ(unit.GetObjectPosition().y, 20.0);
  // Without a name line the location goes by the default name.
  EXPECT_EQ(ab.AirbaseCoords.count(Key("undefined")), 1u);
}

TEST_F(StaticUnitReaderTest, TwoFarpsOfOneNameKeepTheirPositionsButTheCatalogueTheFirst) {
  AddDictionaryEntry("DictKey_UnitName_5", "Gelendzhik FARP");
  const std::vector<std::string> first{R"(["type"] = "FARP",)",
                                       R"(["name"] = "DictKey_UnitName_5",)", R"(["x"] = 1,)",
                                       R"(["y"] = 2,)"};
  LoadStatic(first);
  const TMissionUnit a = Read(ReadStaticUnit, 1);
  LoadStatic({R"(["type"] = "FARP",)", R"(["name"] = "DictKey_UnitName_5",)", R"(["x"] = 3,)",
              R"(["y"] = 4,)"},
             2);
  const TMissionUnit b = Read(ReadStaticUnit, 2);
  EXPECT_EQ(a.GetName(), "~ Gelendzhik FARP");
  EXPECT_EQ(b.GetName(), "~ Gelendzhik FARP");
  EXPECT_EQ(a.GetObjectPosition().x, 1.0);
  EXPECT_EQ(b.GetObjectPosition().x, 3.0);
  ASSERT_EQ(ab.AirbaseCoords.size(), 1u);
  EXPECT_EQ(ab.AirbaseCoords.at(Key("~ Gelendzhik FARP")).x, 1.0);
}

TEST_F(StaticUnitReaderTest, NumberThatDoesNotConvertLeavesTheReader) {
  LoadStatic({R"(["type"] = "FARP",)", R"(["heliport_frequency"] = "127.5",)",
              R"(["x"] = 1,5,)"});
  EXPECT_THROW(Read(ReadStaticUnit, 1), EConvertError);
  EXPECT_EQ(group.GetFrequency(), 127.5f);  // set at its own line, before the failure
  EXPECT_TRUE(ab.AirbaseCoords.empty());

  LoadStatic({R"(["type"] = "FARP",)", R"(["unitId"] = 1,)"});
  st.MissionLines.Put(st.MissionLines.Count() - 1, L(10, "}, -- end of [1]"));
  EXPECT_THROW(Read(ReadStaticUnit, 1), EStringListError);
}

}  // namespace
