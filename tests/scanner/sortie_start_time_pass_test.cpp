#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/mission_passes.h"
#include "scanner/mission_text_fixture.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

class SortieStartTimePassTest : public DriverTest {
protected:
  // The lines after the coalition table's end line, then the mission's closing line.
  void Run(const Strings& after) {
    Lines body{In(1, "}, -- end of [\"coalition\"]")};
    for (const std::string& line : after) body.push_back(In(1, line));
    LoadAt(Mission(body), 2);
    ReadSortieAndStartTime(st, texts);
  }
  TMissionTexts texts;
};

TEST_F(SortieStartTimePassTest, StartTimeText) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {28800, "08:00:00"},   {28800.9, "08:00:00"}, {0, "00:00:00"},     {86399, "23:59:59"},
      {86400, "24:00:00"},   {90000, "25:00:00"},   {360000, "100:00:00"}, {45296.9, "12:34:56"},
      {-0.5, "00:00:00"},    {-1, "00:00:-1"},      {-61, "00:-1:-1"},    {-5405, "-1:-30:-5"},
      {2147483647.0, "596523:14:07"},
  };
  for (const Case& c : cases) EXPECT_EQ(StartTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(SortieStartTimePassTest, LastSortieAndStartTimeLinesWin) {
  LoadDictionary({"    [\"DictKey_sortie_5\"] = \"Morning Patrol\",",
                  "    [\"DictKey_sortie_6\"] = \"Evening Patrol\","});
  struct Case {
    const char* name;
    std::string before;  // what the settings pass left
    Strings after;
    std::string sortie, startTime;
  };
  const Case cases[] = {
      {"one of each", "DictKey_sortie_5",
       {"[\"sortie\"] = \"DictKey_sortie_5\",", "[\"start_time\"] = 28800,", "x"},
       "Morning Patrol", "08:00:00"},
      {"two of each", "--",
       {"[\"start_time\"] = 1,", "[\"sortie\"] = \"DictKey_sortie_5\",",
        "[\"sortie\"] = \"DictKey_sortie_6\",", "[\"start_time\"] = 43200,", "x"},
       "Evening Patrol", "12:00:00"},
      {"a later key the dictionary lacks", "--",
       {"[\"sortie\"] = \"DictKey_sortie_5\",", "[\"sortie\"] = \"DictKey_sortie_9\",", "x"}, "--",
       "--"},
      {"no sortie line keeps the settings pass's sortie", "Morning Patrol",
       {"[\"start_time\"] = 0,", "x"}, "Morning Patrol", "00:00:00"},
      {"a line with both keys is a sortie line",
       "--", {"[\"sortie\"] = \"DictKey_sortie_5\", [\"start_time\"] = 10,", "x"},
       "--", "--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    texts = TMissionTexts{};
    texts.sortie = c.before;
    Run(c.after);
    EXPECT_EQ(texts.sortie, c.sortie);
    EXPECT_EQ(texts.startTime, c.startTime);
    // Stops on the last line without stepping past it.
    EXPECT_EQ(st.CurrentLineIndex, st.MissionLines.Count() - 1);
    EXPECT_EQ(st.CurrentLine, "} -- end of mission");
    EXPECT_TRUE(host.log.empty());
  }
}

TEST_F(SortieStartTimePassTest, CoalitionEndOnTheLastLineExaminesNothing) {
  texts.sortie = "DictKey_sortie_5";
  LoadAt({"mission = ", "[\"start_time\"] = 5,", "}, -- end of [\"coalition\"]"}, 2);
  ReadSortieAndStartTime(st, texts);
  EXPECT_EQ(texts.sortie, "DictKey_sortie_5");
  EXPECT_EQ(texts.startTime, "--");
  EXPECT_EQ(st.CurrentLineIndex, 2);

  // A key on the last line is never examined.
  LoadAt({"mission = ", "}, -- end of [\"coalition\"]", "[\"start_time\"] = 5,"}, 1);
  ReadSortieAndStartTime(st, texts);
  EXPECT_EQ(texts.startTime, "--");
  EXPECT_EQ(st.CurrentLineIndex, 2);
}

TEST_F(SortieStartTimePassTest, StartTimeIsReadWithAPointAndBadValuesLeaveThePass) {
  SetDecimalSeparator(',');
  Run({"[\"start_time\"] = 45296.9,", "x"});
  EXPECT_EQ(texts.startTime, "12:34:56");

  texts = TMissionTexts{};
  EXPECT_THROW(Run({"[\"start_time\"] = 45296,9,", "x"}), EConvertError);
  EXPECT_EQ(texts.startTime, "--");
}

TEST_F(SortieStartTimePassTest, DictionaryTraceLinesOnlyInTraceMode) {
  LoadDictionary({"    [\"DictKey_sortie_5\"] = \"Morning Patrol\","});
  st.TraceEnabled = true;
  Run({"[\"sortie\"] = \"DictKey_sortie_5\",", "x"});
  EXPECT_EQ(host.log, (Strings{"strDescr = '[\"DictKey_sortie_5\"] = \"'", "",
                               "descr = 'Morning Patrol'"}));
}

}  // namespace
