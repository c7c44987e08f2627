#include "scanner/analyse_mission.h"

#include <memory>
#include <string>

#include "model/line_scanner.h"
#include "scanner/mission_passes.h"

namespace {

const std::string kEmptyMission = "Ooops :( empty mission?!";
const std::string kWrongFile = "Autschn :( ... wrong mission file ?!";
const std::string kFirstLine = "mission = ";

// The mission editor writes exactly "mission = " as its first line; anything else is
// not a mission file, however close.
void ReportWrongMissionFile(TAnalysisState& st) {
  const std::string ruler(60, '=');
  Log(st, "");
  Log(st, ruler);
  Log(st, kWrongFile);
  Log(st, ruler);
  st.Host->Beep();
  st.Host->ShowMessage(kWrongFile);
}

}  // namespace

void AnalyseMission(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& extractedName) {
  (void)extractedName;  // the mission text is already in MissionLines
  TMissionTexts texts;
  std::unique_ptr<TMissionRecords> records;
  st.LogEnabled = true;
  // One mission's airfields and FARPs must never answer for the next one.
  ab.Clear();

  if (st.MissionLines.Count() == 0) {
    Log(st, kEmptyMission);
    st.Host->SetStatusText(kEmptyMission);
    return;
  }

  st.CurrentLineIndex = 0;
  st.CurrentLine = st.MissionLines[0];
  if (st.CurrentLine != kFirstLine) {
    ReportWrongMissionFile(st);
    WriteClosingLines(st);
    return;
  }

  try {
    records = std::make_unique<TMissionRecords>();
    Log(st, "");
    ReadRequiredModules(st, records->requiredModules);
    ReadMissionSettings(st, ab, texts);
    ReadCoalitions(st, ab, *records);
    ReadSortieAndStartTime(st, texts);
    ShowMissionHeader(st, ab, texts, *records);
    FinishAnalysis(st, ab, texts, records);
  } catch (...) {
    // The walk and the report may have switched the log off; the next run's header lines
    // must not be lost, and this run's records go with the failure.
    st.LogEnabled = true;
    records.reset();
    throw;
  }
}
