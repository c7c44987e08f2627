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

// Every pass starts again at the route line.
void ReturnTo(TAnalysisState& st, int index) {
  st.CurrentLineIndex = index;
  st.CurrentLine = st.MissionLines[index];
}

// The integer after key in the current line, logged with its line number.
int ReadLoggedId(TAnalysisState& st, const std::string& key, const std::string& label) {
  const int value = StrToInt(PlainValueOf(st.CurrentLine, key));
  Log(st, label + IntToStr(value) + " (line " + CurrentLineNumber(st) + ")");
  return value;
}

void LogStatus(TAnalysisState& st, int code) { Log(st, "Afb Status = " + StartTypeName(code)); }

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
          Log(st, "_BeaconSign = " + group.GetBeaconCallsign());
        } else if (LineContains(kChannelKey, line)) {
          group.SetBeaconChannel(StrToInt(PlainValueOf(line, kChannelKey)));
        } else if (LineContains(kModeChannelKey, line)) {
          group.SetBeaconMode(QuotedValueOf(line, kModeChannelKey));
          Log(st, "_BeaconMode = " + group.GetBeaconMode());
        }
        st.CurrentLine = NextLine(st);
      }
      return;
    }
    st.CurrentLine = NextLine(st);
  }
}

// A turning point whose very next line holds ETA 0 is the start of an air-started group.
void ReadAirborneStarts(TAnalysisState& st, const std::string& routeEnd, TMissionGroup& group) {
  while (!LineContains(routeEnd, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
    if (!LineContains(kTurningPoint, st.CurrentLine)) continue;
    st.CurrentLine = NextLine(st);
    if (!LineContains(kEtaZero, st.CurrentLine)) continue;
    const int code = StartTypeFromAction("Airborne");
    LogStatus(st, code);
    group.AddRoutePoint(TRoutePoint(0, "AIR", code));
  }
}

void ReadDepartures(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& routeEnd,
                    TMissionGroup& group) {
  while (!LineContains(routeEnd, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
    if (!LineContains(kDepartureKey, st.CurrentLine)) continue;

    const int code = StartTypeFromAction(QuotedValueOf(st.CurrentLine, kDepartureKey));
    LogStatus(st, code);
    int airdromeId = 0;

    if (code == stRunway || code == stParking || code == stParkingHot) {
      // A start from a ship or FARP names the unit right below the action line.
      int linkUnit = 0;
      for (int i = 0; i < 4; ++i) {
        if (LineContains(kLinkUnitKey, st.CurrentLine)) {
          linkUnit = ReadLoggedId(st, kLinkUnitKey, ">>>> LinkUnit = ");
        }
        st.CurrentLine = NextLine(st);
      }
      group.SetLinkUnit(linkUnit);
      // The airdrome may stand further down, even at a later waypoint.
      while (!LineContains(kAirdromeKey, st.CurrentLine) && !LineContains(routeEnd, st.CurrentLine)) {
        st.CurrentLine = NextLine(st);
      }
      if (LineContains(kAirdromeKey, st.CurrentLine)) {
        airdromeId = ReadLoggedId(st, kAirdromeKey, ">>>> AirdromeID = ");
      }
      group.AddRoutePoint(TRoutePoint(airdromeId, ab.GetAirbaseName(airdromeId), code));
    } else if (code == stGround || code == stGroundHot) {
      // The report names the airfield nearest to the unit instead.
      group.AddRoutePoint(TRoutePoint(0, "TBD", code));
    }
  }
}

void ReadLandings(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& routeEnd,
                  TMissionGroup& group) {
  while (!LineContains(routeEnd, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
    if (!LineContains(kLanding, st.CurrentLine)) continue;

    const int code = StartTypeFromAction("Landing");
    LogStatus(st, code);
    while (!LineContains(kAirdromeKey, st.CurrentLine) && !LineContains(kLinkUnitKey, st.CurrentLine) &&
           !LineContains(routeEnd, st.CurrentLine)) {
      st.CurrentLine = NextLine(st);
    }
    if (LineContains(kAirdromeKey, st.CurrentLine)) {
      const int airdromeId = ReadLoggedId(st, kAirdromeKey, ">>>> AirdromeID = ");
      group.AddRoutePoint(TRoutePoint(airdromeId, ab.GetAirbaseName(airdromeId), code));
    } else if (LineContains(kLinkUnitKey, st.CurrentLine)) {
      const int unitId = ReadLoggedId(st, kLinkUnitKey, ">>>> LinkUnit = ");
      group.SetLandingLinkUnit(unitId);
      // The link units are collected after the scan, so this name is "--" for now; the
      // report names the unit from landingLinkUnit.
      group.AddRoutePoint(TRoutePoint(unitId, LinkUnitName(st, unitId), code));
    }
    // A landing in the open (no airdrome or unit before the route ends) records nothing:
    // a copy of an earlier point would show as a false landing.
  }
}

}  // namespace

TMissionGroup ReadRouteAirfields(TAnalysisState& st, TAirbaseCatalogue& ab,
                                 const std::string& routeEndMarker, TMissionGroup group) {
  group.ClearRoutePoints();
  const int start = st.CurrentLineIndex;

  ReadFirstBeacon(st, routeEndMarker, group);
  ReturnTo(st, start);
  ReadAirborneStarts(st, routeEndMarker, group);
  ReturnTo(st, start);
  ReadDepartures(st, ab, routeEndMarker, group);
  ReturnTo(st, start);
  ReadLandings(st, ab, routeEndMarker, group);
  return group;
}
