#pragma once
// What the CSV overview of a mission must hold, taken from the mission's Lua table
// (lua_table.h) rather than from the program's model.
//
// The row rule: a group keeps its first four units (the entries of its "units" table in
// the order written). Each kept unit of a plane, helicopter or ship group gives one row;
// of a static group, each kept unit whose type is a FARP or helipad type ("FARP",
// "SINGLE_HELIPAD", "Invisible FARP", "FARP_SINGLE_01"); of a vehicle group, each kept
// "TACAN_beacon". A coalition has a block when one of its countries has a group of any
// category; its rows run country by country, and within a country plane, helicopter,
// ship, static, vehicle groups, each category's groups in the order written.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/lua_table.h"

namespace e2e {

enum class TRowKind { Airplane, Helicopter, Ship, Farp, Tacan };

// The Category cell of a group's first row.
inline const char* CategoryCell(TRowKind kind) {
  switch (kind) {
    case TRowKind::Airplane: return "airplane";
    case TRowKind::Helicopter: return "helicopter";
    case TRowKind::Ship: return "ship";
    case TRowKind::Farp: return "farp";
    case TRowKind::Tacan: return "tacan";
  }
  return "";
}

// Every cell of a row ends with ";": helicopter rows stop after the COM cell.
inline int CellCount(TRowKind kind) { return kind == TRowKind::Helicopter ? 23 : 26; }

struct TExpectedRow {
  TRowKind kind;
  std::string unitCell;  // "u<k>/<m>": the unit's place among the group's kept units
  std::string unitId;    // the unit's "unitId"
  // Aircraft only: the airdrome IDs that the group's route names.
  std::set<std::string> routeAirdromes;
};

struct TExpectedBlock {
  std::string side;  // "blue", "red", "neutrals"
  std::vector<TExpectedRow> rows;
};

struct TMissionCensus {
  std::string theatre;
  int requiredModules = 0;
  std::vector<TExpectedBlock> blocks;  // only coalitions that have a group, blue, red, neutrals
  int units = 0;                       // rows over all blocks
};

namespace census_detail {

inline bool IsFarpType(const std::string& type) {
  return type == "FARP" || type == "SINGLE_HELIPAD" || type == "Invisible FARP" || type == "FARP_SINGLE_01";
}

inline bool GivesRow(TRowKind kind, const TLuaValue& unit) {
  const std::string& type = unit["type"].scalar;
  if (kind == TRowKind::Farp) return IsFarpType(type);
  if (kind == TRowKind::Tacan) return type == "TACAN_beacon";
  return true;
}

inline std::set<std::string> RouteAirdromes(const TLuaValue& group) {
  std::set<std::string> ids;
  for (const TLuaField& point : group["route"]["points"].fields) {
    const std::string& id = point.value["airdromeId"].scalar;
    if (!id.empty()) ids.insert(id);
  }
  return ids;
}

}  // namespace census_detail

inline TMissionCensus TakeCensus(const TLuaValue& mission) {
  using namespace census_detail;
  struct TCategory {
    const char* key;
    TRowKind kind;
  };
  static const TCategory kCategories[] = {{"plane", TRowKind::Airplane},
                                          {"helicopter", TRowKind::Helicopter},
                                          {"ship", TRowKind::Ship},
                                          {"static", TRowKind::Farp},
                                          {"vehicle", TRowKind::Tacan}};
  TMissionCensus census;
  census.theatre = mission["theatre"].scalar;
  census.requiredModules = static_cast<int>(mission["requiredModules"].fields.size());
  for (const char* side : {"blue", "red", "neutrals"}) {
    TExpectedBlock block{side, {}};
    bool hasGroup = false;
    for (const TLuaField& country : mission["coalition"][side]["country"].fields) {
      for (const TCategory& category : kCategories) {
        for (const TLuaField& group : country.value[category.key]["group"].fields) {
          hasGroup = true;
          const auto& units = group.value["units"].fields;
          const size_t kept = std::min<size_t>(units.size(), 4);
          const bool aircraft = category.kind == TRowKind::Airplane || category.kind == TRowKind::Helicopter;
          for (size_t u = 0; u < kept; ++u) {
            const TLuaValue& unit = units[u].value;
            if (!GivesRow(category.kind, unit)) continue;
            block.rows.push_back({category.kind, "u" + std::to_string(u + 1) + "/" + std::to_string(kept),
                                  unit["unitId"].scalar,
                                  aircraft ? RouteAirdromes(group.value) : std::set<std::string>{}});
          }
        }
      }
    }
    if (!hasGroup) continue;
    census.units += static_cast<int>(block.rows.size());
    census.blocks.push_back(std::move(block));
  }
  return census;
}

}  // namespace e2e
