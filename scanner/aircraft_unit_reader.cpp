// The aircraft unit reader: one entry of a plane or helicopter group's units table.
// Aircraft blocks nest deep tables (payload, radio, callsign) whose keys repeat the unit's
// own ("name", "type", "x"), so a key counts only where it begins at the unit's own key
// column, the column of the first key line's "[".
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/block_keys.h"
#include "scanner/night_vision.h"
#include "scanner/unit_block_frame.h"
#include "scanner/unit_readers.h"

namespace {

const std::string kCallsignKey = "[\"callsign\"] =";
const std::string kParkingKey = "[\"parking_id\"] = \"";

struct TAircraftScan {
  TMissionUnit unit;
  int keyColumn = 1;
  double x = 0.0;
  double y = 0.0;
};

enum class TCut { Bare, Quoted, None };

struct TAircraftKey {
  std::string key;
  TCut cut;
  // The start position only counts for groups that start on the ground or in the air.
  bool positional;
  void (*take)(TAnalysisState& st, TAircraftScan& scan, const std::string& value);
};

// The callsign is either a number ("["callsign"] = 101,") or a table whose "name" entry
// holds the text; the table is read ahead without moving the cursor, so the block loop
// still walks its lines (where its keys stand right of the key column and count for nothing).
void ReadCallsign(TAnalysisState& st, TAircraftScan& scan) {
  const int here = st.CurrentLineIndex;
  if (LineContains("{", st.MissionLines.Get(here + 1))) {
    for (int i = here + 1; i <= here + 9; ++i) {
      const std::string_view line = st.MissionLines.Get(i);
      if (!LineContains(kNameKey, line)) continue;
      const std::string callsign = ResolveDictName(st, CutQuotedValue(line, Pos(kNameKey, line), 12));
      if (st.LogEnabled) Log(st, "the unit's callsign is     = '" + callsign + "'");
      scan.unit.SetCallsign(callsign);
      return;
    }
    return;
  }
  const std::string callsign =
      "'" + CutBareValue(st.CurrentLine, scan.keyColumn, static_cast<int>(kCallsignKey.size())) + "'";
  if (st.LogEnabled) Log(st, "the unit's callsign is     = '" + callsign + "'");
  scan.unit.SetCallsign(callsign);
}

// Tested in this order; the first key standing at the key column is the line's only key.
const TAircraftKey kAircraftKeys[] = {
    {kUnitIdKey, TCut::Bare, false,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       ReadUnitIdValue(st, scan.unit, value, "the unit's ID              = '",
                       "the unit's ID              = '");
     }},
    {kNameKey, TCut::Quoted, false,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       const std::string name = ResolveDictName(st, value);
       if (st.LogEnabled) Log(st, "the unit's name            = '" + name + "'");
       scan.unit.SetName(name);
     }},
    {kCallsignKey, TCut::None, false,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string&) { ReadCallsign(st, scan); }},
    {kParkingKey, TCut::Quoted, false,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       if (st.LogEnabled) Log(st, "the unit's parking slot is = '" + value + "'");
       scan.unit.SetParkingId(value);
     }},
    {kSkillKey, TCut::Quoted, false,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       if (st.LogEnabled) Log(st, "the unit's skill is        = '" + value + "'");
       scan.unit.SetSkill(value);
     }},
    {kLiveryKey, TCut::Quoted, false,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       if (st.LogEnabled) Log(st, "the unit's skin is         = '" + value + "'");
       scan.unit.SetLivery(value);
     }},
    {kTypeKey, TCut::Quoted, false,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       if (st.LogEnabled) Log(st, "the unit's type is         = '" + value + "'");
       scan.unit.SetType(value);
       // The goggles show in the payload options above the type line: search while the
       // cursor is still on it.
       scan.unit.SetHasNvg(UnitHasNvg(st, value));
     }},
    {kXKey, TCut::Bare, true,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       scan.x = StrToFloat(value);
       if (st.LogEnabled) Log(st, "the unit's 'pos-x' is      = '" + CoordinateText(scan.x) + "'");
     }},
    {kYKey, TCut::Bare, true,
     [](TAnalysisState& st, TAircraftScan& scan, const std::string& value) {
       scan.y = StrToFloat(value);
       if (st.LogEnabled) Log(st, "the unit's 'pos-y' is      = '" + CoordinateText(scan.y) + "'");
     }},
};

// Ground, hot ground and airborne starts: the unit's own x and y are where it starts.
// On a runway or a parking place the airfield says more than the coordinates.
bool StartPositionCounts(const TMissionGroup& group) {
  const int startType = group.GetRoutePoint(1).GetStartType();
  return startType == stGround || startType == stGroundHot || startType == stAirborne;
}

void ReadAircraftKeyLine(TAnalysisState& st, bool positionCounts, TAircraftScan& scan) {
  const std::string& line = st.CurrentLine;
  for (const TAircraftKey& k : kAircraftKeys) {
    if (k.positional && !positionCounts) continue;
    if (!KeyAtColumn(line, k.key, scan.keyColumn)) continue;
    const int keyLength = static_cast<int>(k.key.size());
    std::string value;
    if (k.cut == TCut::Bare) value = CutBareValue(line, scan.keyColumn, keyLength);
    if (k.cut == TCut::Quoted) value = CutQuotedValue(line, scan.keyColumn, keyLength);
    k.take(st, scan, value);
    return;
  }
}

}  // namespace

TMissionUnit ReadAircraftUnit(TAnalysisState& st, TAirbaseCatalogue& /*ab*/, int entryNumber,
                              std::string endMarker, int endColumn, TMissionGroup& group) {
  TAircraftScan scan;
  std::string indent;
  // The unit's lines leave the group's route alone: its start is looked at once.
  const bool positionCounts = StartPositionCounts(group);
  while (!AtUnitBlockEnd(st, endMarker, endColumn)) {
    if (indent.empty()) {
      // From the entry line past the opening brace to the first key line.
      st.CurrentLine = NextLine(st);
      st.CurrentLine = NextLine(st);
      indent = TakeIndent(st);
      scan.keyColumn = static_cast<int>(indent.size()) + 1;
    }
    ReadAircraftKeyLine(st, positionCounts, scan);
    st.CurrentLine = NextLine(st);
  }
  scan.unit.SetPosition(TMapPosition{scan.x, scan.y});
  LogEndOfUnitBlock(st, "'end-of-unit [", entryNumber);
  return scan.unit;
}
