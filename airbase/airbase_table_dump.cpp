#include "airbase/airbase_table_dump.h"

#include "model/line_scanner.h"
#include "platform/paths.h"
#include "platform/text.h"

void DumpAirbaseTable(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& exeFolder) {
  if (!st.TraceEnabled) return;
  const std::string theatre = "Nevada";
  const std::string path = exeFolder + "abData/" + theatre + ".csv";
  Log(st, "The airbase data file:");
  Log(st, "'" + path + "'");
  Log(st, "");
  if (!FileExists(path)) {
    Log(st, "No airbase data file found :(");
    Log(st, "");
    return;
  }
  ab.LoadAirbaseTable(st, theatre, path);
  for (int k = 1; k <= 9; ++k) Log(st, "k = " + FormatInt(k, 5, false));
  Log(st, "");
  const TAirbaseTable table = ab.GetAirbaseTable();
  Log(st, "TheatreName  = " + table.GetTheatreName());
  Log(st, "NrOfAirBases = " + IntToStr(table.Count()));
  for (int n = 1; n <= table.Count(); ++n) {
    try {
      const TAirbaseEntry entry = table.GetEntry(n);
      Log(st, "abTable (ID / Name) = " + IntToStr(entry.GetID()) + " / " + entry.GetName());
    } catch (...) {
      Log(st, "Outch outch :(");
    }
  }
  Log(st, "");
}
