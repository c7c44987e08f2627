#include "scanner/route_reader.h"

#include <string_view>
#include <vector>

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

// The integer after key in the mission line at index, logged with that line's number.
int ReadLoggedId(TAnalysisState& st, int index, const std::string& key, const std::string& label) {
  const int value = StrToInt(PlainValueOf(st.MissionLines[index], key));
  if (st.LogEnabled) Log(st, label + IntToStr(value) + " (line " + IntToStr(index + 1) + ")");
  return value;
}

void LogStatus(TAnalysisState& st, int code) {
  if (st.LogEnabled) Log(st, "Afb Status = " + StartTypeName(code));
}

// An entry line "[N] = " of the points table.
bool IsPointEntry(std::string_view line) {
  return line.size() > 4 && line.compare(line.size() - 4, 4, "] = ") == 0 && LineContains("[", line);
}

// The lines of one point that hold the keys of a departure or a landing (-1: none); for
// each key the first line of the point's block that holds it.
struct TPointKeyLines {
  int departure = -1;
  int landing = -1;
  int linkUnit = -1;
  int airdrome = -1;
  int closing = -1;  // the point's closing line, where the cursor stands while it is read
};

// What one walk over the route gathers for the four readings: the first beacon action,
// the air start, the departures and the landings. They are read afterwards, in that
// order, so the log keeps the order of one reading after the other.
struct TRouteScan {
  int beaconLine = -1;            // the line naming the first beacon action
  bool firstPointClosed = false;  // the air start is decided on the first point's closing line
  bool firstPointAirborne = false;
  std::vector<TPointKeyLines> points;  // the closed points holding a departure or landing
  int endLine = -1;                    // the route's closing line
  bool endOfText = false;              // the text ended before the route's closing line
};

// Notes the keys of the readings in one line of a point's block. Every key begins with
// "[\"", so the line holds a key exactly when one of its "[" starts it; the character
// after the quote tells which keys can start there.
void NotePointKeys(std::string_view line, int index, bool firstPoint, bool& turningPoint,
                   bool& etaZero, TPointKeyLines& point) {
  auto note = [&](std::string_view rest, const std::string& key, int& at) {
    if (at < 0 && rest.starts_with(key)) at = index;
  };
  for (size_t q = line.find('['); q != std::string_view::npos; q = line.find('[', q + 1)) {
    const std::string_view rest = line.substr(q);
    if (rest.size() < 3 || rest[1] != '"') continue;
    switch (rest[2]) {
      case 't':
        if (firstPoint && rest.starts_with(kTurningPoint)) turningPoint = true;
        break;
      case 'E':
        if (firstPoint && rest.starts_with(kEtaZero)) etaZero = true;
        break;
      case 'a':
        note(rest, kDepartureKey, point.departure);
        note(rest, kLanding, point.landing);
        note(rest, kAirdromeKey, point.airdrome);
        break;
      case 'l':
        note(rest, kLinkUnitKey, point.linkUnit);
        break;
      default:
        break;
    }
  }
}

// One walk from the route line to its closing line. Editors write a route point's keys
// in no fixed order, so a point's keys are taken anywhere in the point's own block: from
// its entry line "[N] = " in the points table to its closing line "}, -- end of [N]" at
// the column of the entry's "[" (the tables nested in a point close further right). The
// beacon action is looked for in every line before the closing line, points or not.
// Reads the lines in place: the cursor stays on the route line.
void ScanRoute(const TAnalysisState& st, const std::string& routeEnd, TRouteScan& scan) {
  int index = st.CurrentLineIndex;
  std::string_view line = st.CurrentLine;
  scan.endLine = index;
  if (LineContains(routeEnd, line)) return;
  if (LineContains(kActivateBeacon, line)) scan.beaconLine = index;

  const int lastLine = st.MissionLines.Count() - 1;
  bool inPoints = false;
  bool inPoint = false;
  std::string pointEnd;  // the closing text of the point being read
  int pointColumn = 0;
  bool turningPoint = false, etaZero = false;
  TPointKeyLines point;
  for (;;) {
    if (index >= lastLine) {
      scan.endOfText = true;
      return;
    }
    line = st.MissionLines[++index];
    if (inPoint) {
      // The closing line has its "}" in the entry's column; most lines fail that first.
      const bool closing = static_cast<int>(line.size()) >= pointColumn &&
                           line[pointColumn - 1] == '}' && KeyAtColumn(line, pointEnd, pointColumn);
      if (!closing) {
        NotePointKeys(line, index, !scan.firstPointClosed, turningPoint, etaZero, point);
      } else {
        inPoint = false;
        if (!scan.firstPointClosed) {
          scan.firstPointClosed = true;
          scan.firstPointAirborne = turningPoint && etaZero;
        }
        if (point.departure >= 0 || point.landing >= 0) {
          point.closing = index;
          scan.points.push_back(point);
        }
        point = TPointKeyLines();
      }
    } else if (!inPoints) {
      inPoints = LineContains(kPointsKey, line);
    } else if (LineContains(kPointsEnd, line)) {
      inPoints = false;
    } else if (IsPointEntry(line)) {
      // The number stands between the "[" and the line's last four characters.
      pointColumn = Pos("[", line);
      const int length = static_cast<int>(line.size());
      pointEnd.assign("}, -- end of [");
      pointEnd += Copy(line, pointColumn + 1, length - pointColumn - 4);
      pointEnd += ']';
      inPoint = true;
    }
    if (LineContains(routeEnd, line)) {
      scan.endLine = index;
      return;
    }
    if (scan.beaconLine < 0 && LineContains(kActivateBeacon, line)) scan.beaconLine = index;
  }
}

// Moves the cursor onto the line at index.
void MoveTo(TAnalysisState& st, int index) {
  st.CurrentLineIndex = index;
  st.CurrentLine = st.MissionLines[index];
}

// A reading that needs the route's closing line steps past the end of the text: the
// string list's index error, as one more step from the last line gives it.
[[noreturn]] void StepPastEnd(TAnalysisState& st) {
  MoveTo(st, st.MissionLines.Count() - 1);
  for (;;) st.CurrentLine = NextLine(st);
}

// Only the route's first beacon action counts; it is read from the line that names it to
// its own closing line, which may stand past the route's.
void ReadBeaconAction(TAnalysisState& st, TMissionGroup& group) {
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
}

void ReadDeparture(TAnalysisState& st, TAirbaseCatalogue& ab, const TPointKeyLines& point,
                   TMissionGroup& group) {
  const int code = StartTypeFromAction(QuotedValueOf(st.MissionLines[point.departure], kDepartureKey));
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

}  // namespace

TMissionGroup ReadRouteAirfields(TAnalysisState& st, TAirbaseCatalogue& ab,
                                 const std::string& routeEndMarker, TMissionGroup group) {
  group.ClearRoutePoints();
  TRouteScan scan;
  ScanRoute(st, routeEndMarker, scan);

  // A route without its closing line fails in the first reading that would have walked
  // on to it, after what the readings before it have logged.
  if (scan.beaconLine >= 0) {
    MoveTo(st, scan.beaconLine);
    ReadBeaconAction(st, group);
  } else if (scan.endOfText) {
    StepPastEnd(st);
  }

  // A group starts in the air when the route's first point is a turning point with ETA 0.
  if (scan.firstPointAirborne) {
    const int code = StartTypeFromAction("Airborne");
    LogStatus(st, code);
    group.AddRoutePoint(TRoutePoint(0, "AIR", code));
  } else if (!scan.firstPointClosed && scan.endOfText) {
    StepPastEnd(st);
  }

  // A broken value leaves the cursor on the closing line of its point.
  for (const TPointKeyLines& point : scan.points) {
    if (point.departure < 0) continue;
    MoveTo(st, point.closing);
    ReadDeparture(st, ab, point, group);
  }
  if (scan.endOfText) StepPastEnd(st);
  for (const TPointKeyLines& point : scan.points) {
    if (point.landing < 0) continue;
    MoveTo(st, point.closing);
    ReadLanding(st, ab, point, group);
  }

  MoveTo(st, scan.endLine);
  return group;
}
