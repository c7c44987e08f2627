#include "airbase/airbase_catalogue.h"
#include "model/line_scanner.h"
#include "report/overview_report.h"

void LogLinkUnitTable(TAnalysisState& st) {
  const std::string rule(37, '-');
  Log(st, rule);
  Log(st, " ID   | Link Unit");
  Log(st, rule);
  // The map runs in ascending unit ID; five columns keep the bar under the header's.
  for (const auto& [unitId, linkUnit] : st.LinkUnits)
    Log(st, FormatInt(unitId, 5, false) + " | " + linkUnit.name);
  Log(st, rule);
  Log(st, "");
}
