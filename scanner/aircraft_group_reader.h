#pragma once
// The reader of one plane or helicopter group entry.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Called with CurrentLine on the entry line "[N] = "; reads the group's name (through the
// dictionary for "DictKey_" names), hidden and late-activation flags, radio frequency,
// route airfields and beacon (ReadRouteAirfields) and units (ReadGroupUnits) up to
// entryEndMarker at entryColumn, and returns the group with the cursor on that line.
// category (0 plane, 1 helicopter) is passed on to the units reader. The index is left
// to the caller.
TMissionGroup ReadAircraftGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                                const std::string& entryEndMarker, int entryColumn, int category);
