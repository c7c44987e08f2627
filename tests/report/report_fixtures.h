#pragma once
// Small builders for the report tests: records made directly, no mission text needed.
#include <algorithm>
#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"
#include "platform/numbers.h"
#include "support/recording_host.h"
#include "support/test_environment.h"

namespace report_test {

// The number of ";" in a row: its cell count while no text holds a ";" of its own.
inline int CellCount(const std::string& row) {
  return static_cast<int>(std::count(row.begin(), row.end(), ';'));
}

inline std::vector<std::string> CsvOf(const TAnalysisState& st) { return st.CsvLines.Lines(); }

inline TMissionUnit Unit(int id, const std::string& name, const std::string& type) {
  TMissionUnit unit;
  unit.SetUnitId(id);
  unit.SetName(name);
  unit.SetType(type);
  return unit;
}

inline TMissionGroup Group(const std::string& name, const std::vector<TMissionUnit>& units) {
  TMissionGroup group;
  group.SetName(name);
  for (const TMissionUnit& unit : units) group.AddUnit(unit);
  return group;
}

// Puts a coordinates table into the catalogue as a loaded file would: two header lines,
// one line per airfield, the names padded to 35 as the catalogue keys them.
inline void LoadCoords(TAirbaseCatalogue& ab,
                       const std::vector<std::pair<std::string, TMapPosition>>& airfields) {
  ab.AirbaseCoordLines.Clear();
  ab.AirbaseCoordLines.Add("Airfield coordinates of Testland (map x and y in metres)");
  ab.AirbaseCoordLines.Add("n;ID;Name;x;y;Remark");
  ab.AirbaseCoords.clear();
  for (const auto& [name, position] : airfields) {
    ab.AirbaseCoordLines.Add("1;1;" + name + ";0;0;airfield");
    std::string key = name;
    if (key.size() < 35) key.resize(35, ' ');
    ab.AirbaseCoords[key] = position;
  }
}

using DecimalSeparatorScope = TDecimalSeparatorScope;

// A fresh host, state and airbase catalogue per test.
struct ReportContext {
  ReportContext() { SetDecimalSeparator('.'); }
  TRecordingHost host;
  TAnalysisState st{host};
  TAirbaseCatalogue ab;
};

}  // namespace report_test
