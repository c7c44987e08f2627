#include <gtest/gtest.h>

#include "platform/errors.h"
#include "scanner/unit_block_fixture.h"
#include "scanner/unit_readers.h"

namespace {

class ShipUnitReaderTest : public UnitBlockTest {
protected:
  // A ship entry [n] at the units-table depth of a real mission, with the given key lines.
  void LoadShip(const std::vector<std::string>& keyLines, int n = 1) {
    std::vector<std::string> lines{L(6, "[" + std::to_string(n) + "] = "), L(6, "{")};
    for (const std::string& k : keyLines) lines.push_back(L(7, k));
    lines.push_back(L(6, "}, -- end of [" + std::to_string(n) + "]"));
    lines.push_back(L(5, "}, -- end of [\"units\"]"));
    Load(lines);
  }
};

TEST_F(ShipUnitReaderTest, ReadsTheSevenKeysInLineOrderAndStopsOnTheClosingLine) {
  AddDictionaryEntry("DictKey_UnitName_21", "CVN-74 Stennis");
  LoadShip({
      R"(["transportable"] = )",
      "{",
      L(1, R"(["randomTransportable"] = false,)"),
      "}, -- end of [\"transportable\"]",
      R"(["skill"] = "Average",)",
      R"(["type"] = "Stennis",)",
      R"(["unitId"] = 25,)",
      R"(["y"] = 598134.57,)",
      R"(["x"] = -264420.0,)",
      R"(["name"] = "DictKey_UnitName_21",)",
      R"(["heading"] = 1.5707963267949,)",
      R"(["frequency"] = 127500000,)",
      R"(["livery_id"] = "grey",)",
  });
  const TMissionUnit unit = Read(ReadShipUnit, 1);

  EXPECT_EQ(unit.GetUnitId(), 25);
  EXPECT_EQ(unit.GetName(), "~ CVN-74 Stennis");
  EXPECT_EQ(unit.GetType(), "Stennis");
  EXPECT_EQ(unit.GetSkill(), "Average");
  EXPECT_EQ(unit.GetLivery(), "grey");
  EXPECT_FLOAT_EQ(unit.GetHeading(), 90.0f);
  EXPECT_FLOAT_EQ(unit.GetFrequency(), 127.5f);
  EXPECT_EQ(unit.Category(), catNone);  // the walker sets the ship category
  EXPECT_EQ(unit.GetPosition().x, 0.0);
  EXPECT_EQ(unit.GetCallsign(), "undefined");

  EXPECT_EQ(st.CurrentLineIndex, 15);
  EXPECT_EQ(st.CurrentLine, L(6, "}, -- end of [1]"));
  EXPECT_EQ(host.log, (std::vector<std::string>{
                          "the ship's skill is        = 'Average'",
                          "the ship's type is         = 'Stennis'",
                          "the ship's ID              = '25' (25)",
                          "strDictKey = 'DictKey_UnitName_21'",
                          "strReturn = '~ CVN-74 Stennis'",
                          "the ship's name            = '~ CVN-74 Stennis'",
                          "the ship's heading is      = '1.5707963267949'",
                          "the ship's frequency is    = '127500000'",
                          "the ship's skin is         = 'grey'",
                          "'end-of-ship [1]' detected at line 16",
                      }));
}

TEST_F(ShipUnitReaderTest, HeadingInDegreesAndFrequencyInMegahertz) {
  struct Case {
    std::string line;
    float heading;
    float frequency;
  };
  const Case cases[] = {
      {R"(["heading"] = 1.5707963267949,)", 90.0f, 0.0f},
      {R"(["heading"] = 3.1415926535898,)", 180.0f, 0.0f},
      {R"(["heading"] = 7,)", 401.07045f, 0.0f},  // no normalisation
      {R"(["heading"] = 0,)", 0.0f, 0.0f},
      {R"(["frequency"] = 127500000,)", 0.0f, 127.5f},
      {R"(["frequency"] = 251000000,)", 0.0f, 251.0f},
      {R"(["frequency"] = 1.2e8,)", 0.0f, 120.0f},
  };
  for (const Case& c : cases) {
    LoadShip({c.line});
    const TMissionUnit unit = Read(ReadShipUnit, 1);
    EXPECT_FLOAT_EQ(unit.GetHeading(), c.heading) << c.line;
    EXPECT_FLOAT_EQ(unit.GetFrequency(), c.frequency) << c.line;
  }
  LoadShip({R"(["heading"] = -0.785,)"});
  EXPECT_NEAR(Read(ReadShipUnit, 1).GetHeading(), -44.977f, 0.001f);
}

TEST_F(ShipUnitReaderTest, NumbersAreReadWithAPointWhateverTheUsersSeparator) {
  SetDecimalSeparator(',');
  LoadShip({R"(["heading"] = 1.5707963267949,)"});
  EXPECT_FLOAT_EQ(Read(ReadShipUnit, 1).GetHeading(), 90.0f);
}

TEST_F(ShipUnitReaderTest, HeadingOrFrequencyThatIsNoNumberFailsAfterItsLogLine) {
  for (const std::string& line : {std::string(R"(["heading"] = 1,57,)"),
                                  std::string(R"(["frequency"] = ,)")}) {
    host.log.clear();
    LoadShip({R"(["type"] = "Stennis",)", line});
    EXPECT_THROW(Read(ReadShipUnit, 1), EConvertError) << line;
    ASSERT_EQ(host.log.size(), 2u) << line;
    EXPECT_NE(host.log[1].find("= '"), std::string::npos);
    EXPECT_EQ(st.CurrentLineIndex, 3);
  }
}

TEST_F(ShipUnitReaderTest, OneKeyPerLineFirstInChainOrderAndLaterLinesReplace) {
  LoadShip({
      R"(["name"] = "A", ["unitId"] = 3,)",  // holds both keys: the ID comes first in the chain
      R"(["type"] = "LHA_Tarawa", ["skill"] = "High",)",
      R"(["skill"] = "Good",)",
      R"(["skill"] = "Excellent",)",
      R"(["unitId"] = 9,)",
      R"(["unitId"] = 12a,)",
  });
  const TMissionUnit unit = Read(ReadShipUnit, 1);
  EXPECT_EQ(unit.GetUnitId(), 9);
  EXPECT_EQ(unit.GetName(), "undefined");
  EXPECT_EQ(unit.GetType(), "LHA_Tarawa\", [\"skill\"] = \"High");
  EXPECT_EQ(unit.GetSkill(), "Excellent");
  EXPECT_EQ(host.log.front(), "the ship's ID              = '3' (3)");
  EXPECT_EQ(host.log[host.log.size() - 2], "the ship's ID              = '12a' :(");
}

TEST_F(ShipUnitReaderTest, ANestedEntryClosingWithTheSameNumberDoesNotEndTheBlock) {
  Load({
      L(6, "[1] = "),
      L(6, "{"),
      L(7, R"(["type"] = "Stennis",)"),
      L(7, R"(["datalinks"] = )"),
      L(7, "{"),
      L(8, "[1] = "),
      L(8, "{"),
      L(9, R"(["missionUnitId"] = 4,)"),
      L(8, "}, -- end of [1]"),
      L(7, "}, -- end of [\"datalinks\"]"),
      L(7, R"(["unitId"] = 44,)"),
      L(6, "}, -- end of [1]"),
  });
  const TMissionUnit unit = Read(ReadShipUnit, 1);
  EXPECT_EQ(unit.GetUnitId(), 44);
  EXPECT_EQ(st.CurrentLineIndex, 11);
  EXPECT_EQ(host.log.back(), "'end-of-ship [1]' detected at line 12");
}

TEST_F(ShipUnitReaderTest, EndLineNumbersTheClosingLineOfALaterEntry) {
  // Entry 3 whose closing line is the 42nd line of the text.
  std::vector<std::string> lines(36, L(7, R"(["alt"] = 0,)"));
  lines.push_back(L(6, "[3] = "));
  lines.push_back(L(6, "{"));
  lines.push_back(L(7, R"(["unitId"] = 3,)"));
  lines.push_back(L(7, R"(["type"] = "PERRY",)"));
  lines.push_back(L(7, R"(["name"] = "Perry",)"));
  lines.push_back(L(6, "}, -- end of [3]"));
  Load(lines, 36);
  const TMissionUnit unit = Read(ReadShipUnit, 3);
  EXPECT_EQ(unit.GetName(), "Perry");
  EXPECT_EQ(host.log.back(), "'end-of-ship [3]' detected at line 42");
}

TEST_F(ShipUnitReaderTest, ABlockThatNeverClosesEndsWithTheListIndexError) {
  Load({L(6, "[1] = "), L(6, "{"), L(7, R"(["unitId"] = 1,)"), L(7, "}, -- end of [1]"),
        L(5, "}, -- end of [1]")});
  EXPECT_THROW(Read(ReadShipUnit, 1), EStringListError);
  EXPECT_EQ(st.CurrentLineIndex, 5);
  EXPECT_EQ(st.CurrentLine, L(5, "}, -- end of [1]"));
}

TEST_F(ShipUnitReaderTest, WithLoggingOffTheUnitIsTheSameAndNothingIsWritten) {
  const std::vector<std::string> keys{R"(["unitId"] = 5,)", R"(["name"] = "Kuznetsov",)",
                                      R"(["heading"] = 3.1415926535898,)",
                                      R"(["unitId"] = x,)"};
  LoadShip(keys);
  const TMissionUnit on = Read(ReadShipUnit, 1);
  st.LogEnabled = false;
  host.log.clear();
  LoadShip(keys);
  const TMissionUnit off = Read(ReadShipUnit, 1);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(off.GetUnitId(), on.GetUnitId());
  EXPECT_EQ(off.GetName(), on.GetName());
  EXPECT_EQ(off.GetHeading(), on.GetHeading());
  EXPECT_EQ(st.CurrentLineIndex, 6);
}

}  // namespace
