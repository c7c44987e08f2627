#pragma once
// The TACAN beacon and ICLS of a ship group, set by actions in its route's tasks.
#include <string>

#include "model/analysis_state.h"
#include "model/records.h"

// Called with CurrentLine on the route's first `["tasks"] = ` line. Reads every
// ActivateBeacon and ActivateICLS action up to the line holding endMarker (the route's
// closing line, where it leaves the cursor) and returns the group with beaconName,
// beaconCallsign, beaconChannel, beaconMode, iclsName and iclsChannel set; a later action
// overwrites the fields it names, a field no action names keeps its value.
TMissionGroup ReadShipRouteBeacons(TAnalysisState& st, const std::string& endMarker,
                                   TMissionGroup group);
