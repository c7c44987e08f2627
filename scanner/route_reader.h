#pragma once
// The route airfields of a plane or helicopter group.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

// Called with CurrentLine on the group's `["route"] = ` line; routeEndMarker is
// `}, -- end of ["route"]`. Reads the route in one walk from the route line and then
// takes, in this order, the first beacon action, the airborne start, the departures and
// the landings - the keys of each route point taken from that point's own block in any
// order - and returns the group with its route points (emptied first, then appended in
// that order), linkUnit, landingLinkUnit and the four beacon fields set. Leaves the cursor
// on the route's closing line.
TMissionGroup ReadRouteAirfields(TAnalysisState& st, TAirbaseCatalogue& ab,
                                 const std::string& routeEndMarker, TMissionGroup group);
