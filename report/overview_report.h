#pragma once
// report/: the coalition summaries and link-unit table in the log, and the CSV overview's
// required-modules lines and coalition blocks. The pieces of a coalition block live in
// start_end_cells.h, overview_block.h, aircraft_rows.h, ship_rows.h and farp_tacan_rows.h.
#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"
#include "platform/string_list.h"

// Log lines of one coalition's countries and unit counts; nothing when it has no group.
void LogCoalitionSummary(TAnalysisState& st, const TCoalition& coalition);
// The coalition's CSV block (title, header, one row per unit) and its group-detail log
// lines; nothing when it has no group.
void WriteCoalitionOverview(TAnalysisState& st, const TAirbaseCatalogue& ab,
                            const TCoalition& coalition);
// "Required Modules:" and one numbered line per module; nothing for an empty list.
void WriteRequiredModules(TAnalysisState& st, const TStringList& requiredModules);
// The link-unit map as a log table.
void LogLinkUnitTable(TAnalysisState& st);
