#pragma once
// The reader of a group's units table: one unit reader call per numbered entry.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Called with CurrentLine on the `["units"] = ` line, whose "[" stands at tableColumn.
// Reads every unit entry up to unitsEndMarker at tableColumn with the unit reader of the
// category (2 ship, 4 static, 3 vehicle, any other code aircraft), marks each unit with
// the category and returns a new group holding the first four of them; for statics it
// also carries a FARP frequency above 1 that the reader left in workingGroup. Leaves the
// cursor on the table's closing line. workingGroup is only passed on and read.
TMissionGroup ReadGroupUnits(TAnalysisState& st, TAirbaseCatalogue& ab,
                             const std::string& unitsEndMarker, int tableColumn,
                             TMissionGroup& workingGroup, int category);
