#pragma once
// The state one analysis shares: the line lists, the cursor over the mission text, the
// log switches, the coalition bookkeeping, the unit total, the link-unit map, the
// constant tables and the run's own globals. One object per process; tests make fresh ones.
#include <array>
#include <map>
#include <string>

#include "model/dictionary_index.h"
#include "model/host.h"
#include "model/records.h"
#include "platform/date_time.h"
#include "platform/string_list.h"

using LinkUnitEntry = std::pair<const int, TLinkUnit>;

struct TAnalysisState {
  explicit TAnalysisState(IAnalysisHost& host) : Host(&host) {}

  IAnalysisHost* Host;  // the main window (not owned)

  // Constructed in this order at start-up.
  std::array<std::string, 9> NvgAircraftTypes{"FA-18C_hornet", "F-16C_50",  "AV8BNA",
                                              "F-15ESE",       "M-2000C",   "Mi-24P",
                                              "AH-64D_BLK_II", "A-4E-C",    "F-4E-45MC"};
  TStringList MissionLines;
  TStringList DictionaryLines;
  TDictionaryIndex DictionaryIndex;  // over DictionaryLines, rebuilt when they change
  TStringList CsvLines;
  std::map<int, TLinkUnit> LinkUnits;  // ascending unit ID, first insert wins

  // Globals of the analysis run.
  std::string MissionPath;
  std::string ExtractedMission;
  std::string WorkingFolder;
  TDateTime ArchiveDateTime = 0.0;
  std::string SevenZipExe;
  std::string ArchiveName;
  std::string SevenZipArguments;
  int ArchiveHandle = 0;
  int ArchiveFileDate = 0;

  const std::string KeyMarker = "[\"";
  const int KeyMarkerLength = static_cast<int>(KeyMarker.size());
  std::string CurrentSide;
  std::string CurrentLine;
  // MonthNames[m] for m = 1 .. 12; entry 0 is unused.
  const std::array<std::string, 13> MonthNames{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  int CurrentLineIndex = 0;
  bool LogEnabled = true;
  bool TraceEnabled = false;
  bool AllowTrkFiles = false;
  int TotalUnits = 0;
  int CoalitionMask = 0;
  int CurrentCoalitionBit = 8;
  int CoalitionColumn = 0;
};
