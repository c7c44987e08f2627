#include <gtest/gtest.h>

#include "platform/errors.h"
#include "scanner/unit_block_fixture.h"
#include "scanner/unit_readers.h"

namespace {

class VehicleUnitReaderTest : public UnitBlockTest {
protected:
  void LoadVehicle(const std::vector<std::string>& keyLines) {
    std::vector<std::string> lines{L(9, "[1] = "), L(9, "{")};
    for (const std::string& k : keyLines) lines.push_back(L(10, k));
    lines.push_back(L(9, "}, -- end of [1]"));
    Load(lines);
  }
};

TEST_F(VehicleUnitReaderTest, TacanBeaconGivesIdNamePositionAndItsLines) {
  AddDictionaryEntry("DictKey_UnitName_30", "TCN 45X");
  LoadVehicle({
      R"(["skill"] = "Average",)",
      R"(["coldAtStart"] = false,)",
      R"(["type"] = "TACAN_beacon",)",
      R"(["unitId"] = 30,)",
      R"(["y"] = 617413.5,)",
      R"(["x"] = -5287.2,)",
      R"(["name"] = "DictKey_UnitName_30",)",
      R"(["heading"] = 0,)",
      R"(["playerCanDrive"] = false,)",
  });
  const TMissionUnit unit = Read(ReadVehicleUnit, 1);

  EXPECT_TRUE(unit.GetIsTacan());
  EXPECT_EQ(unit.Category(), catVehicle);
  EXPECT_EQ(unit.GetType(), "TACAN_beacon");
  EXPECT_EQ(unit.GetUnitId(), 30);
  EXPECT_EQ(unit.GetName(), "~ TCN 45X");
  EXPECT_EQ(unit.GetObjectPosition().x, -5287.2);
  EXPECT_EQ(unit.GetObjectPosition().y, 617413.5);
  EXPECT_EQ(unit.GetSkill(), "unknown");
  EXPECT_EQ(st.CurrentLineIndex, 11);
  EXPECT_EQ(ReaderLines(), (std::vector<std::string>{
                               ">>>> Found 'TACAN' at line 5",
                               "the TACAN's ID             = '30' (30)",
                               "the TACAN's 'pos-y' is     = '617414'",
                               "the TACAN's 'pos-x' is     = '-5287'",
                               "the TACAN's name           = '~ TCN 45X'",
                               "'end-of-unit [1]' detected at line 12",
                               "the TACAN's 'position' is (x, y) = -5287, 617414",
                           }));
}

TEST_F(VehicleUnitReaderTest, OnlyTheExactTypeLineMakesABeacon) {
  const std::string typeLines[] = {
      R"(["type"] = "TACAN_beacon")",
      R"(["type"] = "tacan_beacon",)",
      R"(["type"]  = "TACAN_beacon",)",
      R"(["type"] = "M978 HEMTT Tanker",)",
  };
  for (const std::string& typeLine : typeLines) {
    host.log.clear();
    LoadVehicle({typeLine, R"(["unitId"] = 8,)", R"(["name"] = "Truck",)", R"(["x"] = 5,)",
                 R"(["y"] = 6,)"});
    const TMissionUnit unit = Read(ReadVehicleUnit, 1);
    EXPECT_FALSE(unit.GetIsTacan()) << typeLine;
    EXPECT_EQ(unit.Category(), catVehicle);
    EXPECT_EQ(unit.GetType(), "unknown");
    EXPECT_EQ(unit.GetName(), "undefined");
    EXPECT_EQ(unit.GetUnitId(), 0);
    EXPECT_EQ(unit.GetObjectPosition().x, 0.0);
    EXPECT_EQ(host.log, std::vector<std::string>{"'end-of-unit [1]' detected at line 8"});
  }
}

TEST_F(VehicleUnitReaderTest, PositionRules) {
  struct Case {
    std::vector<std::string> lines;  // after the type line
    double x;
    double y;
    std::string positionLine;  // "" when none is written
  };
  const Case cases[] = {
      {{}, 0.0, 0.0, ""},
      {{R"(["x"] = 0,)", R"(["y"] = 0.0,)"}, 0.0, 0.0, ""},
      {{R"(["x"] = 812.7,)"}, 812.7, 0.0, "the TACAN's 'position' is (x, y) = 813, 0"},
      {{R"(["y"] = 1,)", R"(["y"] = -2,)"}, 0.0, -2.0, "the TACAN's 'position' is (x, y) = 0, -2"},
  };
  for (const Case& c : cases) {
    host.log.clear();
    std::vector<std::string> keys{R"(["type"] = "TACAN_beacon",)"};
    keys.insert(keys.end(), c.lines.begin(), c.lines.end());
    LoadVehicle(keys);
    const TMissionUnit unit = Read(ReadVehicleUnit, 1);
    EXPECT_TRUE(unit.GetIsTacan());
    EXPECT_EQ(unit.GetObjectPosition().x, c.x);
    EXPECT_EQ(unit.GetObjectPosition().y, c.y);
    if (c.positionLine.empty()) {
      EXPECT_EQ(host.log.back().rfind("'end-of-unit [1]'", 0), 0u);
    } else {
      EXPECT_EQ(host.log.back(), c.positionLine);
    }
  }
}

TEST_F(VehicleUnitReaderTest, ValueLinesBeforeTheTypeLineAreIgnored) {
  LoadVehicle({R"(["unitId"] = 3,)", R"(["name"] = "Early",)", R"(["x"] = 100,)",
               R"(["type"] = "TACAN_beacon",)", R"(["y"] = 200,)", R"(["unitId"] = 12a,)"});
  const TMissionUnit unit = Read(ReadVehicleUnit, 1);
  EXPECT_TRUE(unit.GetIsTacan());
  EXPECT_EQ(unit.GetUnitId(), 0);
  EXPECT_EQ(unit.GetName(), "undefined");
  EXPECT_EQ(unit.GetObjectPosition().x, 0.0);
  EXPECT_EQ(unit.GetObjectPosition().y, 200.0);
  EXPECT_EQ(host.log[2], "the TACAN's ID             = '12a' :(");
}

TEST_F(VehicleUnitReaderTest, FailuresThatLeaveTheReader) {
  LoadVehicle({R"(["type"] = "TACAN_beacon",)", R"(["x"] = abc,)"});
  EXPECT_THROW(Read(ReadVehicleUnit, 1), EConvertError);

  // A vehicle that is no beacon is still read to its closing line, which must come.
  Load({L(9, "[1] = "), L(9, "{"), L(10, R"(["type"] = "Ural-375",)"), L(10, "}, -- end of [1]")});
  EXPECT_THROW(Read(ReadVehicleUnit, 1), EStringListError);
}

}  // namespace
