// The airfield names table: airdrome ID to airfield name, from the theatre's names file.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "airbase/airbase_fields.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"

namespace {

const std::string kNamesRuler(46, '-');

}  // namespace

void TAirbaseCatalogue::ReadAirbaseNamesFile(TAnalysisState& st, const std::string& path) {
  if (path.empty()) return;
  AirbaseNameLines.Clear();
  AirbaseNames.clear();
  // Not guarded: a file that exists but cannot be read is the caller's failure.
  AirbaseNameLines.LoadFromFile(path);
  const int count = AirbaseNameLines.Count();
  if (count <= 2) return;

  // Lines 1 and 2 are headers. A bad data line is skipped with its column 1 named; a
  // line that cannot even name its column 1 (an empty line) ends the reading.
  try {
    for (int i = 2; i < count; ++i) {
      const TAirbaseFields fields(AirbaseNameLines[i]);
      try {
        StrToInt(fields.Field(1));  // the running number must be a number, nothing more
        const int id = StrToInt(fields.Field(2));
        AirbaseNames.emplace(id, fields.Field(3));  // the first line with an ID keeps it
      } catch (...) {
        Log(st, "Entry with '" + fields.Field(1) + "' is ignored!");
      }
    }
  } catch (...) {
    Log(st, "Auw auw auw :(");
  }
}

std::string TAirbaseCatalogue::GetAirbaseName(int airdromeId) const {
  if (AirbaseNameLines.Count() > 2) {
    const auto found = AirbaseNames.find(airdromeId);
    if (found != AirbaseNames.end()) return found->second;
  }
  return "--";
}

void TAirbaseCatalogue::LogAirbaseNamesTable(TAnalysisState& st) const {
  if (AirbaseNames.empty()) return;
  Log(st, kNamesRuler);
  Log(st, "    n |   ID | Airfield Name");
  Log(st, kNamesRuler);
  int n = 0;
  for (const auto& [id, name] : AirbaseNames) {
    ++n;
    Log(st, FormatInt(n, 5, false) + " | " + FormatInt(id, 4, false) + " | " + name);
  }
  Log(st, kNamesRuler);
  Log(st, "");
}
