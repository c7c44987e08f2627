#pragma once
// Start-type codes of route actions and their display names.
#include <string>

// The code of a waypoint action text ("Runway", "Parking Area", ...); 0 when none matches.
int StartTypeFromAction(const std::string& action);
// The display name of a code ("Airborne" .. "Landing"); " - " for 0 and unknown codes.
std::string StartTypeName(int code);
