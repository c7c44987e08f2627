#include "scanner/aircraft_group_reader.h"

#include <utility>

#include "model/dictionary.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/block_keys.h"
#include "scanner/group_units.h"
#include "scanner/route_reader.h"

namespace {

const std::string kKeyMarker = "[\"";
const std::string kRouteKey = "[\"route\"] = ";
const std::string kNameKey = "[\"name\"] = \"";
const std::string kHiddenKey = "[\"hidden\"] = ";
const std::string kLateActivationKey = "[\"lateActivation\"] = ";
const std::string kUnitsKey = "[\"units\"] = ";
const std::string kFrequencyKey = "[\"frequency\"] = ";
const std::string kRouteEnd = "}, -- end of [\"route\"]";
const std::string kUnitsEnd = "}, -- end of [\"units\"]";

}  // namespace

TMissionGroup ReadAircraftGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                                const std::string& entryEndMarker, int entryColumn, int category) {
  TMissionGroup result;
  TMissionGroup working;  // collects what the route reader delivers
  std::string name = "undefined";
  bool hidden = false;
  bool lateActivation = false;
  float frequency = 0.0f;
  std::string indent;
  int c = 0;  // the group key column

  // Nested tables may close with the same "[N]" further right; only the entry's own
  // column ends the group.
  while (!KeyAtColumn(st.CurrentLine, entryEndMarker, entryColumn)) {
    if (indent.empty()) {
      while (!LineContains(kKeyMarker, st.CurrentLine)) st.CurrentLine = NextLine(st);
      c = Pos(kKeyMarker, st.CurrentLine);
      indent = Copy(st.CurrentLine, 1, c - 1);
    }

    const std::string& line = st.CurrentLine;
    if (KeyAtColumn(line, kRouteKey, c)) {
      working = ReadRouteAirfields(st, ab, kRouteEnd, std::move(working));
    } else if (KeyAtColumn(line, kNameKey, c)) {
      name = QuotedValueAt(line, c, kNameKey);
      if (LineContains("DictKey_", name)) name = LookupDictKey(st, name);
      if (st.LogEnabled) Log(st, ">>>> 'name' of the group: '" + name + "' (at line " + CurrentLineNumber(st) + ")");
    } else if (KeyAtColumn(line, kHiddenKey, c)) {
      hidden = PlainValueAt(line, c, kHiddenKey) == "true";
    } else if (KeyAtColumn(line, kLateActivationKey, c)) {
      lateActivation = PlainValueAt(line, c, kLateActivationKey) == "true";
    } else if (KeyAtColumn(line, kUnitsKey, c)) {
      result = ReadGroupUnits(st, ab, kUnitsEnd, Pos("[", line), working, category);
    } else if (KeyAtColumn(line, kFrequencyKey, c)) {
      // The mission editor writes Lua numbers: "." whatever the desktop's separator.
      frequency = static_cast<float>(StrToFloat(PlainValueAt(line, c, kFrequencyKey)));
    }
    st.CurrentLine = NextLine(st);
  }

  // The units reader returns a group holding only units, so the route results and the
  // group's own values are copied in last; the route may stand before or after the units.
  for (int i = 1; i <= working.RoutePointCount(); ++i) result.AddRoutePoint(working.GetRoutePoint(i));
  result.SetLinkUnit(working.GetLinkUnit());
  result.SetLandingLinkUnit(working.GetLandingLinkUnit());
  result.SetBeaconName(working.GetBeaconName());
  result.SetBeaconCallsign(working.GetBeaconCallsign());
  result.SetBeaconChannel(working.GetBeaconChannel());
  result.SetBeaconMode(working.GetBeaconMode());
  result.SetName(name);
  result.SetHidden(hidden);
  result.SetLateActivation(lateActivation);
  result.SetFrequency(frequency);
  return result;
}
