#include "run/process_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "run/run_fixture.h"
#include "scanner/analyse_mission.h"
#include "scanner/mission_text_fixture.h"
#include "support/corpus.h"
#include "support/test_environment.h"

namespace {

using namespace run_test;

const std::string kRule = "//" + std::string(65, '-');

std::string Joined(const mission_text::Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class ProcessArchiveTest : public RunTest {
protected:
  ProcessArchiveTest() {
    host.status = "before";
    host.exeFileName = "Brennick-Dcs";
  }
  void Run(const std::string& path) {
    st.MissionPath = path;
    ProcessArchive(st, ab, path);
  }
  // The header block of a run that reached the analysis.
  Strings Header(const std::string& fileName, int lines) const {
    return {kRule,
            "Program: BRENNICK-DCS - Brennick",
            "Version: 1.0.0.0",
            "User:    pilot@cockpit",
            kRule,
            "Mission file : '" + fileName + "'",
            "Lines read   : " + std::to_string(lines),
            "Mission path : '" + Folder() + "/'",
            "Working dir  : '" + WorkingFolder() + "'",
            kRule};
  }
  Strings LogFront(size_t n) const {
    return Strings(host.log.begin(), host.log.begin() + static_cast<long>(std::min(n, host.log.size())));
  }
  // The window is usable and the folder state is that of a finished run.
  void ExpectWindowBack() const {
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_FALSE(host.busyCursor);
    EXPECT_TRUE(st.LogEnabled);
    EXPECT_EQ(GetCurrentDir(), Folder());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(WorkingFolder())));
  }

  TDecimalSeparatorScope separator{'.'};
  TAirbaseCatalogue ab;
};

TEST_F(ProcessArchiveTest, CompletedRunLogsHeaderAnalysesAndCleansUp) {
  const mission_text::Lines mission = mission_text::SmallMission("Caucasus");
  const std::string archive =
      Archive("Patrol.miz", EditorMembers(Joined(mission), Joined(mission_text::SmallDictionary())));
  Run(archive);

  EXPECT_EQ(LogFront(10), Header("Patrol.miz", static_cast<int>(mission.size())));
  ASSERT_GE(host.log.size(), 14u);
  // The analysis' closing lines, then the two empty lines around the clean-up.
  EXPECT_EQ(Strings(host.log.end() - 5, host.log.end()),
            (Strings{"Done!", "", "//" + std::string(36, '-'), "", ""}));
  EXPECT_EQ(host.status, "Processing 'Patrol.miz' ... done");
  EXPECT_EQ(host.repeatHint, "Repeat archive 'Patrol.miz'");
  EXPECT_EQ(host.stateChanges, (Strings{"busy", "commands off", "commands on", "normal"}));
  EXPECT_EQ(st.ExtractedMission, "mission");
  EXPECT_EQ(st.DictionaryLines.Count(), 5);
  EXPECT_DOUBLE_EQ(st.ArchiveDateTime, FileDateToDateTime(FileAge(archive)));
  EXPECT_EQ(st.ArchiveFileDate, FileAge(archive));
  EXPECT_FALSE(st.CsvLines.Lines().empty());
  EXPECT_EQ(st.CsvLines[0], "File:; Patrol.miz;");
  ExpectWindowBack();
}

}  // namespace
