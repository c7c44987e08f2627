#pragma once
// Lookups in the link-unit map.
#include <string>

#include "model/analysis_state.h"

// The name of the link unit with this ID, or "--"; never adds an entry.
std::string LinkUnitName(const TAnalysisState& st, int unitId);
