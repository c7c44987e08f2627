#pragma once
// The passes of the per-mission driver, in the order AnalyseMission runs them:
// required modules, mission settings (theatre, sortie, start time, date, descriptions), the
// coalition walk with its country tables, sortie text and start time, the mission header
// with the descriptions window's labels, and the closing summary with the CSV header.
// Each pass starts where the one before left the shared cursor.
#include <memory>
#include <optional>
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/host.h"
#include "model/records.h"
#include "platform/string_list.h"

// The four facts one analysis prints; "--" until a pass finds them.
struct TMissionTexts {
  std::string theatre = "--";
  std::string sortie = "--";
  std::string missionDate = "--";
  std::string startTime = "--";
};

// What one analysis builds and releases: the three sides and the required modules.
struct TMissionRecords {
  TCoalition blueCoalition{"The Good Fellas"};
  TCoalition redCoalition{"The Bad Boys"};
  TCoalition neutralCoalition{"The Uncommitted"};
  TStringList requiredModules;
};

// The required-modules block, read from the current line on. Stepping past the end (no
// block, or a block without its end line) is caught: the scan then restarts at index 0
// with CurrentLine left as it was. Ends with one empty log line on both paths.
void ReadRequiredModules(TAnalysisState& st, TStringList& requiredModules);

// From the current line up to the first line holding `["coalition"] =`: theatre (and its
// airbase files), sortie text, start time, date block and the four description texts.
void ReadMissionSettings(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionTexts& texts);
// The theatre's two airbase files, loaded when they exist; missing ones are logged.
void LoadTheatreAirbases(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& theatre);
// True when text can stand as one file name inside abData/: not empty, not "." or "..",
// no "/" or "\", no control character.
bool IsPlainFileName(const std::string& text);

// The date block from its `["date"] = ` line to its end line; returns the date text.
std::string ReadMissionDate(TAnalysisState& st);
// "dd-Mon-yyyy"; a missing or out-of-range month prints "???", a missing year "0".
std::string MissionDateText(const TAnalysisState& st, int day, std::optional<int> month,
                            std::optional<int> year);
// The dictionary text under the current line's description key, appended to memo.
void ReadDescription(TAnalysisState& st, const std::string& key, TDescrMemo memo);

// The coalition table: each side's name into its record, each side's countries read.
// LogEnabled follows TraceEnabled for the walk and is on again afterwards.
void ReadCoalitions(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionRecords& records);
// One country table of the side being walked (chosen by CurrentCoalitionBit).
void ReadCountryTable(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionRecords& records);

// From the coalition table's end line to the last line: the last sortie line sets the
// sortie text from the dictionary, the last start_time line the start time. Where neither
// stands there, what the settings pass read above the coalition table stays.
void ReadSortieAndStartTime(TAnalysisState& st, TMissionTexts& texts);
// The current line's `["sortie"] = ` value looked up in the dictionary ("--" when the
// dictionary has no line for it).
std::string ReadSortieText(TAnalysisState& st);
// The current line's `["start_time"] = ` value as "hh:mm:ss".
std::string ReadStartTimeText(const TAnalysisState& st);
// Seconds as "hh:mm:ss" (hours not wrapped, each part at least two characters).
std::string StartTimeText(double seconds);

// The four mission lines, the descriptions window's labels, the link units, and the
// airbase and link-unit tables when asked for.
void ShowMissionHeader(TAnalysisState& st, const TAirbaseCatalogue& ab, const TMissionTexts& texts,
                       const TMissionRecords& records);

// Read to the end, summary, CSV header lines, required modules, group details; releases
// the records and writes the closing lines.
void FinishAnalysis(TAnalysisState& st, const TAirbaseCatalogue& ab, const TMissionTexts& texts,
                    std::unique_ptr<TMissionRecords>& records);
// "", "Done!", "", "//" + 36 "-".
void WriteClosingLines(TAnalysisState& st);
