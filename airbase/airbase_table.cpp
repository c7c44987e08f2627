// The debug airbase table: a theatre's names file in file order, logged while it is read.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "airbase/airbase_fields.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"

bool TAirbaseTable::Add(const TAirbaseEntry& entry) {
  Entries.push_back(entry);
  return true;
}

TAirbaseEntry TAirbaseTable::GetEntry(int n) const {
  if (n < 1 || n > Count()) return TAirbaseEntry(0, "**");
  return Entries[static_cast<std::size_t>(n - 1)];
}

void TAirbaseCatalogue::LoadAirbaseTable(TAnalysisState& st, const std::string& theatre,
                                         const std::string& path) {
  AirbaseTable.Clear();
  if (path.empty()) return;
  TStringList lines;
  lines.LoadFromFile(path);  // not guarded: an unreadable file is the caller's failure
  const int count = lines.Count();
  if (count <= 2) return;

  // No recovery per line: the first bad line ends the load, and the entries read so far
  // stay under the new theatre name.
  try {
    AirbaseTable.SetTheatreName(theatre);
    Log(st, "    n |   ID | Name");
    Log(st, std::string(28, '-'));
    for (int i = 2; i < count; ++i) {
      const TAirbaseFields fields(lines[i]);
      const int n = StrToInt(fields.Field(1));  // the file's own row number
      const int id = StrToInt(fields.Field(2));
      const std::string& name = fields.Field(3);
      Log(st, FormatInt(n, 5, false) + " | " + FormatInt(id, 4, false) + " | " + name);
      AirbaseTable.Add(TAirbaseEntry(id, name));
    }
    Log(st, "");
  } catch (...) {
    Log(st, "Auw auw auw :(");
  }
}
