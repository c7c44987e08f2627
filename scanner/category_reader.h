#pragma once
// The reader of one category block ("plane", "helicopter", "ship", "static", "vehicle")
// of a country entry.
#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Called with CurrentLine on the category key line; hands every group table up to the
// category's closing line `}, -- end of ["<name>"]` to ReadGroupEntries and returns the
// country with the groups appended to the list of that category. Leaves the cursor on
// the closing line.
TMissionCountry ReadCategoryBlock(TAnalysisState& st, TAirbaseCatalogue& ab, int category,
                                  TMissionCountry country);
