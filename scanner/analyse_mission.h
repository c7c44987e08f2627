#pragma once
// The per-mission driver: checks the mission text, reads required modules, settings,
// coalitions, sortie and start time, fills the descriptions window, and writes the
// summaries and the CSV overview.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"

// Analyses st.MissionLines / st.DictionaryLines. extractedName is not used. Failures other
// than those the driver handles itself leave it (with LogEnabled on again).
void AnalyseMission(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& extractedName);
