#pragma once
// What the four unit readers share: the end test of a unit block, the indent step, the
// two value cuts, the unit-ID conversion with its failure line, the dictionary lookup of
// names, the coordinate text of the log lines and the end-of-block line.
// A unit block runs from its entry line "[N] = " to the closing line "}, -- end of [N]"
// whose marker begins at the column of the entry line's "[": nested tables close with the
// same text further to the right, so only the column tells the unit's own closing line.
#include <string>
#include <string_view>

#include "model/analysis_state.h"
#include "model/records.h"

// True when CurrentLine holds endMarker and its first occurrence begins at endColumn.
bool AtUnitBlockEnd(const TAnalysisState& st, const std::string& endMarker, int endColumn);

// Steps on (the current line tested first) to a line that holds "[" and returns the text
// in front of that "[": empty when it stands in column 1.
std::string TakeIndent(TAnalysisState& st);

// The value after a key of keyLength characters found at pos (1-based) in line.
// A bare number drops the line's last character (the trailing comma); a quoted text drops
// the last two (the closing quote and the comma). Neither looks at what it drops.
std::string CutBareValue(std::string_view line, int pos, int keyLength);
std::string CutQuotedValue(std::string_view line, int pos, int keyLength);

// Converts valueText to the unit ID. On success logs label + valueText + "' (" + id + ")"
// and stores the ID; when anything in that step fails, logs failLabel + valueText + "' :("
// and the unit keeps the ID it had.
void ReadUnitIdValue(TAnalysisState& st, TMissionUnit& unit, const std::string& valueText,
                     const std::string& label, const std::string& failLabel);

// valueText, or its dictionary text when it holds "DictKey_" anywhere.
std::string ResolveDictName(TAnalysisState& st, const std::string& valueText);

// A map coordinate as the log shows it: the nearest whole metre, the user's separator.
std::string CoordinateText(double value);

// opening + entryNumber + "]' detected at line " + the 1-based number of CurrentLine.
void LogEndOfUnitBlock(TAnalysisState& st, const std::string& opening, int entryNumber);

// Key texts shared by several readers (trailing blanks and opening quotes are part of them).
inline const std::string kUnitIdKey = "[\"unitId\"] = ";
inline const std::string kNameKey = "[\"name\"] = \"";
inline const std::string kTypeKey = "[\"type\"] = \"";
inline const std::string kSkillKey = "[\"skill\"] = \"";
inline const std::string kLiveryKey = "[\"livery_id\"] = \"";
inline const std::string kXKey = "[\"x\"] = ";
inline const std::string kYKey = "[\"y\"] = ";
