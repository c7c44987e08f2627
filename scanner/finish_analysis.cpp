/*
 * Closes a mission run after the coalition walk. It reads on to the E-O-F line, logs the coalition
 * summaries and the unit total, and writes the CSV header and required modules. It then writes the
 * group overview of every coalition, frees the records and writes the closing lines.
 * FinishAnalysis needs records to hold a value when called.
 */
#include <string>

#include "model/line_scanner.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "report/overview_report.h"
#include "scanner/mission_passes.h"

namespace {

// Stepping past the last line is the normal end of this read; any failure is taken as
// that end and reported with the last line reached.
void ReadToEnd(TAnalysisState& st) {
  try {
    while (!LineContains("E-O-F", st.CurrentLine)) st.CurrentLine = NextLine(st);
  } catch (...) {
    // The number printed is CurrentLineIndex, which is the 1-based number of the line at index
    // CurrentLineIndex - 1 shown after it.
    Log(st, "reached line " + IntToStr(st.CurrentLineIndex) + ": " +
                std::string(st.MissionLines[st.CurrentLineIndex - 1]));
    Log(st, "");
    Log(st, "=== Game Over! ===");
    Log(st, "");
  }
}

void LogSummary(TAnalysisState& st, const TMissionRecords& records) {
  const std::string ruler(65, '-');
  Log(st, "Summary:");
  LogCoalitionSummary(st, records.blueCoalition);
  LogCoalitionSummary(st, records.redCoalition);
  LogCoalitionSummary(st, records.neutralCoalition);
  Log(st, ruler);
  Log(st, "Total number of units = " + IntToStr(st.TotalUnits));
  Log(st, ruler);
  Log(st, "");
}

void WriteCsvHeader(TAnalysisState& st, const TMissionTexts& texts) {
  AddCsvLine(st, "File:; " + ExtractFileName(st.MissionPath) + ";");
  AddCsvLine(st, "Mission:; " + texts.theatre + " -> " + texts.sortie);
  AddCsvLine(st, "Start:; " + texts.missionDate + "; " + texts.startTime);
}

}  // namespace

void WriteClosingLines(TAnalysisState& st) {
  Log(st, "");
  Log(st, "Done!");
  Log(st, "");
  Log(st, "//" + std::string(36, '-'));
}

void FinishAnalysis(TAnalysisState& st, const TAirbaseCatalogue& ab, const TMissionTexts& texts,
                    std::unique_ptr<TMissionRecords>& records) {
  ReadToEnd(st);
  LogSummary(st, *records);
  WriteCsvHeader(st, texts);
  WriteRequiredModules(st, records->requiredModules);

  // Group details reach the log only when the host's reduce-spam option is off. The log is
  // switched on again afterwards so the closing lines always appear.
  st.LogEnabled = !st.Host->ReduceSpamChecked();
  Log(st, "Group Details:");
  WriteCoalitionOverview(st, ab, records->blueCoalition);
  WriteCoalitionOverview(st, ab, records->redCoalition);
  WriteCoalitionOverview(st, ab, records->neutralCoalition);
  st.LogEnabled = true;

  records.reset();
  WriteClosingLines(st);
}
