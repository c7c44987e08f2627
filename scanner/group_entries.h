#pragma once
// The reader of a category block's group table: one group reader call per numbered entry.
#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Called with CurrentLine on the `["group"] =` line. Hands every entry "[N] = " of the
// table (recognised by the column of its "[") to the group reader of the category, sets
// the group's index to N and appends it to the country's list of that category. Returns
// the country with the cursor on `}, -- end of ["group"]`.
TMissionCountry ReadGroupEntries(TAnalysisState& st, TAirbaseCatalogue& ab, int category,
                                 TMissionCountry country);
