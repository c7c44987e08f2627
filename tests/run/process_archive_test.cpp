#include "run/process_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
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
  ProcessArchiveTest() { FreshHost(); }
  // The window as a new case of a table finds it.
  void FreshHost() {
    host = TRecordingHost{};
    host.lastUsed = Folder() + "/";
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

TEST_F(ProcessArchiveTest, EmptyMissionMemberIsReportedByTheAnalysis) {
  Run(Archive("Empty.miz", EditorMembers("")));
  EXPECT_EQ(LogFront(10), Header("Empty.miz", 0));
  EXPECT_EQ(Strings(host.log.begin() + 10, host.log.end()), (Strings{"Ooops :( empty mission?!", "", ""}));
  EXPECT_EQ(host.status, "Ooops :( empty mission?! done");
  EXPECT_EQ(host.stateChanges, (Strings{"busy", "commands off", "commands on", "normal"}));
  ExpectWindowBack();
}

// 7-Zip gives no mission text: nothing is loaded, the analysis reports the empty
// mission and the run finishes with its clean-up.
TEST_F(ProcessArchiveTest, EmptyExtractionResultRunsTheAnalysisOnEmptyLists) {
  struct Case {
    const char* name;
    Strings before;  // the log lines before the header
  };
  const Case cases[] = {{"NoMission.miz", {}}, {"Broken.miz", {"Ooops :( 7-Zip exit code = 2 :("}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    const std::string archive = Folder() + "/" + name;
    if (c.before.empty()) MakeArchive(archive, {{"l10n/DEFAULT/dictionary", "D\n"}});
    else WriteFile(archive, "no zip");
    FreshHost();
    st.DictionaryLines.Add("from the run before");
    Run(archive);

    EXPECT_EQ(st.ExtractedMission, "");
    Strings expected = c.before;
    for (const std::string& line : Header(name, 0)) expected.push_back(line);
    expected.insert(expected.end(), {"Ooops :( empty mission?!", "", ""});
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(st.DictionaryLines.Count(), 0);
    EXPECT_EQ(host.status, "Ooops :( empty mission?! done");
    ExpectWindowBack();
  }
}

TEST_F(ProcessArchiveTest, ArchiveThatCannotBeReadTakesTheIsOpenPath) {
  const std::string missing = Folder() + "/Missing.miz";
  const std::string old = Archive("Old.miz", EditorMembers());
  std::filesystem::last_write_time(
      old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 60));
  const std::string unreadable = Archive("Locked.miz", EditorMembers());
  chmod(unreadable.c_str(), 0);
  const bool root = geteuid() == 0;  // root reads it all the same

  for (const std::string& path : {missing, old, unreadable}) {
    if (path == unreadable && root) continue;
    SCOPED_TRACE(path);
    FreshHost();
    st.ArchiveDateTime = 12345.0;
    Run(path);

    EXPECT_EQ(host.log, (Strings{"", "*** Outch :( ***", "", "<" + path + "> is open ???", "",
                                 "-> Close archive and try again!", "", ":( Processing cancelled :(", ""}));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.stateChanges, (Strings{"busy", "normal"}));
    EXPECT_EQ(host.status, "before");
    EXPECT_EQ(host.repeatHint, "Repeat archive '" + ExtractFileName(path) + "'");
    EXPECT_EQ(st.ArchiveDateTime, 12345.0);
    EXPECT_EQ(st.ArchiveFileDate, -1);
    EXPECT_EQ(st.ExtractedMission, "invalid");
    EXPECT_EQ(st.MissionPath, path);
    EXPECT_EQ(GetCurrentDir(), savedDir);
    EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
  }
}

TEST_F(ProcessArchiveTest, RefusedExtensionOnlyCancels) {
  const std::string archive = Archive("Patrol.zip", EditorMembers());
  Run(archive);
  EXPECT_EQ(host.log, (Strings{":( Processing cancelled :(", ""}));
  EXPECT_EQ(host.stateChanges, (Strings{"busy", "normal"}));
  EXPECT_EQ(host.status, "before");
  EXPECT_EQ(host.repeatHint, "Repeat archive 'Patrol.zip'");
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(GetCurrentDir(), savedDir);
  EXPECT_FALSE(std::filesystem::exists(WorkingFolder()));
}

// A cancelled extraction returns to LastUsed and leaves no working folder behind.
TEST_F(ProcessArchiveTest, CancelledExtractionCleansUp) {
  struct Case {
    const char* sevenZip;  // "" for none found, else a stand-in script
    const char* line;
  };
  const Case cases[] = {{"", "Error CreateProcess : Could not start 7-Zip extract :("},
                        {"missing", "Error CreateProcess : Could not start 7-Zip extract :("}};
  const std::string archive = Archive("Patrol.miz", EditorMembers());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sevenZip);
    FreshHost();
    st.SevenZipExe = std::string(c.sevenZip).empty() ? "" : "\"" + tools.Path() + "/none/7z\"";
    Run(archive);
    EXPECT_EQ(host.log, (Strings{c.line, ":( Processing cancelled :(", ""}));
    EXPECT_EQ(host.stateChanges, (Strings{"busy", "normal"}));
    EXPECT_EQ(host.status, "before");
    EXPECT_EQ(st.ExtractedMission, "invalid");
    ExpectWindowBack();
  }
}

// A link named like the working folder that the run cannot remove (another user's, in a
// shared folder) refuses the run; neither the extraction nor the clean-up reaches through
// it.
TEST_F(ProcessArchiveTest, LinkThatCannotBeRemovedRefusesTheRunAndLeavesItsTarget) {
  const std::string archive = Archive("Patrol.miz", EditorMembers());
  const std::string target = tools.Path() + "/mine";
  WriteFile(target + "/mission", "my own mission\n");
  std::filesystem::create_directory_symlink(target, WorkingFolder());
  {
    TLockedFolder locked(Folder());
    if (!locked.Locked()) GTEST_SKIP() << kCannotLock;
    Run(archive);
  }
  EXPECT_EQ(host.log,
            (Strings{"Error: Working directory creation failure", ":( Processing cancelled :(", ""}));
  EXPECT_EQ(st.ExtractedMission, "invalid");
  EXPECT_EQ(host.stateChanges, (Strings{"busy", "normal"}));
  EXPECT_EQ(host.status, "before");
  EXPECT_EQ(GetCurrentDir(), Folder());
  EXPECT_EQ(std::filesystem::read_symlink(WorkingFolder()), target);
  EXPECT_EQ(ReadFile(target + "/mission"), "my own mission\n");
  EXPECT_FALSE(std::filesystem::exists(target + "/Patrol.miz"));
}

// The archive's folder reached through a link: the log names the working folder as the
// run formed it, as the mission path is named.
TEST_F(ProcessArchiveTest, WorkingDirIsShownAsFormedNotResolved) {
  Archive("Patrol.miz", EditorMembers(Joined(mission_text::SmallMission("Caucasus"))));
  const std::string linked = tools.Path() + "/linked";
  std::filesystem::create_directory_symlink(Folder(), linked);
  host.lastUsed = linked + "/";
  Run(linked + "/Patrol.miz");
  ASSERT_GE(host.log.size(), 10u);
  EXPECT_EQ(host.log[7], "Mission path : '" + linked + "/'");
  EXPECT_EQ(host.log[8], "Working dir  : '" + linked + "/tmp-overview-7z'");
  EXPECT_EQ(st.ExtractedMission, "mission");
  ExpectWindowBack();
}

// An error that leaves the analysis still reaches the caller, after the window is usable again.
TEST_F(ProcessArchiveTest, ErrorInTheAnalysisLeavesTheWindowUsable) {
  const std::string archive = Archive("Short.miz", EditorMembers("mission = \n"));
  st.LogEnabled = true;
  EXPECT_THROW(Run(archive), EStringListError);
  EXPECT_EQ(host.stateChanges, (Strings{"busy", "commands off", "commands on", "normal"}));
  EXPECT_EQ(host.status, "Processing 'Short.miz' ...");
  ExpectWindowBack();
}

TEST_F(ProcessArchiveTest, LoadErrorLeavesTheWindowUsable) {
  // A stand-in 7-Zip leaves a mission whose reading fails, for root as well. Logging is
  // off as an earlier analysis that broke off may have left it.
  st.LogEnabled = false;
  st.SevenZipExe = "\"" + StandIn("ln -s /proc/self/mem mission; exit 0\n") + "7z\"";
  EXPECT_THROW(Run(Archive("Patrol.miz", EditorMembers())), EFileError);
  EXPECT_EQ(host.stateChanges, (Strings{"busy", "commands off", "commands on", "normal"}));
  ExpectWindowBack();
}

TEST_F(ProcessArchiveTest, ClearResultsEmptiesTheLastRun) {
  host.log = {"old"};
  for (TDescrMemo memo : {TDescrMemo::Mission, TDescrMemo::Blues, TDescrMemo::Reds, TDescrMemo::Neutrals}) {
    host.memos[memo] = {"old"};
  }
  host.labels[TDescrLabel::MizName] = "kept";
  st.MissionLines.Add("old");
  st.DictionaryLines.Add("old");
  st.CsvLines.Add("old");
  st.LinkUnits[7] = TLinkUnit{};
  st.TotalUnits = 12;
  ClearResults(st);
  EXPECT_TRUE(host.log.empty());
  for (const auto& [memo, lines] : host.memos) EXPECT_TRUE(lines.empty());
  EXPECT_EQ(host.memos.size(), 4u);
  EXPECT_EQ(host.labels[TDescrLabel::MizName], "kept");
  EXPECT_EQ(st.MissionLines.Count() + st.DictionaryLines.Count() + st.CsvLines.Count(), 0);
  EXPECT_TRUE(st.LinkUnits.empty());
  EXPECT_EQ(st.TotalUnits, 0);
}

TEST_F(ProcessArchiveTest, RepeatedRunStartsFromAnEmptyLog) {
  const std::string archive = Archive(
      "Patrol.miz",
      EditorMembers(Joined(mission_text::SmallMission("Caucasus")), Joined(mission_text::SmallDictionary())));
  Run(archive);
  const Strings first = host.log;
  const Strings firstCsv = st.CsvLines.Lines();
  Run(archive);
  EXPECT_EQ(host.log, first);
  EXPECT_EQ(st.CsvLines.Lines(), firstCsv);
  ExpectWindowBack();
}

// Every corpus archive through the whole run gives the CSV of the analysis of the same
// texts loaded directly.
TEST_F(ProcessArchiveTest, CorpusArchivesGiveTheSameCsvAsTheDirectAnalysis) {
  int archives = 0;
  for (const std::string& name : corpus::ArchiveNames()) {
    SCOPED_TRACE(name);
    ++archives;

    TRecordingHost directHost;
    TAnalysisState direct(directHost);
    TAirbaseCatalogue directAb;
    ASSERT_TRUE(corpus::LoadMission(name, direct.MissionLines, direct.DictionaryLines));
    direct.MissionPath = Folder() + "/" + name;
    AnalyseMission(direct, directAb, "mission");

    const std::string copy = Folder() + "/" + name;
    std::filesystem::copy_file(corpus::ArchivePath(name), copy, std::filesystem::copy_options::overwrite_existing);
    st.ArchiveDateTime = 0;
    TAirbaseCatalogue runAb;
    st.MissionPath = copy;
    ProcessArchive(st, runAb, copy);

    EXPECT_EQ(st.CsvLines.Lines(), direct.CsvLines.Lines());
    EXPECT_EQ(st.MissionLines.Lines(), direct.MissionLines.Lines());
    EXPECT_EQ(st.DictionaryLines.Lines(), direct.DictionaryLines.Lines());
    EXPECT_EQ(st.TotalUnits, direct.TotalUnits);
    ExpectWindowBack();
    std::filesystem::remove(copy);
  }
  EXPECT_GE(archives, 20);
}

}  // namespace
