#pragma once
// The reader of one country entry of a coalition's country table.
#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Called with CurrentLine on the line after the entry line "[N] = "; reads the country's
// category blocks up to "}, -- end of [N]" and returns the country with the cursor on
// that line. Adds the country's units to st.TotalUnits.
TMissionCountry ReadCountryBlock(TAnalysisState& st, TAirbaseCatalogue& ab, int N);
