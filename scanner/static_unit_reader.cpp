// The static unit reader. Of all static objects only FARPs and helipads matter to the
// overview: for those it takes the unit ID, the name, the heliport frequency (which goes to
// the group) and the position (which also becomes a custom location of the airbase
// catalogue, so that routes ending there can be named).
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/unit_block_frame.h"
#include "scanner/unit_readers.h"

namespace {

// The type lines are matched whole, closing quote and comma included, so that "FARP"
// does not also match "FARP_SINGLE_01" or "Invisible FARP".
struct TFarpType {
  std::string line;
  std::string typeName;
};

const TFarpType kFarpTypes[] = {
    {"[\"type\"] = \"FARP\",", "FARP"},
    {"[\"type\"] = \"SINGLE_HELIPAD\",", "Single FARP"},
    {"[\"type\"] = \"Invisible FARP\",", "Invisible FARP"},
    {"[\"type\"] = \"FARP_SINGLE_01\",", "Single PAD"},
};

// Editors write the frequency as a bare number or as a quoted text: both are taken.
const std::string kHeliportFrequencyKey = "[\"heliport_frequency\"] = ";

struct TStaticScan {
  TMissionUnit unit;
  bool farpFound = false;
  double x = 0.0;
  double y = 0.0;
  float heliportFrequency = 0.0f;
};

bool ReadFarpTypeLine(TAnalysisState& st, TStaticScan& scan) {
  for (const TFarpType& t : kFarpTypes) {
    if (!LineContains(t.line, st.CurrentLine)) continue;
    scan.farpFound = true;
    if (st.LogEnabled) Log(st, ">>>> Found '" + t.typeName + "' at line " + IntToStr(st.CurrentLineIndex + 1));
    scan.unit.SetIsFarp(true);
    scan.unit.SetType(t.typeName);
    return true;
  }
  return false;
}

// One key per line. Before a type line the value keys belong to some other object and are
// passed over.
void ReadStaticKeyLine(TAnalysisState& st, TMissionGroup& group, TStaticScan& scan) {
  if (ReadFarpTypeLine(st, scan)) return;
  if (!scan.farpFound) return;

  const std::string& line = st.CurrentLine;
  if (LineContains(kUnitIdKey, line)) {
    const std::string value = CutBareValue(line, Pos(kUnitIdKey, line), 13);
    ReadUnitIdValue(st, scan.unit, value, "the farp's ID              = '",
                    "the farps's ID             = '");
  } else if (LineContains(kNameKey, line)) {
    const std::string name = ResolveDictName(st, CutQuotedValue(line, Pos(kNameKey, line), 12));
    if (st.LogEnabled) Log(st, "the farps's name           = '" + name + "'");
    scan.unit.SetName(name);
  } else if (LineContains(kHeliportFrequencyKey, line)) {
    const int pos = Pos(kHeliportFrequencyKey, line);
    const int keyLength = static_cast<int>(kHeliportFrequencyKey.size());
    const bool quoted = Copy(line, pos + keyLength, 1) == "\"";
    const std::string text = quoted ? CutQuotedValue(line, pos, keyLength + 1)
                                    : CutBareValue(line, pos, keyLength);
    // The editor writes `""` for a heliport whose frequency was left empty: that is no
    // frequency (0, as if the key were missing), not a number that fails to convert.
    const bool emptyText = quoted && text.empty() && Copy(line, pos + keyLength + 1, 1) == "\"";
    scan.heliportFrequency = emptyText ? 0.0f : static_cast<float>(StrToFloat(text));
    if (st.LogEnabled) Log(st, "the farp's frequency is    = '" + FloatToStrF(scan.heliportFrequency, 7, 2) + "'");
    // A value of 1 or less is no radio frequency the group could be called on.
    if (scan.heliportFrequency > 1.0f) group.SetFrequency(scan.heliportFrequency);
  } else if (LineContains(kXKey, line)) {
    scan.x = StrToFloat(CutBareValue(line, Pos(kXKey, line), 8));
    if (st.LogEnabled) Log(st, "the farp's 'pos-x' is      = '" + CoordinateText(scan.x) + "'");
  } else if (LineContains(kYKey, line)) {
    scan.y = StrToFloat(CutBareValue(line, Pos(kYKey, line), 8));
    if (st.LogEnabled) Log(st, "the farp's 'pos-y' is      = '" + CoordinateText(scan.y) + "'");
  }
}

}  // namespace

TMissionUnit ReadStaticUnit(TAnalysisState& st, TAirbaseCatalogue& ab, int entryNumber,
                            std::string endMarker, int endColumn, TMissionGroup& group) {
  TStaticScan scan;
  scan.unit.SetCategory(catStatic);

  std::string indent;
  while (!AtUnitBlockEnd(st, endMarker, endColumn)) {
    if (indent.empty()) indent = TakeIndent(st);
    ReadStaticKeyLine(st, group, scan);
    st.CurrentLine = NextLine(st);
  }
  LogEndOfUnitBlock(st, "'end-of-unit [", entryNumber);

  // A FARP at the map origin is taken as one without a position: it is neither placed nor
  // offered as a landing site.
  if (scan.farpFound && !(scan.x == 0.0 && scan.y == 0.0)) {
    scan.unit.SetObjectPosition(TMapPosition{scan.x, scan.y});
    if (st.LogEnabled) Log(st, "the farp's 'position' is (x, y) = " + CoordinateText(scan.x) + ", " +
                                   CoordinateText(scan.y));
    ab.AddCustomLocation(scan.unit.GetName(), scan.unit.GetObjectPosition());
  }
  return scan.unit;
}
