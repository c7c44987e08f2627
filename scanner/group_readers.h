#pragma once
// The readers of one ship, static or vehicle group entry. All three are called with
// CurrentLine on the entry line "[N] = ", read up to entryEndMarker at entryColumn and
// return a new group with the cursor on that closing line. Each takes the group's name
// (through the dictionary for "DictKey_" names), its hidden and late-activation flags and
// its units (ReadGroupUnits); the index is left to the caller.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Ships also carry the beacon and ICLS settings of their route (ReadShipRouteBeacons).
// The units are always read as ships, whatever category says.
TMissionGroup ReadShipGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                            const std::string& entryEndMarker, int entryColumn, int category);
// Statics carry a FARP's heliport frequency, which the units reader hands up.
TMissionGroup ReadStaticGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                              const std::string& entryEndMarker, int entryColumn, int category);
// Vehicles carry the settings of their route's ActivateBeacon actions, the last value of
// each field winning; a channel that is no whole number is passed over.
TMissionGroup ReadVehicleGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                               const std::string& entryEndMarker, int entryColumn, int category);
