#pragma once
// Ship rows of the CSV overview: one row per unit, with the unit's own frequency and
// heading and the group's TACAN and ICLS settings.
#include <string>

#include "model/records.h"
#include "report/overview_block.h"

// Full: "<Name>;<Skin>;<Callsign>;<Skill>;<f> MHz;<beacon> - <ch><mode>;<icls> - <ch>;<hdg> °;"
// Reduced: "<Name>;<Skin>;;<Skill>;<f> MHz;;;;"
std::string ShipDetailCells(const TMissionUnit& unit, const TMissionGroup& group, bool fullRow);

// The rows of one ship group; the caller has set the group cells.
void WriteShipRows(TOverviewBlock& block, const TMissionGroup& group);
