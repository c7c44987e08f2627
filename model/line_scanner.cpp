#include "model/line_scanner.h"

#include "platform/numbers.h"
#include "platform/text.h"

// ---------------------------------------------------------------------------
// Sinks

void Log(TAnalysisState& st, std::string_view line) {
  if (!st.LogEnabled) return;
  st.Host->AppendLogLine(std::string(line));
}

void LogAlways(TAnalysisState& st, const std::string& line) { st.Host->AppendLogLine(line); }

void AddCsvLine(TAnalysisState& st, const std::string& line) { st.CsvLines.Add(line); }

// ---------------------------------------------------------------------------
// Walking the mission text

std::string_view NextLine(TAnalysisState& st) {
  // The index moves before the read: past the end the list's index error leaves it at
  // the line count, and the scan relies on that error to stop.
  ++st.CurrentLineIndex;
  return st.MissionLines.Get(st.CurrentLineIndex);
}

namespace {

bool IsSideLine(const std::string& line) {
  return LineContains("[\"blue\"] =", line) || LineContains("[\"red\"] =", line) ||
         LineContains("[\"neutrals\"] =", line);
}

}  // namespace

std::string FindNextCoalition(TAnalysisState& st, int knownColumn) {
  while (!IsSideLine(st.CurrentLine)) st.CurrentLine = NextLine(st);

  const int p = Pos(st.KeyMarker, st.CurrentLine);
  if (knownColumn == 0) st.CoalitionColumn = p;

  // The name sits between the first `["` and the line's last five characters, `"] = `.
  const int length = static_cast<int>(st.CurrentLine.size());
  const std::string side =
      Copy(st.CurrentLine, p + st.KeyMarkerLength, length - p - st.KeyMarkerLength - 4);
  if (st.LogEnabled) Log(st, ">>>> coa: " + side + " / pos = " + IntToStr(st.CoalitionColumn));
  return side;
}

int CoalitionBit(TAnalysisState& st, const std::string& side) {
  int bit = 8;
  if (side == "blue") {
    bit = 1;
  } else if (side == "red") {
    bit = 2;
  } else if (side == "neutrals") {
    bit = 4;
  }
  // A sum, not a set of bits: a side met twice counts twice. An unknown side starts the
  // count afresh.
  if (bit == 8) {
    st.CoalitionMask = 0;
  } else {
    st.CoalitionMask += bit;
  }
  return bit;
}

// ---------------------------------------------------------------------------
// Cutting values out of the current line

std::string GetLineStringValue(const TAnalysisState& st, const std::string& key) {
  const int p = Pos(key, st.CurrentLine);
  if (p == 0) return "";
  // Skip the opening quote after the key; drop the closing quote and comma.
  const int k = static_cast<int>(key.size());
  const int length = static_cast<int>(st.CurrentLine.size());
  return Copy(st.CurrentLine, p + k + 1, length - p - k - 2);
}

double GetLineFloatValue(const TAnalysisState& st, const std::string& key) {
  const std::string t = TrimLeftCopy(st.CurrentLine);
  const int p = Pos(key, t);
  if (p == 0) return 0.0;
  // Everything after the key but the closing comma. The mission editor writes Lua
  // numbers, so the point is the decimal separator whatever the desktop uses.
  const int k = static_cast<int>(key.size());
  const int length = static_cast<int>(t.size());
  return StrToFloat(Copy(t, p + k, length - p - k));
}

// ---------------------------------------------------------------------------
// Small formatters

std::string TrimLeftCopy(const std::string& text) { return TrimLeft(text); }

std::string FormatInt(int value, int width, bool zeroPad) {
  return FormatIntPrintf(value, width, zeroPad);
}

std::string CategoryName(int category) {
  switch (category) {
    case catPlane: return "plane";
    case catHelicopter: return "helicopter";
    case catShip: return "ship";
    case catVehicle: return "vehicle";
    case catStatic: return "static";
    default: return "";
  }
}
