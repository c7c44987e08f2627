#include "scanner/ship_route_beacons.h"

#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "scanner/block_keys.h"

namespace {

const std::string kActivateBeacon = "ActivateBeacon";
const std::string kActivateIcls = "ActivateICLS";
const std::string kActionEnd = "}, -- end of [\"action\"]";
const std::string kNameKey = "[\"name\"] = \"";
const std::string kCallsignKey = "[\"callsign\"] = \"";
const std::string kChannelKey = "[\"channel\"] = ";
const std::string kModeChannelKey = "[\"modeChannel\"] = \"";

// The parameter lines of one action, from the line after its id line to its closing line.
void ReadBeaconAction(TAnalysisState& st, TMissionGroup& group) {
  while (!LineContains(kActionEnd, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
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
    }
  }
}

void ReadIclsAction(TAnalysisState& st, TMissionGroup& group) {
  while (!LineContains(kActionEnd, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
    const std::string& line = st.CurrentLine;
    if (LineContains(kNameKey, line)) {
      group.SetIclsName(QuotedValueOf(line, kNameKey));
    } else if (LineContains(kChannelKey, line)) {
      group.SetIclsChannel(StrToInt(PlainValueOf(line, kChannelKey)));
    }
  }
}

}  // namespace

TMissionGroup ReadShipRouteBeacons(TAnalysisState& st, const std::string& endMarker,
                                   TMissionGroup group) {
  // The end marker is looked for between actions only.
  while (!LineContains(endMarker, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
    if (LineContains(kActivateBeacon, st.CurrentLine)) {
      ReadBeaconAction(st, group);
    } else if (LineContains(kActivateIcls, st.CurrentLine)) {
      ReadIclsAction(st, group);
    }
  }
  return group;
}
