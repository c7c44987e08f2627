/*
 * Reads the settings that stand above the coalition table, line by line from the current line.
 * Each line is matched against the theatre, sortie, start time, date and description keys, and
 * only the first key it holds handles it. A theatre value also loads that theatre's airbase name
 * and coordinate files from abData/ beside the executable, but only when the value passes
 * IsPlainFileName. The four description memos are cleared before the walk, so each analysis
 * appends to empty memos.
 */
#include <string>

#include "model/line_scanner.h"
#include "platform/paths.h"
#include "scanner/mission_passes.h"

namespace {

const std::string kCoalitionKey = "[\"coalition\"] =";
const std::string kTheatreKey = "[\"theatre\"] = ";
const std::string kSortieKey = "[\"sortie\"] = ";
const std::string kStartTimeKey = "[\"start_time\"] = ";
const std::string kDateKey = "[\"date\"] = ";

struct TDescriptionKey {
  const char* key;
  TDescrMemo memo;
};
const TDescriptionKey kDescriptionKeys[] = {
    {"[\"descriptionText\"] = ", TDescrMemo::Mission},
    {"[\"descriptionBlueTask\"] = ", TDescrMemo::Blues},
    {"[\"descriptionRedTask\"] = ", TDescrMemo::Reds},
    {"[\"descriptionNeutralsTask\"] = ", TDescrMemo::Neutrals},
};

void ReadSortie(TAnalysisState& st, TMissionTexts& texts) {
  texts.sortie = ReadSortieText(st);
  Log(st, "The mission sortie is '" + texts.sortie + "'");
}

// The first key of the chain that the line holds decides what the line is.
void HandleSettingsLine(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionTexts& texts) {
  // Each theatre line met triggers its own load of the airbase files.
  if (LineContains(kTheatreKey, st.CurrentLine)) {
    texts.theatre = GetLineStringValue(st, kTheatreKey);
    LoadTheatreAirbases(st, ab, texts.theatre);
    return;
  }
  // Some editors write the sortie and the start time above the coalition table.
  if (LineContains(kSortieKey, st.CurrentLine)) {
    ReadSortie(st, texts);
    return;
  }
  if (LineContains(kStartTimeKey, st.CurrentLine)) {
    texts.startTime = ReadStartTimeText(st);
    return;
  }
  if (LineContains(kDateKey, st.CurrentLine)) {
    texts.missionDate = ReadMissionDate(st);
    return;
  }
  // Descriptions are tried last and in table order, so a line holding two description keys goes to
  // the earlier one.
  for (const TDescriptionKey& d : kDescriptionKeys) {
    if (LineContains(d.key, st.CurrentLine)) {
      ReadDescription(st, d.key, d.memo);
      return;
    }
  }
}

}  // namespace

bool IsPlainFileName(const std::string& text) {
  // Bytes below 32 and 127 are the ASCII control characters; bytes of 128 and up, as in UTF-8
  // names, pass.
  if (text.empty() || text == "." || text == "..") return false;
  for (unsigned char c : text) {
    if (c == '/' || c == '\\' || c < 32 || c == 127) return false;
  }
  return true;
}

void LoadTheatreAirbases(TAnalysisState& st, TAirbaseCatalogue& ab, const std::string& theatre) {
  const std::string folder = ExeFolder() + "abData/";
  // The paths are built and logged before the check, so even an unusable theatre shows which files
  // were sought.
  const std::string namesFile = folder + theatre + ".csv";
  const std::string coordsFile = folder + theatre + "-Coords.csv";
  Log(st, "The airbase files:");
  Log(st, "'" + namesFile + "'");
  Log(st, "'" + coordsFile + "'");
  Log(st, "");

  // The theatre comes from the archive: only a plain file name may reach the file
  // system, anything else (a path, "..", an empty text) has no airbase files.
  const bool usable = IsPlainFileName(theatre);
  if (usable && FileExists(namesFile)) {
    ab.ReadAirbaseNamesFile(st, namesFile);
  } else {
    Log(st, "Uhm :( Missing airbase data file :(");
    Log(st, "       '" + namesFile + "'");
  }
  if (usable && FileExists(coordsFile)) {
    ab.ReadAirbaseCoordsFile(st, coordsFile);
  } else {
    Log(st, "Uhm :( Missing airbase coodinates file");
    Log(st, "       '" + coordsFile + "'");
  }
}

void ReadMissionSettings(TAnalysisState& st, TAirbaseCatalogue& ab, TMissionTexts& texts) {
  st.Host->ClearMemo(TDescrMemo::Mission);
  st.Host->ClearMemo(TDescrMemo::Blues);
  st.Host->ClearMemo(TDescrMemo::Reds);
  st.Host->ClearMemo(TDescrMemo::Neutrals);
  // The line holding the coalition key is left unhandled as CurrentLine for the next pass.
  while (!LineContains(kCoalitionKey, st.CurrentLine)) {
    HandleSettingsLine(st, ab, texts);
    st.CurrentLine = NextLine(st);
  }
}
