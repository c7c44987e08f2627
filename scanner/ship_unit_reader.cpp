// The ship unit reader: unit ID, name, type, skill, heading, frequency and livery of one
// entry of a ship group's units table.
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/unit_block_frame.h"
#include "scanner/unit_readers.h"

namespace {

enum class TCut { Bare, Quoted };

struct TShipKey {
  std::string key;
  TCut cut;
  void (*take)(TAnalysisState& st, TMissionUnit& unit, const std::string& value);
};

// The mission editor writes the heading in radians; the overview shows degrees.
float RadiansToDegrees(double radians) {
  return static_cast<float>(static_cast<long double>(radians) * 180.0f /
                            static_cast<long double>(3.141592653589793));
}

// The mission editor writes radio frequencies in Hz; the overview shows MHz.
float HzToMHz(double hz) { return static_cast<float>(static_cast<long double>(hz) / 1000000.0f); }

// Tested in this order; the first key a line holds is the line's only key.
const TShipKey kShipKeys[] = {
    {kUnitIdKey, TCut::Bare,
     [](TAnalysisState& st, TMissionUnit& unit, const std::string& value) {
       ReadUnitIdValue(st, unit, value, "the ship's ID              = '",
                       "the ship's ID              = '");
     }},
    {kNameKey, TCut::Quoted,
     [](TAnalysisState& st, TMissionUnit& unit, const std::string& value) {
       const std::string name = ResolveDictName(st, value);
       if (st.LogEnabled) Log(st, "the ship's name            = '" + name + "'");
       unit.SetName(name);
     }},
    {kTypeKey, TCut::Quoted,
     [](TAnalysisState& st, TMissionUnit& unit, const std::string& value) {
       if (st.LogEnabled) Log(st, "the ship's type is         = '" + value + "'");
       unit.SetType(value);
     }},
    {kSkillKey, TCut::Quoted,
     [](TAnalysisState& st, TMissionUnit& unit, const std::string& value) {
       if (st.LogEnabled) Log(st, "the ship's skill is        = '" + value + "'");
       unit.SetSkill(value);
     }},
    {"[\"heading\"] = ", TCut::Bare,
     [](TAnalysisState& st, TMissionUnit& unit, const std::string& value) {
       // Logged as written, before the conversion that may fail.
       if (st.LogEnabled) Log(st, "the ship's heading is      = '" + value + "'");
       unit.SetHeading(RadiansToDegrees(StrToFloat(value)));
     }},
    {"[\"frequency\"] = ", TCut::Bare,
     [](TAnalysisState& st, TMissionUnit& unit, const std::string& value) {
       if (st.LogEnabled) Log(st, "the ship's frequency is    = '" + value + "'");
       unit.SetFrequency(HzToMHz(StrToFloat(value)));
     }},
    {kLiveryKey, TCut::Quoted,
     [](TAnalysisState& st, TMissionUnit& unit, const std::string& value) {
       if (st.LogEnabled) Log(st, "the ship's skin is         = '" + value + "'");
       unit.SetLivery(value);
     }},
};

void ReadShipKeyLine(TAnalysisState& st, TMissionUnit& unit) {
  const std::string& line = st.CurrentLine;
  for (const TShipKey& k : kShipKeys) {
    if (!LineContains(k.key, line)) continue;
    const int pos = Pos(k.key, line);
    const int keyLength = static_cast<int>(k.key.size());
    const std::string value = k.cut == TCut::Bare ? CutBareValue(line, pos, keyLength)
                                                  : CutQuotedValue(line, pos, keyLength);
    k.take(st, unit, value);
    return;
  }
}

}  // namespace

TMissionUnit ReadShipUnit(TAnalysisState& st, TAirbaseCatalogue& /*ab*/, int entryNumber,
                          std::string endMarker, int endColumn, TMissionGroup& /*group*/) {
  TMissionUnit unit;
  std::string indent;
  while (!AtUnitBlockEnd(st, endMarker, endColumn)) {
    if (indent.empty()) indent = TakeIndent(st);
    ReadShipKeyLine(st, unit);
    st.CurrentLine = NextLine(st);
  }
  LogEndOfUnitBlock(st, "'end-of-ship [", entryNumber);
  return unit;
}
