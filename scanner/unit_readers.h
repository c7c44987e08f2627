#pragma once
// The four unit readers. Each starts with CurrentLine on the unit's entry line, reads the
// block up to its closing line "}, -- end of [N]" (the marker beginning at endColumn),
// returns the unit and leaves CurrentLine on that closing line.
// One signature for all four, so that the units-table walker can call any of them:
// the group being filled is passed to every reader (the aircraft reader reads its route
// points, the static reader may set its frequency, ship and vehicle readers ignore it),
// and so is the airbase catalogue (the static reader registers FARPs in it).
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"

TMissionUnit ReadAircraftUnit(TAnalysisState& st, TAirbaseCatalogue& ab, int entryNumber,
                              std::string endMarker, int endColumn, TMissionGroup& group);
TMissionUnit ReadShipUnit(TAnalysisState& st, TAirbaseCatalogue& ab, int entryNumber,
                          std::string endMarker, int endColumn, TMissionGroup& group);
TMissionUnit ReadStaticUnit(TAnalysisState& st, TAirbaseCatalogue& ab, int entryNumber,
                            std::string endMarker, int endColumn, TMissionGroup& group);
TMissionUnit ReadVehicleUnit(TAnalysisState& st, TAirbaseCatalogue& ab, int entryNumber,
                             std::string endMarker, int endColumn, TMissionGroup& group);
