/*
 * Tests FinishAnalysis, the last pass. It reads on to the end of the mission and logs a summary
 * unless reduced output is on. It then writes the CSV header lines and the required modules, logs
 * the closing lines, turns the log back on and releases the records. SetUp fills the texts and the
 * mission path as the earlier passes would.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scanner/mission_passes.h"
#include "scanner/mission_text_fixture.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

const std::string kRuler(65, '-');
// The last closing line is "//" followed by 36 dashes, 38 characters in all.
const Strings kClosing{"", "Done!", "", "//------------------------------------"};

class FinishAnalysisTest : public DriverTest {
protected:
  void SetUp() override {
    DriverTest::SetUp();
    texts.theatre = "Caucasus";
    texts.sortie = "Morning Patrol";
    texts.missionDate = "05-Jun-2016";
    texts.startTime = "08:00:00";
    st.MissionPath = "/home/pilot/Missions/Alpha.miz";
    records = std::make_unique<TMissionRecords>();
  }
  // The cursor on the last line, as the sortie and start-time pass leaves it.
  void Finish(const Lines& lines) {
    LoadAt(lines, static_cast<int>(lines.size()) - 1);
    FinishAnalysis(st, ab, texts, records);
  }
  TMissionTexts texts;
  std::unique_ptr<TMissionRecords> records;
};

TEST_F(FinishAnalysisTest, FullLogWithoutReducedOutput) {
  host.reduceSpam = false;
  st.LogEnabled = true;
  st.TotalUnits = 0;
  Finish({"mission = ", "{", "    [\"a\"] = 1,", "} -- end of mission"});

  // Reports the one-based number of the line where reading stopped, with the line's text.
  Strings expected{"reached line 4: } -- end of mission",
                   "",
                   "=== Game Over! ===",
                   "",
                   "Summary:",
                   kRuler,
                   "Total number of units = 0",
                   kRuler,
                   "",
                   "Group Details:"};
  expected.insert(expected.end(), kClosing.begin(), kClosing.end());
  EXPECT_EQ(host.log, expected);
  // The index ends at 4, one past the last line's index of 3.
  EXPECT_EQ(st.CurrentLineIndex, 4);
  EXPECT_TRUE(st.LogEnabled);
  // The pass resets the records pointer, so it is null afterwards.
  EXPECT_EQ(records, nullptr);  // released
}

TEST_F(FinishAnalysisTest, ReducedOutputLogsOnlyTheClosingLinesButWritesTheCsv) {
  host.reduceSpam = true;
  st.LogEnabled = false;  // as the mission header left it
  Finish({"mission = ", "} -- end of mission"});
  // With reduced output only the closing lines are logged, and the log is on again afterwards.
  EXPECT_EQ(host.log, kClosing);
  // The three header lines are still written, and with no modules nothing follows them.
  EXPECT_EQ(CsvLines().size(), 3u);
  EXPECT_TRUE(st.LogEnabled);
}

TEST_F(FinishAnalysisTest, EndOfFileMarkerStopsTheReadWithoutTheHandlerLines) {
  host.reduceSpam = false;
  Finish({"mission = ", "-- E-O-F"});
  // At the end-of-file marker no "reached line" or game-over lines are logged, so the summary
  // comes first.
  EXPECT_EQ(host.log.front(), "Summary:");
  // The cursor stays on the marker, index 1.
  EXPECT_EQ(st.CurrentLineIndex, 1);
}

TEST_F(FinishAnalysisTest, CsvHeaderLinesThenRequiredModules) {
  struct Case {
    const char* name;
    std::string path;
    Strings modules;
    Strings csv;
  };
  const Case cases[] = {
      {"no modules", "/home/pilot/Missions/Alpha.miz", {},
       {"File:; Alpha.miz;", "Mission:; Caucasus -> Morning Patrol", "Start:; 05-Jun-2016; 08:00:00"}},
      {"two modules", "Alpha.miz", {"A-4E-C", "F-4E-45MC"},
       {"File:; Alpha.miz;", "Mission:; Caucasus -> Morning Patrol",
        "Start:; 05-Jun-2016; 08:00:00", "Required Modules:", "1;A-4E-C;", "2;F-4E-45MC;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st.CsvLines.Clear();
    records = std::make_unique<TMissionRecords>();
    for (const std::string& m : c.modules) records->requiredModules.Add(m);
    st.MissionPath = c.path;
    Finish({"mission = ", "} -- end of mission"});
    EXPECT_EQ(CsvLines(), c.csv);
  }

  // Texts no pass set print as "--".
  st.CsvLines.Clear();
  // Default texts print as "--" in both the mission line and the start line.
  texts = TMissionTexts{};
  records = std::make_unique<TMissionRecords>();
  Finish({"mission = ", "} -- end of mission"});
  EXPECT_EQ(CsvLines(), (Strings{"File:; Alpha.miz;", "Mission:; -- -> --", "Start:; --; --"}));
}

TEST_F(FinishAnalysisTest, ClosingLines) {
  st.LogEnabled = true;
  WriteClosingLines(st);
  EXPECT_EQ(host.log, kClosing);
  // 38 characters: "//" plus 36 dashes.
  EXPECT_EQ(host.log.back().size(), 38u);
}

}  // namespace
