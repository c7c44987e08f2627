// The vehicle unit reader. Of all vehicles only TACAN beacons matter to the overview: for
// those it takes the unit ID, the name and the map position; every other vehicle comes
// back as a default unit of category vehicle.
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/unit_block_frame.h"
#include "scanner/unit_readers.h"

namespace {

const std::string kTacanTypeLine = "[\"type\"] = \"TACAN_beacon\",";

struct TVehicleScan {
  TMissionUnit unit;
  bool tacanFound = false;
  double posX = 0.0;
  double posY = 0.0;
};

// One key per line. Before the type line the value keys belong to some other vehicle
// and are passed over.
void ReadVehicleKeyLine(TAnalysisState& st, TVehicleScan& scan) {
  const std::string& line = st.CurrentLine;
  if (LineContains(kTacanTypeLine, line)) {
    scan.tacanFound = true;
    if (st.LogEnabled) Log(st, ">>>> Found 'TACAN' at line " + IntToStr(st.CurrentLineIndex + 1));
    scan.unit.SetIsTacan(true);
    scan.unit.SetType("TACAN_beacon");
    return;
  }
  if (!scan.tacanFound) return;

  if (LineContains(kUnitIdKey, line)) {
    const std::string value = CutBareValue(line, Pos(kUnitIdKey, line), 13);
    ReadUnitIdValue(st, scan.unit, value, "the TACAN's ID             = '",
                    "the TACAN's ID             = '");
  } else if (LineContains(kNameKey, line)) {
    const std::string name = ResolveDictName(st, CutQuotedValue(line, Pos(kNameKey, line), 12));
    if (st.LogEnabled) Log(st, "the TACAN's name           = '" + name + "'");
    scan.unit.SetName(name);
  } else if (LineContains(kXKey, line)) {
    scan.posX = StrToFloat(CutBareValue(line, Pos(kXKey, line), 8));
    if (st.LogEnabled) Log(st, "the TACAN's 'pos-x' is     = '" + CoordinateText(scan.posX) + "'");
  } else if (LineContains(kYKey, line)) {
    scan.posY = StrToFloat(CutBareValue(line, Pos(kYKey, line), 8));
    if (st.LogEnabled) Log(st, "the TACAN's 'pos-y' is     = '" + CoordinateText(scan.posY) + "'");
  }
}

}  // namespace

TMissionUnit ReadVehicleUnit(TAnalysisState& st, TAirbaseCatalogue& /*ab*/, int entryNumber,
                             std::string endMarker, int endColumn, TMissionGroup& /*group*/) {
  TVehicleScan scan;
  scan.unit.SetIsTacan(false);
  scan.unit.SetCategory(catVehicle);

  std::string indent;
  while (!AtUnitBlockEnd(st, endMarker, endColumn)) {
    if (indent.empty()) indent = TakeIndent(st);
    ReadVehicleKeyLine(st, scan);
    st.CurrentLine = NextLine(st);
  }
  LogEndOfUnitBlock(st, "'end-of-unit [", entryNumber);

  // A beacon at the map origin is taken as one without a position.
  if (scan.tacanFound && !(scan.posX == 0.0 && scan.posY == 0.0)) {
    scan.unit.SetObjectPosition(TMapPosition{scan.posX, scan.posY});
    if (st.LogEnabled) Log(st, "the TACAN's 'position' is (x, y) = " + CoordinateText(scan.posX) + ", " +
                                   CoordinateText(scan.posY));
  }
  return scan.unit;
}
