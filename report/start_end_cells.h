#pragma once
// The six start and end cells of an aircraft row (Start, AFB, Airbase (nearest), End, AFB,
// Airbase) built from a group's route points and link units, and the patches that put the
// airfield nearest to a unit into a ground or airborne start.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Three cells that say nothing: "..;-;--;".
inline const std::string kDefaultHalf = "..;-;--;";

// Start half followed by end half, from the group's first one or two route points.
std::string BuildStartEndCells(TAnalysisState& st, const TMissionGroup& group);
// Start half of a runway, parking or ground start (a runway or parking start on a ship or
// FARP names the departure link unit); other start types log an error line.
std::string BuildTakeOffString(TAnalysisState& st, const TMissionGroup& group,
                               const TRoutePoint& point);
// End half of a landing; other start types log an error line.
std::string BuildLandingString(TAnalysisState& st, const TMissionGroup& group,
                               const TRoutePoint& point);
// Start half of an airborne start; other start types log an error line.
std::string BuildAirborneString(TAnalysisState& st, const TRoutePoint& point);

// The nearest airfield to a position with its distance, or "**" without coordinates.
std::string NearestAirbaseName(const TAirbaseCatalogue& ab, TMapPosition position);
// cells with their first "TBD" (first "AIR") replaced by the airbase text.
std::string ReplaceTbdWithAirbase(const std::string& cells, const std::string& airbase);
std::string ReplaceAirWithAirbase(const std::string& cells, const std::string& airbase);
