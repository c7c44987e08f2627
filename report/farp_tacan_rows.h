#pragma once
// FARP rows (static groups) and TACAN rows (vehicle groups) of the CSV overview: only
// units with the FARP or TACAN flag get a row, but the Unit cell counts every unit.
#include <string>

#include "model/records.h"
#include "report/overview_block.h"

// "<Name>;;;;<f> MHz;;;;" with the group's heliport frequency; the same in both shapes.
std::string FarpDetailCells(const TMissionUnit& unit, const TMissionGroup& group);
// Full: "<Name>;..;..;..;..;<callsign> - <ch><mode>;;;" (";;;" without a channel).
// Reduced: "<Name>;;;;;;;;".
std::string TacanDetailCells(const TMissionUnit& unit, const TMissionGroup& group,
                             bool fullRow);

// The rows of one static (vehicle) group; the caller has set the group cells.
void WriteFarpRows(TOverviewBlock& block, const TMissionGroup& group);
void WriteTacanRows(TOverviewBlock& block, const TMissionGroup& group);
