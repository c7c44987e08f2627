// One analysis run: clear, archive date, extraction, log header, load, analysis, clean-up.
#include "run/process_archive.h"

#include "model/line_scanner.h"
#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "run/working_folder.h"
#include "scanner/analyse_mission.h"

namespace {

const std::string kHeaderRule = "//" + std::string(65, '-');

// Puts the window back when a run ends before its last step (cancelled, or left by an
// error): commands enabled, logging on, the current directory back in LastUsed and the
// working folder removed once the extraction has named it, the normal cursor. Nothing it
// meets here is raised; an error that ends the run goes on to the caller.
class TRunEnd {
public:
  explicit TRunEnd(TAnalysisState& st) : st_(st) {}
  ~TRunEnd() {
    if (finished) return;
    Try([&] {
      if (commandsDisabled) st_.Host->SetCommandsEnabled(true);
    });
    st_.LogEnabled = true;
    if (cleanUpPending) {
      Try([&] { SetCurrentDir(st_.Host->LastUsed()); });
      Try([&] { RemoveWorkingFolder(st_.WorkingFolder); });
    }
    Try([&] { st_.Host->SetBusyCursor(false); });
  }
  TRunEnd(const TRunEnd&) = delete;
  TRunEnd& operator=(const TRunEnd&) = delete;

  bool commandsDisabled = false;
  bool cleanUpPending = false;  // the extraction has named (and perhaps made) its folder
  bool finished = false;

private:
  template <typename Step>
  static void Try(Step step) {
    try {
      step();
    } catch (...) {
      // A cancelled run raises nothing, and after an error this one would only hide it.
    }
  }
  TAnalysisState& st_;
};

// The archive's file date into ArchiveFileDate and ArchiveDateTime. Any failure takes the
// "is open" path, which makes the run's path one that the extraction refuses.
void ReadArchiveDate(TAnalysisState& st, std::string& path) {
  try {
    st.ArchiveHandle = FileOpenRead(path);
    st.ArchiveFileDate = FileGetDate(st.ArchiveHandle);
    FileClose(st.ArchiveHandle);
    st.ArchiveDateTime = FileDateToDateTime(st.ArchiveFileDate);
  } catch (...) {
    Log(st, "");
    Log(st, "*** Outch :( ***");
    Log(st, "");
    Log(st, "<" + path + "> is open ???");
    Log(st, "");
    Log(st, "-> Close archive and try again!");
    Log(st, "");
    path = "abort further processing";
    st.Host->Beep();
  }
}

}  // namespace

void ClearResults(TAnalysisState& st) {
  IAnalysisHost& host = *st.Host;
  host.ClearLog();
  st.MissionLines.Clear();
  st.DictionaryLines.Clear();
  st.CsvLines.Clear();
  for (TDescrMemo memo : {TDescrMemo::Mission, TDescrMemo::Blues, TDescrMemo::Reds, TDescrMemo::Neutrals}) {
    host.ClearMemo(memo);
  }
  st.LinkUnits.clear();
  st.TotalUnits = 0;
}

void ProcessArchive(TAnalysisState& st, TAirbaseCatalogue& ab, std::string path) {
  IAnalysisHost& host = *st.Host;
  TRunEnd runEnd(st);
  const std::string fileName = ExtractFileName(path);

  host.SetBusyCursor(true);
  ClearResults(st);
  host.SetRepeatHint("Repeat archive '" + fileName + "'");
  ReadArchiveDate(st, path);

  runEnd.cleanUpPending = ArchiveExtensionAccepted(st, path);
  st.ExtractedMission = ExtractMission(st, path);
  if (st.ExtractedMission == "invalid") {
    Log(st, ":( Processing cancelled :(");
    Log(st, "");
    return;  // runEnd cleans up
  }

  host.SetStatusText("Processing '" + fileName + "' ...");
  host.SetCommandsEnabled(false);
  runEnd.commandsDisabled = true;

  Log(st, kHeaderRule);
  Log(st, "Program: " + UpperCase(host.ExeFileName()) + " - Brennick");
  Log(st, "Version: " + host.VersionText());
  Log(st, "User:    " + host.UserAtComputer());
  Log(st, kHeaderRule);
  Log(st, "Mission file : '" + fileName + "'");

  // An empty result (7-Zip failed, or the archive holds no mission) loads nothing: the
  // analysis then reports the empty mission itself.
  if (!st.ExtractedMission.empty()) {
    st.MissionLines.LoadFromFile(st.ExtractedMission);
    if (FileExists("dictionary")) st.DictionaryLines.LoadFromFile("dictionary");
  }
  Log(st, "Lines read   : " + IntToStr(st.MissionLines.Count()));
  Log(st, "Mission path : '" + host.LastUsed() + "'");
  // The current directory by the name the run gave it, not with the links on the way
  // resolved.
  Log(st, "Working dir  : '" + ExcludeTrailingPathDelimiter(st.WorkingFolder) + "'");
  Log(st, kHeaderRule);

  AnalyseMission(st, ab, st.ExtractedMission);

  host.SetCommandsEnabled(true);
  runEnd.commandsDisabled = false;
  host.SetStatusText(host.StatusText() + " done");

  SetCurrentDir(host.LastUsed());
  Log(st, "");
  RemoveWorkingFolder(st.WorkingFolder);
  Log(st, "");
  runEnd.cleanUpPending = false;

  host.SetBusyCursor(false);
  runEnd.finished = true;
}
