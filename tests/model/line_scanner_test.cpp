#include "model/line_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "support/recording_host.h"
#include "support/string_lists.h"

namespace {

class LineScannerTest : public ::testing::Test {
protected:
  TRecordingHost host;
  TAnalysisState st{host};
};

// ---------------------------------------------------------------------------
// Sinks

TEST_F(LineScannerTest, LogIsGatedByTheSwitchLogAlwaysAndCsvAreNot) {
  Log(st, "one");
  st.LogEnabled = false;
  Log(st, "dropped");
  EXPECT_EQ(host.log, (std::vector<std::string>{"one"}));
  EXPECT_EQ(host.selectedLogIndex, 0);

  LogAlways(st, "always");
  AddCsvLine(st, "a;b;");
  EXPECT_EQ(host.log, (std::vector<std::string>{"one", "always"}));
  EXPECT_EQ(host.selectedLogIndex, 1);
  ASSERT_EQ(st.CsvLines.Count(), 1);
  EXPECT_EQ(st.CsvLines[0], "a;b;");

  st.LogEnabled = true;
  Log(st, "");
  EXPECT_EQ(host.log.back(), "");
  EXPECT_EQ(host.selectedLogIndex, 2);
}

// ---------------------------------------------------------------------------
// LineContains and NextLine

TEST(LineContainsTest, IsACaseSensitiveSubstringSearch) {
  struct Case {
    const char* key;
    const char* line;
    bool found;
  };
  const Case cases[] = {
      {"[\"blue\"] =", "        [\"blue\"] = ", true},
      {"[\"blue\"] =", "[\"blue\"] =", true},
      {"[\"blue\"] =", "        [\"Blue\"] = ", false},
      {"[\"name\"] = \"", "    [\"name\"] = \"Ford\",", true},
      {"[\"name\"] = \"", "    [\"name\"] = 12,", false},
      {"}, -- end of [3]", "            }, -- end of [3]", true},
      {"}, -- end of [3]", "            }, -- end of [31]", false},
      {"x", "", false},
      {"", "anything", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineContains(c.key, c.line), c.found) << c.key << " in '" << c.line << "'";
  }
}

TEST_F(LineScannerTest, NextLineAdvancesFirstThenReads) {
  SetLines(st.MissionLines, {"mission = ", "{", "}"});
  st.CurrentLine = st.MissionLines[0];
  st.CurrentLine = NextLine(st);
  EXPECT_EQ(st.CurrentLineIndex, 1);
  EXPECT_EQ(st.CurrentLine, "{");
  st.CurrentLine = NextLine(st);
  EXPECT_EQ(st.CurrentLineIndex, 2);
  EXPECT_EQ(st.CurrentLine, "}");
}

TEST_F(LineScannerTest, NextLinePastTheLastLineRaisesAndKeepsTheIncrementedIndex) {
  SetLines(st.MissionLines, {"mission = ", "{", "}"});
  st.CurrentLineIndex = 2;
  st.CurrentLine = "}";
  EXPECT_THROW(st.CurrentLine = NextLine(st), EStringListError);
  EXPECT_EQ(st.CurrentLineIndex, 3);
  EXPECT_EQ(st.CurrentLine, "}");

  // The error is the platform's, so "catch every failure" handlers see it too.
  EXPECT_THROW(NextLine(st), EPlatformError);
  EXPECT_EQ(st.CurrentLineIndex, 4);
}

TEST_F(LineScannerTest, NextLineOnAnEmptyTextRaises) {
  EXPECT_THROW(NextLine(st), EStringListError);
  EXPECT_EQ(st.CurrentLineIndex, 1);
}

// ---------------------------------------------------------------------------
// Coalitions

TEST_F(LineScannerTest, FindNextCoalitionStoresTheFirstColumnAndKeepsIt) {
  SetLines(st.MissionLines, {
                                "    [\"coalition\"] = ",
                                "    {",
                                "        [\"blue\"] = ",
                                "        {",
                                "        }, -- end of [\"blue\"]",
                                "      [\"red\"] = ",
                                "      {",
                            });
  st.CurrentLineIndex = 0;
  st.CurrentLine = st.MissionLines[0];

  EXPECT_EQ(FindNextCoalition(st, 0), "blue");
  EXPECT_EQ(st.CurrentLineIndex, 2);
  EXPECT_EQ(st.CurrentLine, "        [\"blue\"] = ");
  EXPECT_EQ(st.CoalitionColumn, 9);

  // Starting on a side line returns that side without moving.
  EXPECT_EQ(FindNextCoalition(st, st.CoalitionColumn), "blue");
  EXPECT_EQ(st.CurrentLineIndex, 2);

  st.CurrentLine = NextLine(st);
  EXPECT_EQ(FindNextCoalition(st, st.CoalitionColumn), "red");
  EXPECT_EQ(st.CurrentLineIndex, 5);
  EXPECT_EQ(st.CoalitionColumn, 9);  // the red line's own column is 7

  EXPECT_EQ(host.log, (std::vector<std::string>{">>>> coa: blue / pos = 9",
                                                ">>>> coa: blue / pos = 9",
                                                ">>>> coa: red / pos = 9"}));
}

TEST_F(LineScannerTest, FindNextCoalitionCutsTheNameByFixedArithmetic) {
  struct Case {
    const char* line;
    int known;
    const char* side;
    int column;
  };
  const Case cases[] = {
      {"        [\"neutrals\"] = ", 0, "neutrals", 9},
      {"[\"red\"] = ", 0, "red", 1},
      {"        [\"blue\"] =", 0, "blu", 9},  // no closing blank: the name loses a letter
      {"  [\"x\"] = 1, [\"blue\"] = ", 0, "x\"] = 1, [\"blue", 3},  // cut from the first `["`
      {"    [\"red\"] = ", 42, "red", 42},  // a known column is kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TRecordingHost h;
    TAnalysisState s(h);
    s.CoalitionColumn = c.known;
    SetLines(s.MissionLines, {c.line});
    s.CurrentLine = c.line;
    EXPECT_EQ(FindNextCoalition(s, c.known), c.side);
    EXPECT_EQ(s.CoalitionColumn, c.column);
    ASSERT_EQ(h.log.size(), 1u);
    EXPECT_EQ(h.log[0], std::string(">>>> coa: ") + c.side + " / pos = " + std::to_string(c.column));
  }
}

TEST_F(LineScannerTest, FindNextCoalitionWithoutASideLineRunsOffTheEnd) {
  SetLines(st.MissionLines, {"    [\"coalition\"] = ", "    {", "    }, -- end of [\"coalition\"]"});
  st.CurrentLine = st.MissionLines[0];
  EXPECT_THROW(FindNextCoalition(st, 0), EStringListError);
  EXPECT_EQ(st.CurrentLineIndex, 3);
  EXPECT_EQ(st.CurrentLine, "    }, -- end of [\"coalition\"]");
  EXPECT_EQ(st.CoalitionColumn, 0);
  EXPECT_TRUE(host.log.empty());
}

TEST_F(LineScannerTest, FindNextCoalitionLogsOnlyWhileLoggingIsOn) {
  st.LogEnabled = false;
  st.CurrentLine = "[\"blue\"] = ";
  EXPECT_EQ(FindNextCoalition(st, 0), "blue");
  EXPECT_TRUE(host.log.empty());
}

TEST_F(LineScannerTest, CoalitionBitSumsKnownSidesAndResetsOnOthers) {
  struct Step {
    const char* side;
    int bit;
    int mask;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{"blue", 1, 1}, {"red", 2, 3}, {"neutrals", 4, 7}},
      {{"blue", 1, 1}, {"blue", 1, 2}},
      {{"red", 2, 2}, {"Blue", 8, 0}, {"neutrals", 4, 4}},
      {{"blue ", 8, 0}, {"", 8, 0}},
  };
  for (const auto& sequence : sequences) {
    TRecordingHost h;
    TAnalysisState s(h);
    for (const Step& step : sequence) {
      SCOPED_TRACE(step.side);
      EXPECT_EQ(CoalitionBit(s, step.side), step.bit);
      EXPECT_EQ(s.CoalitionMask, step.mask);
    }
    EXPECT_TRUE(h.log.empty());
  }
}

// ---------------------------------------------------------------------------
// Value cuts

TEST_F(LineScannerTest, GetLineStringValueCutsBetweenTheQuotes) {
  struct Case {
    const char* line;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"    [\"theatre\"] = \"Caucasus\",", "[\"theatre\"] = ", "Caucasus"},
      {"    [\"theatre\"] = \"Caucasus\"", "[\"theatre\"] = ", "Caucasu"},  // no comma
      {"    [\"theatre\"] = \"\",", "[\"theatre\"] = ", ""},
      {"    [\"sortie\"] = \"DictKey_sortie_5\",", "[\"theatre\"] = ", ""},  // absent
      {"[\"name\"] = \"Ford \\\"One\\\"\",", "[\"name\"] = ", "Ford \\\"One\\\""},
      {"    [\"theatre\"] = ", "[\"theatre\"] = ", ""},  // nothing after the key
      {"    [\"name\"] = \"Überlingen\",", "[\"name\"] = ", "Überlingen"},  // bytes count
  };
  for (const Case& c : cases) {
    st.CurrentLine = c.line;
    EXPECT_EQ(GetLineStringValue(st, c.key), c.value) << c.line;
  }
}

TEST_F(LineScannerTest, GetLineFloatValueReadsThePointWhateverTheDesktopSeparator) {
  struct Case {
    const char* line;
    const char* key;
    double value;
  };
  const Case cases[] = {
      {"        [\"Year\"] = 2016,", "[\"Year\"] = ", 2016},
      {"        [\"Month\"] = 6,", "[\"Month\"] = ", 6},
      {"\t\t[\"frequency\"] = 124.5,", "[\"frequency\"] = ", 124.5},
      {"    [\"x\"] = -00317.25,", "[\"x\"] = ", -317.25},
      {"    [\"y\"] = 1.5e3,", "[\"y\"] = ", 1500},
      {"        [\"Day\"] = 21,", "[\"Year\"] = ", 0},  // absent
      {"", "[\"Year\"] = ", 0},
      {"        [\"Year\"] = 2016", "[\"Year\"] = ", 201},  // no comma: a digit goes instead
  };
  for (char separator : {'.', ','}) {
    SetDecimalSeparator(separator);
    for (const Case& c : cases) {
      st.CurrentLine = c.line;
      EXPECT_DOUBLE_EQ(GetLineFloatValue(st, c.key), c.value) << c.line << " with " << separator;
    }
  }
  ResetDecimalSeparatorFromEnvironment();
}

TEST_F(LineScannerTest, GetLineFloatValueRaisesOnATextThatIsNoNumber) {
  const char* lines[] = {
      "        [\"Year\"] = ",  // ends right after the key: the cut is empty
      "        [\"Year\"] = 20a6,",
      "        [\"Year\"] = 124,5,",
      "        [\"Year\"] = true,",
      "        [\"Year\"] = 2016 ,",
  };
  for (const char* line : lines) {
    st.CurrentLine = line;
    EXPECT_THROW(GetLineFloatValue(st, "[\"Year\"] = "), EConvertError) << line;
  }
}

// ---------------------------------------------------------------------------
// Small formatters

TEST(TrimLeftCopyTest, DropsLeadingControlCharactersAndBlanksOnly) {
  struct Case {
    std::string text, trimmed;
  };
  const Case cases[] = {
      {"    [\"a\"] = 1, ", "[\"a\"] = 1, "},
      {"\t\r\n \x01x", "x"},
      {"   ", ""},
      {"", ""},
      {"\xC2\xA0x", "\xC2\xA0x"},  // a UTF-8 no-break space is not a control character
  };
  for (const Case& c : cases) EXPECT_EQ(TrimLeftCopy(c.text), c.trimmed) << c.text;
}

TEST(FormatIntTest, PadsToTheWidthWithBlanksOrZeros) {
  struct Case {
    int value, width;
    bool zeroPad;
    const char* text;
  };
  const Case cases[] = {
      {5, 2, true, "05"},     {5, 2, false, " 5"},      {123, 2, true, "123"},
      {0, 2, true, "00"},     {-5, 3, true, "-05"},     {-5, 3, false, " -5"},
      {7, 0, false, "7"},     {2147483647, 2, true, "2147483647"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatInt(c.value, c.width, c.zeroPad), c.text)
        << c.value << " width " << c.width << (c.zeroPad ? " zero" : "");
  }
  // A field wider than the buffer comes back cut to 19 characters.
  EXPECT_EQ(FormatInt(1, 30, false), std::string(19, ' '));
}

TEST(CategoryNameTest, NamesTheFiveCategoryTables) {
  const std::pair<int, const char*> cases[] = {
      {0, "plane"}, {1, "helicopter"}, {2, "ship"}, {3, "vehicle"},
      {4, "static"}, {5, ""},          {6, ""},     {-1, ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(CategoryName(code), name) << code;
}

}  // namespace
