#include "scanner/unit_block_frame.h"

#include "model/dictionary.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/block_keys.h"

bool AtUnitBlockEnd(const TAnalysisState& st, const std::string& endMarker, int endColumn) {
  return KeyAtColumn(st.CurrentLine, endMarker, endColumn);
}

std::string TakeIndent(TAnalysisState& st) {
  while (!LineContains("[", st.CurrentLine)) st.CurrentLine = NextLine(st);
  return Copy(st.CurrentLine, 1, Pos("[", st.CurrentLine) - 1);
}

std::string CutBareValue(std::string_view line, int pos, int keyLength) {
  const int L = static_cast<int>(line.size());
  return Copy(line, pos + keyLength, L - pos - keyLength);
}

std::string CutQuotedValue(std::string_view line, int pos, int keyLength) {
  const int L = static_cast<int>(line.size());
  return Copy(line, pos + keyLength, L - pos - keyLength - 1);
}

void ReadUnitIdValue(TAnalysisState& st, TMissionUnit& unit, const std::string& valueText,
                     const std::string& label, const std::string& failLabel) {
  // A unit ID the mission editor did not write as a number is no reason to give up the
  // unit: say so and read on.
  try {
    const int id = StrToInt(valueText);
    if (st.LogEnabled) Log(st, label + valueText + "' (" + IntToStr(id) + ")");
    unit.SetUnitId(id);
  } catch (...) {
    if (st.LogEnabled) Log(st, failLabel + valueText + "' :(");
  }
}

std::string ResolveDictName(TAnalysisState& st, const std::string& valueText) {
  if (Pos("DictKey_", valueText) > 0) return LookupDictKey(st, valueText);
  return valueText;
}

std::string CoordinateText(double value) { return FloatToStrF(value, 7, 0); }

void LogEndOfUnitBlock(TAnalysisState& st, const std::string& opening, int entryNumber) {
  if (st.LogEnabled) Log(st, opening + IntToStr(entryNumber) + "]' detected at line " +
                                 IntToStr(st.CurrentLineIndex + 1));
}
