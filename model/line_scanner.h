#pragma once
// Line primitives over the mission text, the log and CSV sinks, and small formatters.
#include <string>
#include <string_view>

#include "model/analysis_state.h"

// Appends a log line (and selects it) while st.LogEnabled is on. Callers that build the
// line from parts test st.LogEnabled first: the walk's lines are off in the default mode
// and must cost nothing then.
void Log(TAnalysisState& st, std::string_view line);
// Appends a log line whatever st.LogEnabled holds.
void LogAlways(TAnalysisState& st, const std::string& line);
// Appends a line to st.CsvLines; never gated.
void AddCsvLine(TAnalysisState& st, const std::string& line);

// True when key occurs anywhere in line (case-sensitive); an empty key is never found.
// Asked of nearly every line, several times: inline, without the call into Pos.
inline bool LineContains(std::string_view key, std::string_view line) {
  return !key.empty() && line.find(key) != std::string_view::npos;
}
// Advances CurrentLineIndex first, then returns the line there. Past the end the
// string list's EStringListError escapes: the index keeps the incremented value and the
// caller's CurrentLine keeps its line. Callers assign the result to st.CurrentLine, whose
// buffer is reused from line to line: the view stays valid until MissionLines changes.
std::string_view NextLine(TAnalysisState& st);
// Reads on from CurrentLine (tested first) to the next coalition side line and returns
// the side name; stores the column of its first `["` in CoalitionColumn when
// knownColumn is 0; logs ">>>> coa: <side> / pos = <CoalitionColumn>".
std::string FindNextCoalition(TAnalysisState& st, int knownColumn);
// 1 blue, 2 red, 4 neutrals (added to CoalitionMask), 8 otherwise (CoalitionMask := 0).
int CoalitionBit(TAnalysisState& st, const std::string& side);
// The quoted value after key in CurrentLine (key ends with the blank after "="); "" when absent.
std::string GetLineStringValue(const TAnalysisState& st, const std::string& key);
// The number after key in CurrentLine, read with "."; 0 when the key is absent;
// EConvertError when the cut text is no number.
double GetLineFloatValue(const TAnalysisState& st, const std::string& key);
// A copy without leading characters of code 32 or less.
std::string TrimLeftCopy(const std::string& text);
// "%<width>d" or "%0<width>d" into a 20-character buffer.
std::string FormatInt(int value, int width, bool zeroPad);
// 0 "plane", 1 "helicopter", 2 "ship", 3 "vehicle", 4 "static", otherwise "".
std::string CategoryName(int category);
