#include "scanner/unit_block_frame.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "scanner/unit_block_fixture.h"

namespace {

TEST(UnitBlockFrameCut, BareAndQuotedValuesDropTheirClosingCharacters) {
  struct Case {
    std::string line;
    std::string key;
    std::string bare;
    std::string quoted;
  };
  const Case cases[] = {
      {L(4, R"(["unitId"] = 12,)"), kUnitIdKey, "12", "1"},
      {L(4, R"(["unitId"] = 12)"), kUnitIdKey, "1", ""},
      {L(4, R"(["unitId"] = ,)"), kUnitIdKey, "", ""},
      {L(4, R"(["unitId"] = )"), kUnitIdKey, "", ""},
      {L(4, R"(["name"] = "Alpha",)"), kNameKey, "Alpha\"", "Alpha"},
      {L(4, R"(["name"] = "Alpha")"), kNameKey, "Alpha", "Alph"},
      {R"(["x"] = -281.56,)", kXKey, "-281.56", "-281.5"},
  };
  for (const Case& c : cases) {
    const int pos = Pos(c.key, c.line);
    const int k = static_cast<int>(c.key.size());
    EXPECT_EQ(CutBareValue(c.line, pos, k), c.bare) << c.line;
    EXPECT_EQ(CutQuotedValue(c.line, pos, k), c.quoted) << c.line;
  }
}

class UnitBlockFrameTest : public UnitBlockTest {};

TEST_F(UnitBlockFrameTest, UnitIdConvertsOrLogsTheFailureAndKeepsTheEarlierId) {
  struct Case {
    std::string line;  // the unit-ID line as the mission holds it
    int startId;
    int id;
    std::string log;
  };
  const std::string label = "the ship's ID              = '";
  const Case cases[] = {
      {L(4, R"(["unitId"] = 12,)"), 0, 12, label + "12' (12)"},
      {L(4, R"(["unitId"] = 12)"), 0, 1, label + "1' (1)"},
      {L(4, R"(["unitId"] = ,)"), 0, 0, label + "' :("},
      {L(4, R"(["unitId"] = x12,)"), 0, 18, label + "x12' (18)"},
      {L(4, R"(["unitId"] = 12a,)"), 0, 0, label + "12a' :("},
      {L(4, R"(["unitId"] = 12a,)"), 7, 7, label + "12a' :("},
      {L(4, R"(["unitId"] = 007,)"), 0, 7, label + "007' (7)"},
      {L(4, R"(["unitId"] = 12 ,)"), 0, 0, label + "12 ' :("},
      {L(4, R"(["unitId"] = 1.5,)"), 0, 0, label + "1.5' :("},
      {L(4, R"(["unitId"] = 2147483648,)"), 3, 3, label + "2147483648' :("},
      {L(4, R"(["unitId"] = -5,)"), 0, -5, label + "-5' (-5)"},
  };
  for (const Case& c : cases) {
    host.log.clear();
    TMissionUnit unit;
    unit.SetUnitId(c.startId);
    const std::string value = CutBareValue(c.line, Pos(kUnitIdKey, c.line), 13);
    ReadUnitIdValue(st, unit, value, label, label);
    EXPECT_EQ(unit.GetUnitId(), c.id) << c.line;
    EXPECT_EQ(host.log, std::vector<std::string>{c.log}) << c.line;
  }
}

TEST_F(UnitBlockFrameTest, FailureLineUsesItsOwnLabel) {
  TMissionUnit unit;
  ReadUnitIdValue(st, unit, "12a", "ok    = '", "fail  = '");
  ReadUnitIdValue(st, unit, "4", "ok    = '", "fail  = '");
  EXPECT_EQ(host.log, (std::vector<std::string>{"fail  = '12a' :(", "ok    = '4' (4)"}));
}

TEST_F(UnitBlockFrameTest, NamesWithADictionaryKeyAnywhereAreLookedUp) {
  AddDictionaryEntry("DictKey_UnitName_8", "Enfield 1-1");
  EXPECT_EQ(ResolveDictName(st, "Alpha"), "Alpha");
  EXPECT_EQ(ResolveDictName(st, "DictKey_UnitName_8"), "~ Enfield 1-1");
  EXPECT_EQ(ResolveDictName(st, "DictKey_UnitName_9"), "dunnow");
  EXPECT_EQ(ResolveDictName(st, "x DictKey_UnitName_9"), "dunnow");
  EXPECT_EQ(ResolveDictName(st, "dictkey_UnitName_8"), "dictkey_UnitName_8");
}

TEST_F(UnitBlockFrameTest, BlockEndsOnlyWhereTheMarkerBeginsAtTheEntryColumn) {
  const std::string marker = "}, -- end of [1]";
  struct Case {
    std::string line;
    bool end;
  };
  const Case cases[] = {
      {L(3, "}, -- end of [1]"), true},
      {L(4, "}, -- end of [1]"), false},  // a nested entry with the same number
      {L(2, "}, -- end of [1]"), false},
      {L(3, "}, -- end of [11]"), false},
      {L(3, "}, -- end of [2]"), false},
      {L(3, "}, -- end of [\"units\"]"), false},
      {L(3, "}, -- end of [1] }, -- end of [1]"), true},
  };
  for (const Case& c : cases) {
    st.CurrentLine = c.line;
    EXPECT_EQ(AtUnitBlockEnd(st, marker, 13), c.end) << c.line;
  }
}

TEST_F(UnitBlockFrameTest, IndentIsTakenFromTheFirstLineWithABracket) {
  Load({L(3, "{"), L(3, "  "), L(4, R"(["unitId"] = 1,)"), L(4, "x")});
  EXPECT_EQ(TakeIndent(st), std::string(16, ' '));
  EXPECT_EQ(st.CurrentLineIndex, 2);
  EXPECT_EQ(st.CurrentLine, L(4, R"(["unitId"] = 1,)"));

  Load({R"(["a"] = 1,)"});
  EXPECT_EQ(TakeIndent(st), "");
  EXPECT_EQ(st.CurrentLineIndex, 0);

  Load({"{", "{"});
  EXPECT_THROW(TakeIndent(st), EStringListError);
}

TEST_F(UnitBlockFrameTest, CoordinatesAreWholeMetresWithTheUsersSeparator) {
  EXPECT_EQ(CoordinateText(812.7), "813");
  EXPECT_EQ(CoordinateText(-45.2), "-45");
  EXPECT_EQ(CoordinateText(-281.56), "-282");
  EXPECT_EQ(CoordinateText(0.0), "0");
  EXPECT_EQ(CoordinateText(-289422.4955291), "-289422");
  SetDecimalSeparator(',');
  EXPECT_EQ(CoordinateText(668062.28178073), "668062");
}

TEST_F(UnitBlockFrameTest, EndLineCarriesTheEntryNumberAndTheOneBasedLineNumber) {
  st.CurrentLineIndex = 41;
  LogEndOfUnitBlock(st, "'end-of-ship [", 3);
  st.CurrentLineIndex = 119;
  LogEndOfUnitBlock(st, "'end-of-unit [", 12);
  st.LogEnabled = false;
  LogEndOfUnitBlock(st, "'end-of-unit [", 13);
  EXPECT_EQ(host.log, (std::vector<std::string>{"'end-of-ship [3]' detected at line 42",
                                                "'end-of-unit [12]' detected at line 120"}));
}

}  // namespace
