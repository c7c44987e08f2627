#include "model/start_types.h"

#include <array>

#include "model/records.h"

namespace {

struct TStartTypeRow {
  int code;
  const char* action;  // the waypoint action after "From ", or the landing/airborne text
};

// Compared in this order; the first whole, case-sensitive match wins.
constexpr std::array<TStartTypeRow, 7> kActions{{
    {stRunway, "Runway"},
    {stParking, "Parking Area"},
    {stParkingHot, "Parking Area Hot"},
    {stGround, "Ground Area"},
    {stGroundHot, "Ground Area Hot"},
    {stLanding, "Landing"},
    {stAirborne, "Airborne"},
}};

}  // namespace

int StartTypeFromAction(const std::string& action) {
  for (const TStartTypeRow& row : kActions) {
    if (action == row.action) return row.code;
  }
  return stNone;
}

std::string StartTypeName(int code) {
  switch (code) {
    case stAirborne: return "Airborne";
    case stRunway: return "Runway";
    case stParking: return "Parking";
    case stParkingHot: return "Parking, Hot";
    case stGround: return "Ground";
    case stGroundHot: return "Ground, Hot";
    case stLanding: return "Landing";
    default: return " - ";
  }
}
