#pragma once
// Fills the link-unit map from a coalition's ship units and FARPs.
#include "model/analysis_state.h"
#include "model/records.h"

// Inserts every ship unit, then every FARP static unit, of each country in order into
// st.LinkUnits; an ID already present keeps its first unit.
void CollectLinkUnits(TAnalysisState& st, const TCoalition& coalition);
