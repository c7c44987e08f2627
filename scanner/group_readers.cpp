#include "scanner/group_readers.h"

#include <utility>

#include "model/dictionary.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/block_keys.h"
#include "scanner/group_units.h"
#include "scanner/ship_route_beacons.h"

namespace {

const std::string kKeyMarker = "[\"";
const std::string kRouteKey = "[\"route\"] = ";
const std::string kNameKey = "[\"name\"] = \"";
const std::string kHiddenKey = "[\"hidden\"] = ";
const std::string kLateActivationKey = "[\"lateActivation\"] = ";
const std::string kUnitsKey = "[\"units\"] = ";
const std::string kTasksKey = "[\"tasks\"] = ";
const std::string kRouteEnd = "}, -- end of [\"route\"]";
const std::string kUnitsEnd = "}, -- end of [\"units\"]";
const std::string kActivateBeacon = "ActivateBeacon";
const std::string kActionEnd = "}, -- end of [\"action\"]";
const std::string kCallsignKey = "[\"callsign\"] = \"";
const std::string kChannelKey = "[\"channel\"] = ";
const std::string kModeChannelKey = "[\"modeChannel\"] = \"";

// What the three readers share: the walk from the entry line to its closing line, the
// group key column and the group's own name and flags.
class TGroupEntryWalk {
public:
  TGroupEntryWalk(TAnalysisState& st, const std::string& entryEndMarker, int entryColumn)
      : st(st), entryEndMarker(entryEndMarker), entryColumn(entryColumn) {}

  // True while the cursor has not reached the entry's closing line; takes the group key
  // column from the entry's first key line.
  bool InEntry() {
    if (KeyAtColumn(st.CurrentLine, entryEndMarker, entryColumn)) return false;
    if (keyColumn == 0) {
      while (!LineContains(kKeyMarker, st.CurrentLine)) st.CurrentLine = NextLine(st);
      keyColumn = Pos(kKeyMarker, st.CurrentLine);
    }
    return true;
  }
  void Step() { st.CurrentLine = NextLine(st); }

  bool AtKey(const std::string& key) const { return KeyAtColumn(st.CurrentLine, key, keyColumn); }

  // Handles the name and flag keys; false when the line holds none of them.
  bool ReadNameOrFlag(const std::string& noun) {
    if (AtKey(kNameKey)) {
      name = QuotedValueAt(st.CurrentLine, keyColumn, kNameKey);
      if (LineContains("DictKey_", name)) name = LookupDictKey(st, name);
      if (st.LogEnabled) Log(st, ">>>> 'name' of the " + noun + " group: '" + name + "' (at line " +
                                     CurrentLineNumber(st) + ")");
    } else if (AtKey(kHiddenKey)) {
      hidden = PlainValueAt(st.CurrentLine, keyColumn, kHiddenKey) == "true";
    } else if (AtKey(kLateActivationKey)) {
      lateActivation = PlainValueAt(st.CurrentLine, keyColumn, kLateActivationKey) == "true";
    } else {
      return false;
    }
    return true;
  }

  void CompleteNameAndFlags(TMissionGroup& group) const {
    group.SetName(name);
    group.SetHidden(hidden);
    group.SetLateActivation(lateActivation);
  }

  TAnalysisState& st;
  const std::string& entryEndMarker;
  const int entryColumn;
  int keyColumn = 0;
  std::string name = "undefined";
  bool hidden = false;
  bool lateActivation = false;
};

// The units table of a static or vehicle group, bracketed by its two log lines.
TMissionGroup ReadLoggedUnits(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionGroup& working,
                              int category) {
  if (st.LogEnabled) Log(st, "'units' detected at line " + CurrentLineNumber(st));
  TMissionGroup units = ReadGroupUnits(st, ab, kUnitsEnd, Pos("[", st.CurrentLine), working, category);
  if (st.LogEnabled) Log(st, "'end-of-units' detected at line " + CurrentLineNumber(st));
  return units;
}

void CopyBeacon(const TMissionGroup& from, TMissionGroup& to) {
  to.SetBeaconName(from.GetBeaconName());
  to.SetBeaconCallsign(from.GetBeaconCallsign());
  to.SetBeaconChannel(from.GetBeaconChannel());
  to.SetBeaconMode(from.GetBeaconMode());
}

// One ActivateBeacon action of a vehicle route, from the line that names it to the
// action's closing line; each key found overwrites its field.
void ReadVehicleBeaconAction(TAnalysisState& st, TMissionGroup& beacon) {
  while (!LineContains(kActionEnd, st.CurrentLine)) {
    const std::string& line = st.CurrentLine;
    if (LineContains(kNameKey, line)) {
      beacon.SetBeaconName(QuotedValueOf(line, kNameKey));
      if (st.LogEnabled) Log(st, "_BeaconName    = " + beacon.GetBeaconName());
    } else if (LineContains(kCallsignKey, line)) {
      beacon.SetBeaconCallsign(QuotedValueOf(line, kCallsignKey));
      if (st.LogEnabled) Log(st, "_BeaconSign    = " + beacon.GetBeaconCallsign());
    } else if (LineContains(kChannelKey, line)) {
      // A broken channel must not cost the whole mission: the beacon keeps its channel.
      try {
        const int channel = StrToInt(PlainValueOf(line, kChannelKey));
        if (channel > 0) {
          beacon.SetBeaconChannel(channel);
          if (st.LogEnabled) Log(st, "_BeaconChannel = " + IntToStr(channel));
        }
      } catch (...) {
        Log(st, "Never mind ...");
      }
    } else if (LineContains(kModeChannelKey, line)) {
      beacon.SetBeaconMode(QuotedValueOf(line, kModeChannelKey));
      if (st.LogEnabled) Log(st, "_BeaconMode = " + beacon.GetBeaconMode());
    }
    st.CurrentLine = NextLine(st);
  }
}

}  // namespace

TMissionGroup ReadShipGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                            const std::string& entryEndMarker, int entryColumn, int /*category*/) {
  TGroupEntryWalk walk(st, entryEndMarker, entryColumn);
  TMissionGroup result;
  TMissionGroup working;  // carries the route's beacon and ICLS settings

  while (walk.InEntry()) {
    if (walk.AtKey(kRouteKey)) {
      // Only the tasks hold beacon actions; a route without tasks is skipped whole.
      while (!LineContains(kRouteEnd, st.CurrentLine)) {
        st.CurrentLine = NextLine(st);
        if (LineContains(kTasksKey, st.CurrentLine)) {
          working = ReadShipRouteBeacons(st, kRouteEnd, std::move(working));
        }
      }
    } else if (!walk.ReadNameOrFlag("ship") && walk.AtKey(kUnitsKey)) {
      const int column = Pos(kUnitsKey, st.CurrentLine);
      while (!LineContains(kUnitsEnd, st.CurrentLine)) {
        result = ReadGroupUnits(st, ab, kUnitsEnd, column, working, catShip);
      }
    }
    walk.Step();
  }

  CopyBeacon(working, result);
  result.SetIclsName(working.GetIclsName());
  result.SetIclsChannel(working.GetIclsChannel());
  walk.CompleteNameAndFlags(result);
  return result;
}

TMissionGroup ReadStaticGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                              const std::string& entryEndMarker, int entryColumn, int category) {
  TGroupEntryWalk walk(st, entryEndMarker, entryColumn);
  TMissionGroup result;
  TMissionGroup working;  // where the static unit reader leaves a FARP's frequency

  while (walk.InEntry()) {
    if (!walk.ReadNameOrFlag("static") && walk.AtKey(kUnitsKey)) {
      result = ReadLoggedUnits(st, ab, working, category);
    }
    walk.Step();
  }

  walk.CompleteNameAndFlags(result);
  return result;
}

TMissionGroup ReadVehicleGroup(TAnalysisState& st, TAirbaseCatalogue& ab,
                               const std::string& entryEndMarker, int entryColumn, int category) {
  TGroupEntryWalk walk(st, entryEndMarker, entryColumn);
  TMissionGroup result;
  TMissionGroup working;
  TMissionGroup beacon;  // collects the ActivateBeacon values

  while (walk.InEntry()) {
    // Tested before the group keys: a beacon action wins even at the group key column.
    if (LineContains(kActivateBeacon, st.CurrentLine)) {
      ReadVehicleBeaconAction(st, beacon);
    } else if (!walk.ReadNameOrFlag("vehicle") && walk.AtKey(kUnitsKey)) {
      result = ReadLoggedUnits(st, ab, working, category);
    }
    walk.Step();
  }

  CopyBeacon(beacon, result);
  walk.CompleteNameAndFlags(result);
  return result;
}
