#include "report/start_end_cells.h"

#include "model/line_scanner.h"
#include "model/link_units.h"
#include "model/start_types.h"
#include "platform/text.h"

namespace {

// "<start type>;<id>;<airfield>;"
std::string Half(int startType, int id, const std::string& airfield) {
  return StartTypeName(startType) + ";" + IntToStr(id) + ";" + airfield + ";";
}

}  // namespace

std::string BuildTakeOffString(TAnalysisState& st, const TMissionGroup& group,
                               const TRoutePoint& point) {
  const int t = point.GetStartType();
  switch (t) {
    case stGround:
    case stGroundHot:
      return Half(t, point.GetId(), point.GetName());
    case stRunway:
    case stParking:
    case stParkingHot:
      // A runway or parking start can sit on a ship or FARP; its name is known only now,
      // after the link units have been collected.
      if (group.GetLinkUnit() >= 1)
        return Half(t, group.GetLinkUnit(), LinkUnitName(st, group.GetLinkUnit()));
      return Half(t, point.GetId(), point.GetName());
    default:
      LogAlways(st, "Ooops: '" + StartTypeName(t) + "' in 'BuildTakeOffString'");
      return kDefaultHalf;
  }
}

std::string BuildLandingString(TAnalysisState& st, const TMissionGroup& group,
                               const TRoutePoint& point) {
  const int t = point.GetStartType();
  if (t != stLanding) {
    LogAlways(st, "Ooops: " + StartTypeName(t) + " in 'BuildLandingString'");
    return kDefaultHalf;
  }
  if (group.GetLandingLinkUnit() >= 1)
    return Half(t, group.GetLandingLinkUnit(), LinkUnitName(st, group.GetLandingLinkUnit()));
  return Half(t, point.GetId(), point.GetName());
}

std::string BuildAirborneString(TAnalysisState& st, const TRoutePoint& point) {
  const int t = point.GetStartType();
  if (t != stAirborne) {
    LogAlways(st, "Ooops: " + StartTypeName(t) + " in 'BuildAirborneString'");
    return kDefaultHalf;
  }
  return Half(t, point.GetId(), point.GetName());
}

std::string BuildStartEndCells(TAnalysisState& st, const TMissionGroup& group) {
  std::string start = kDefaultHalf;
  std::string end = kDefaultHalf;
  const int n = group.RoutePointCount();
  if (n == 1) {
    const TRoutePoint p = group.GetRoutePoint(1);
    switch (p.GetStartType()) {
      case stAirborne: start = BuildAirborneString(st, p); break;
      case stLanding: end = BuildLandingString(st, group, p); break;
      case stNone: break;
      default: start = BuildTakeOffString(st, group, p); break;
    }
  } else if (n == 2) {
    const TRoutePoint p = group.GetRoutePoint(1);
    if (p.GetStartType() == stAirborne)
      start = BuildAirborneString(st, p);
    else if (p.GetStartType() != stLanding)
      start = BuildTakeOffString(st, group, p);
    const TRoutePoint q = group.GetRoutePoint(2);
    if (q.GetStartType() == stLanding) end = BuildLandingString(st, group, q);
  }
  // Any other count of route points: the route is not one we can read as start and end.
  return start + end;
}

std::string NearestAirbaseName(const TAirbaseCatalogue& ab, TMapPosition position) {
  return ab.NearestAirbase(position);
}

std::string ReplaceTbdWithAirbase(const std::string& cells, const std::string& airbase) {
  return ReplaceFirst(cells, "TBD", airbase);
}

std::string ReplaceAirWithAirbase(const std::string& cells, const std::string& airbase) {
  return ReplaceFirst(cells, "AIR", airbase);
}
