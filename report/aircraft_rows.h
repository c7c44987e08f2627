#pragma once
// Airplane and helicopter rows of the CSV overview: one row per unit, with the group's
// start and end airfields, the nearest airbase for ground and airborne starts, parking,
// night vision and radio frequency; airplane rows add the group's TACAN beacon.
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/records.h"
#include "report/overview_block.h"

// "'<slot>'", or "-" for an empty slot.
std::string ParkingText(const std::string& parkingId);
// "u<u>/<m>;<ID>;<Type>;<NVG>;<Parking>;" - a reduced row leaves Type empty.
std::string AircraftUnitCells(const TMissionUnit& unit, int u, int m, bool fullRow);
// "<Name>;<Skin>;<Callsign>;<Skill>;<f> MHz;", and for airplanes the TACAN cell and two
// empty cells. Helicopter rows stop after the COM cell.
std::string AircraftDetailCells(const TMissionUnit& unit, const TMissionGroup& group,
                                bool airplane);
// "<callsign> - <channel><mode>;;;" for a channel of 1 or more, else ";;;".
std::string AirplaneBeaconCells(const TMissionGroup& group);

// The rows of one plane (airplane = true) or helicopter group; the caller has set the
// group cells.
void WriteAircraftRows(TOverviewBlock& block, const TAirbaseCatalogue& ab,
                       const TMissionGroup& group, bool airplane);
