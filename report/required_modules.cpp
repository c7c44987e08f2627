#include "model/line_scanner.h"
#include "platform/text.h"
#include "report/overview_report.h"

void WriteRequiredModules(TAnalysisState& st, const TStringList& requiredModules) {
  if (requiredModules.Count() < 1) return;
  AddCsvLine(st, "Required Modules:");
  // Written as the mission names them: no quoting, duplicates kept.
  for (int i = 0; i < requiredModules.Count(); ++i)
    AddCsvLine(st, IntToStr(i + 1) + ";" + std::string(requiredModules[i]) + ";");
}
