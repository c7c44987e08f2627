#include "scanner/route_reader.h"

#include "model/line_scanner.h"
#include "model/link_units.h"
#include "model/start_types.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/block_keys.h"

namespace {

const std::string kActivateBeacon = "ActivateBeacon";
const std::string kActionEnd = "}, -- end of [\"action\"]";
const std::string kNameKey = "[\"name\"] = \"";
const std::string kCallsignKey = "[\"callsign\"] = \"";
const std::string kChannelKey = "[\"channel\"] = ";
const std::string kModeChannelKey = "[\"modeChannel\"] = \"";
const std::string kTurningPoint = "[\"type\"] = \"Turning Point\",";
const std::string kEtaZero = "[\"ETA\"] = 0,";
const std::string kDepartureKey = "[\"action\"] = \"From ";
const std::string kLinkUnitKey = "[\"linkUnit\"] = ";
const std::string kAirdromeKey = "[\"airdromeId\"] = ";
const std::string kLanding = "[\"action\"] = \"Landing\",";
const std::string kPointsKey = "[\"points\"] = ";
const std::string kPointsEnd = "}, -- end of [\"points\"]";

// Every pass starts again at the route line.
void ReturnTo(TAnalysisState& st, int index) {
  st.CurrentLineIndex = index;
  st.CurrentLine = st.MissionLines[index];
}

// The integer after key in the mission line at index, logged with that line's number.
int ReadLoggedId(TAnalysisState& st, int index, const std::string& key, const std::string& label) {
  const int value = StrToInt(PlainValueOf(st.MissionLines[index], key));
  if (st.LogEnabled) Log(st, label + IntToStr(value) + " (line " + IntToStr(index + 1) + ")");
  return value;
}

void LogStatus(TAnalysisState& st, int code) {
  if (st.LogEnabled) Log(st, "Afb Status = " + StartTypeName(code));
}

// Keeps the index of the first line of a point's block that holds key (-1 while none has).
void NoteKeyLine(const TAnalysisState& st, const std::string& key, int& index) {
  if (index < 0 && LineContains(key, st.CurrentLine)) index = st.CurrentLineIndex;
}

// An entry line "[N] = " of the points table.
bool IsPointEntry(const std::string& line) {
  return line.size() > 4 && line.compare(line.size() - 4, 4, "] = ") == 0 && LineContains("[", line);
}

// Editors write a route point's keys in no fixed order, so each pass reads them anywhere
// in the point's own block: from its entry line "[N] = " in the points table to its
// closing line "}, -- end of [N]" at the column of the entry's "[" (the tables nested in
// a point close further right). Steps on from the route line: readLine sees every line
// inside a point's block; endPoint is called on the point's closing line and returns
// false to end the walk there. Otherwise the walk ends on the route's closing line.
template <typename ReadLine, typename EndPoint>
void WalkRoutePoints(TAnalysisState& st, const std::string& routeEnd, ReadLine readLine,
                     EndPoint endPoint) {
  bool inPoints = false;
  std::string pointEnd;  // the closing text of the point being read; empty between points
  int pointColumn = 0;
  while (!LineContains(routeEnd, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
    const std::string& line = st.CurrentLine;
    if (!pointEnd.empty()) {
      // The closing line has its "}" in the entry's column; most lines fail that first.
      const bool closing = static_cast<int>(line.size()) >= pointColumn &&
                           line[pointColumn - 1] == '}' && KeyAtColumn(line, pointEnd, pointColumn);
      if (!closing) {
        readLine();
        continue;
      }
      pointEnd.clear();
      if (!endPoint()) return;
    } else if (!inPoints) {
      inPoints = LineContains(kPointsKey, line);
    } else if (LineContains(kPointsEnd, line)) {
      inPoints = false;
    } else if (IsPointEntry(line)) {
      // The number stands between the "[" and the line's last four characters.
      pointColumn = Pos("[", line);
      const int length = static_cast<int>(line.size());
      pointEnd = "}, -- end of [" + Copy(line, pointColumn + 1, length - pointColumn - 4) + "]";
    }
  }
}

// Only the route's first beacon action counts.
void ReadFirstBeacon(TAnalysisState& st, const std::string& routeEnd, TMissionGroup& group) {
  while (!LineContains(routeEnd, st.CurrentLine)) {
    if (LineContains(kActivateBeacon, st.CurrentLine)) {
      while (!LineContains(kActionEnd, st.CurrentLine)) {
        const std::string& line = st.CurrentLine;
        if (LineContains(kNameKey, line)) {
          group.SetBeaconName(QuotedValueOf(line, kNameKey));
        } else if (LineContains(kCallsignKey, line)) {
          group.SetBeaconCallsign(QuotedValueOf(line, kCallsignKey));
          if (st.LogEnabled) Log(st, "_BeaconSign = " + group.GetBeaconCallsign());
        } else if (LineContains(kChannelKey, line)) {
          group.SetBeaconChannel(StrToInt(PlainValueOf(line, kChannelKey)));
        } else if (LineContains(kModeChannelKey, line)) {
          group.SetBeaconMode(QuotedValueOf(line, kModeChannelKey));
          if (st.LogEnabled) Log(st, "_BeaconMode = " + group.GetBeaconMode());
        }
        st.CurrentLine = NextLine(st);
      }
      return;
    }
    st.CurrentLine = NextLine(st);
  }
}

// A group starts in the air when the route's first point is a turning point with ETA 0.
void ReadAirborneStart(TAnalysisState& st, const std::string& routeEnd, TMissionGroup& group) {
  int typeLine = -1, etaLine = -1;
  WalkRoutePoints(
      st, routeEnd,
      [&] {
        NoteKeyLine(st, kTurningPoint, typeLine);
        NoteKeyLine(st, kEtaZero, etaLine);
      },
      [&] {
        if (typeLine >= 0 && etaLine >= 0) {
          const int code = StartTypeFromAction("Airborne");
          LogStatus(st, code);
          group.AddRoutePoint(TRoutePoint(0, "AIR", code));
        }
        return false;  // a later point starts nothing
      });
}

// The lines of one point that hold the keys of the departure or landing pass (-1: none).
struct TPointKeyLines {
  int action = -1;
  int linkUnit = -1;
  int airdrome = -1;
};

void ReadDeparture(TAnalysisState& st, TAirbaseCatalogue& ab, const TPointKeyLines& point,
                   TMissionGroup& group) {
  const int code = StartTypeFromAction(QuotedValueOf(st.MissionLines[point.action], kDepartureKey));
  LogStatus(st, code);
  if (code == stRunway || code == stParking || code == stParkingHot) {
    // A start from a ship or FARP names its unit, one from an airdrome the airdrome.
    const int linkUnit =
        point.linkUnit < 0 ? 0 : ReadLoggedId(st, point.linkUnit, kLinkUnitKey, ">>>> LinkUnit = ");
    group.SetLinkUnit(linkUnit);
    const int airdromeId =
        point.airdrome < 0 ? 0 : ReadLoggedId(st, point.airdrome, kAirdromeKey, ">>>> AirdromeID = ");
    group.AddRoutePoint(TRoutePoint(airdromeId, ab.GetAirbaseName(airdromeId), code));
  } else if (code == stGround || code == stGroundHot) {
    // The report names the airfield nearest to the unit instead.
    group.AddRoutePoint(TRoutePoint(0, "TBD", code));
  }
}

void ReadLanding(TAnalysisState& st, TAirbaseCatalogue& ab, const TPointKeyLines& point,
                 TMissionGroup& group) {
  const int code = StartTypeFromAction("Landing");
  LogStatus(st, code);
  if (point.airdrome >= 0) {
    const int airdromeId = ReadLoggedId(st, point.airdrome, kAirdromeKey, ">>>> AirdromeID = ");
    group.AddRoutePoint(TRoutePoint(airdromeId, ab.GetAirbaseName(airdromeId), code));
  } else if (point.linkUnit >= 0) {
    const int unitId = ReadLoggedId(st, point.linkUnit, kLinkUnitKey, ">>>> LinkUnit = ");
    group.SetLandingLinkUnit(unitId);
    // The link units are collected after the scan, so this name is "--" for now; the
    // report names the unit from landingLinkUnit.
    group.AddRoutePoint(TRoutePoint(unitId, LinkUnitName(st, unitId), code));
  }
  // A landing in the open (neither airdrome nor unit) records nothing: a copy of an
  // earlier point would show as a false landing.
}

// Every point whose action key the pass looks for is read by readPoint.
template <typename ReadPoint>
void ReadPointsWithAction(TAnalysisState& st, const std::string& routeEnd,
                          const std::string& actionKey, ReadPoint readPoint) {
  TPointKeyLines point;
  WalkRoutePoints(
      st, routeEnd,
      [&] {
        NoteKeyLine(st, actionKey, point.action);
        NoteKeyLine(st, kLinkUnitKey, point.linkUnit);
        NoteKeyLine(st, kAirdromeKey, point.airdrome);
      },
      [&] {
        if (point.action >= 0) readPoint(point);
        point = TPointKeyLines();
        return true;
      });
}

}  // namespace

TMissionGroup ReadRouteAirfields(TAnalysisState& st, TAirbaseCatalogue& ab,
                                 const std::string& routeEndMarker, TMissionGroup group) {
  group.ClearRoutePoints();
  const int start = st.CurrentLineIndex;

  ReadFirstBeacon(st, routeEndMarker, group);
  ReturnTo(st, start);
  ReadAirborneStart(st, routeEndMarker, group);
  ReturnTo(st, start);
  ReadPointsWithAction(st, routeEndMarker, kDepartureKey, [&](const TPointKeyLines& point) {
    ReadDeparture(st, ab, point, group);
  });
  ReturnTo(st, start);
  ReadPointsWithAction(st, routeEndMarker, kLanding, [&](const TPointKeyLines& point) {
    ReadLanding(st, ab, point, group);
  });
  return group;
}
