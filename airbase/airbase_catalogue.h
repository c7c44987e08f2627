#pragma once
// airbase/: the theatre's airfield names by airdrome ID and airfield coordinates (with
// FARPs added as custom locations), the nearest airfield to a position, the debug
// airbase table, and the log tables of all three.
#include <map>
#include <string>
#include <vector>

#include "airbase/nearest_location_index.h"
#include "model/analysis_state.h"
#include "model/records.h"
#include "platform/string_list.h"

// One entry of the debug airbase table.
class TAirbaseEntry {
public:
  TAirbaseEntry(int id, const std::string& name) : ID(id), Name(name) {}
  int GetID() const { return ID; }
  std::string GetName() const { return Name; }

private:
  int ID;
  std::string Name;
};

// The debug airbase table: a theatre name and its entries in file order.
class TAirbaseTable {
public:
  explicit TAirbaseTable(const std::string& theatreName) : TheatreName(theatreName) {}
  void Clear() { Entries.clear(); }
  int Count() const { return static_cast<int>(Entries.size()); }
  std::string GetTheatreName() const { return TheatreName; }
  void SetTheatreName(const std::string& name) { TheatreName = name; }
  bool Add(const TAirbaseEntry& entry);
  TAirbaseEntry GetEntry(int n) const;  // 1-based; out of range {0, "**"}

private:
  std::string TheatreName;
  std::vector<TAirbaseEntry> Entries;
};

class TAirbaseCatalogue {
public:
  // The names file: empties both name tables and loads the file (EFileError when it
  // cannot be read); an empty path changes nothing.
  void ReadAirbaseNamesFile(TAnalysisState& st, const std::string& path);
  // The airfield name of an airdrome ID, or "--".
  std::string GetAirbaseName(int airdromeId) const;
  void LogAirbaseNamesTable(TAnalysisState& st) const;

  // The coordinates file: empties both coordinate tables (custom locations included)
  // and loads the file; an empty path changes nothing.
  void ReadAirbaseCoordsFile(TAnalysisState& st, const std::string& path);
  // Adds "* <name>" (padded to 35) at position unless the key is already held.
  void AddCustomLocation(const std::string& name, const TMapPosition& position);
  // "<name> (<km> km)" of the nearest airfield or custom location, or "**".
  std::string NearestAirbase(const TMapPosition& position) const;
  // Nothing while chkReduceSpam is checked.
  void LogAirbaseCoordsTable(TAnalysisState& st) const;

  // The debug table.
  void LoadAirbaseTable(TAnalysisState& st, const std::string& theatre, const std::string& path);
  TAirbaseTable GetAirbaseTable() const { return AirbaseTable; }

  // Empties the names, the coordinates and the custom locations, so that one mission's
  // tables never answer for the next. The debug table is left alone.
  void Clear();

  TStringList AirbaseNameLines;
  std::map<int, std::string> AirbaseNames;
  TStringList AirbaseCoordLines;
  std::map<std::string, TMapPosition> AirbaseCoords;  // byte-wise key order
  TAirbaseTable AirbaseTable{"Theatre??"};

private:
  // Built when first asked after the coordinates changed: through the methods above, a
  // new coordinates file, or a new number of entries.
  mutable TNearestLocationIndex nearestIndex;
  std::uint64_t coordsChanges = 0;
};

