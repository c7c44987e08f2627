#pragma once
// run/: one analysis run of a mission archive. At start-up Find7Zip locates the 7-Zip
// command-line program; each run clears the previous results, reads the archive's file
// date, has 7-Zip extract the `mission` and `dictionary` members into the working folder
// "tmp-overview-7z" beside the archive, loads them, runs the mission scanner's driver and
// cleans up. The main window is reached through the analysis host only.
#include <chrono>
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "platform/registry.h"

// How long an extraction may take before 7-Zip is stopped and the run cancelled.
inline constexpr std::chrono::milliseconds kSevenZipWaitLimit{120'000};

// Looks up 7-Zip's installation folder (key SOFTWARE\7-Zip, value Path, local-machine
// hive), logs the search and sets st.SevenZipExe to the quoted program path, or leaves it
// "" when 7-Zip is not installed. An error of the registry read passes to the caller.
void Find7Zip(TAnalysisState& st, const IRegistry& registry);

// True when the extraction takes the file at path: a ".miz" archive, or a ".trk" track
// while st.AllowTrkFiles is set (the extension's case is ignored).
bool ArchiveExtensionAccepted(const TAnalysisState& st, const std::string& path);

// Extracts the archive at path into the working folder LastUsed + "tmp-overview-7z/",
// which becomes the current directory. Returns "mission" when the extracted `mission`
// file lies there, "" when 7-Zip ended without giving one, "invalid" when the archive was
// refused, the working folder could not be made or something other than a folder of this
// user stands in its place (a link, a file, another user's folder: left untouched),
// 7-Zip could not run or did not end within waitLimit (it is then stopped). Raises
// nothing.
std::string ExtractMission(TAnalysisState& st, const std::string& path,
                           std::chrono::milliseconds waitLimit = kSevenZipWaitLimit);

// The clear command: empties the log, MissionLines, DictionaryLines, CsvLines, the four
// description memos and LinkUnits, and sets TotalUnits to 0.
void ClearResults(TAnalysisState& st);

// One analysis run of the archive at path (st.MissionPath as the window's commands pass
// it). Whatever ends the run, the window is usable afterwards: normal cursor, commands
// enabled, logging on, the current directory back in LastUsed and the working folder
// removed; an error from the loading or the analysis then passes on to the caller.
void ProcessArchive(TAnalysisState& st, TAirbaseCatalogue& ab, std::string path);
