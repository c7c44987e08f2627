#pragma once
// Checks of the three files that Save leaves beside an archive, against the census of
// the mission (mission_census.h). Each check returns the problems it finds as texts, so a
// failing archive names everything that is wrong with it at once.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/mission_census.h"

namespace e2e {

// The lines of a saved file (CR LF, LF or CR ends a line).
inline std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> SplitCells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : row) {
    if (c == ';') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.empty()) cells.push_back(cell);  // text after the last ";" is a cell of its own
  return cells;
}

inline bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The run's part of the log (everything before Save's own lines) ends with "Done!", an
// empty line and the closing rule, and says "Done!" once.
inline std::vector<std::string> CheckSavedLog(const std::vector<std::string>& log) {
  std::vector<std::string> problems;
  size_t end = 0;
  while (end < log.size() && !StartsWith(log[end], "Saving Overview to     '")) ++end;
  if (end == log.size()) problems.push_back("log: Save's lines are missing");
  while (end > 0 && log[end - 1].empty()) --end;
  const std::string rule = "//" + std::string(36, '-');
  if (end < 3 || log[end - 3] != "Done!" || !log[end - 2].empty() || log[end - 1] != rule)
    problems.push_back("log: the run does not end with \"Done!\" and its closing rule");
  int done = 0;
  for (size_t i = 0; i < end; ++i) done += log[i] == "Done!";
  if (done != 1) problems.push_back("log: \"Done!\" " + std::to_string(done) + " times");
  return problems;
}

// How many airfield cells the airdrome check looked at (over all archives).
struct TCsvCheckCounts {
  int rows = 0;
  int airdromeCells = 0;
};

// The CSV: its three header lines, the required modules, then one block per coalition
// with a group (title, header row, one row per unit of the census), nothing after them.
// With tablesShipped, an aircraft row's start or end that names one of the airdromes of
// its group's route names the airfield too ("--" is the text of an unknown one).
inline std::vector<std::string> CheckSavedCsv(const std::vector<std::string>& csv, const std::string& archiveName,
                                              const TMissionCensus& census, bool tablesShipped,
                                              TCsvCheckCounts& counts) {
  static const std::string kHeaderRow =
      "Count;Country;Category;Group;Name;Hidden (No);Late (No);Start;AFB;Airbase (nearest);End;AFB;Airbase;"
      "Unit;ID;Type;NVG;Parking;Name;Skin;Callsign;Skill;COM;TACAN;ICLS;1st Heading;";
  std::vector<std::string> problems;
  auto line = [&](size_t i) -> const std::string& {
    static const std::string kNone = "<no line>";
    return i < csv.size() ? csv[i] : kNone;
  };
  if (line(0) != "File:; " + archiveName + ";") problems.push_back("csv line 1: " + line(0));
  if (!StartsWith(line(1), "Mission:; " + census.theatre + " -> ")) problems.push_back("csv line 2: " + line(1));
  if (!StartsWith(line(2), "Start:; ")) problems.push_back("csv line 3: " + line(2));
  size_t i = 3;
  if (census.requiredModules > 0) {
    if (line(i) != "Required Modules:") problems.push_back("csv: no \"Required Modules:\" line");
    ++i;
    for (int k = 1; k <= census.requiredModules; ++k, ++i)
      if (!StartsWith(line(i), std::to_string(k) + ";")) problems.push_back("csv: module line " + line(i));
  }

  for (const TExpectedBlock& block : census.blocks) {
    const std::string where = "csv block '" + block.side + "': ";
    if (line(i) != "Coalition:; " + block.side) {
      problems.push_back(where + "title line is " + line(i));
      return problems;
    }
    if (line(i + 1) != kHeaderRow) problems.push_back(where + "header row is " + line(i + 1));
    i += 2;
    size_t r = 0;
    for (; i < csv.size() && !StartsWith(csv[i], "Coalition:;"); ++i, ++r) {
      ++counts.rows;
      if (r >= block.rows.size()) continue;
      const TExpectedRow& want = block.rows[r];
      const std::string& row = csv[i];
      const std::string at = where + "row " + std::to_string(r + 1) + " (" + row + "): ";
      const std::vector<std::string> cells = SplitCells(row);
      if (row.empty() || row.back() != ';' || static_cast<int>(cells.size()) != CellCount(want.kind)) {
        problems.push_back(at + std::to_string(cells.size()) + " cells, " + std::to_string(CellCount(want.kind)) +
                           " expected for " + CategoryCell(want.kind));
        continue;
      }
      if (cells[0] != std::to_string(r + 1)) problems.push_back(at + "count cell");
      if (!cells[2].empty() && cells[2] != CategoryCell(want.kind))
        problems.push_back(at + "category, expected " + CategoryCell(want.kind));
      if (cells[13] != want.unitCell) problems.push_back(at + "unit cell, expected " + want.unitCell);
      if (cells[14] != want.unitId) problems.push_back(at + "ID cell, expected " + want.unitId);
      if (!tablesShipped) continue;
      for (size_t afb : {8u, 11u}) {
        if (!want.routeAirdromes.count(cells[afb])) continue;
        ++counts.airdromeCells;
        if (cells[afb + 1] == "--") problems.push_back(at + "airdrome " + cells[afb] + " shows \"--\"");
      }
    }
    if (r != block.rows.size())
      problems.push_back(where + std::to_string(r) + " unit rows, the mission holds " +
                         std::to_string(block.rows.size()));
  }
  if (i < csv.size()) problems.push_back("csv: unexpected line " + line(i));
  return problems;
}

// The descriptions file: the four label lines, then the four sections in their order.
inline std::vector<std::string> CheckSavedDescriptions(const std::vector<std::string>& txt,
                                                       const std::string& archivePath) {
  std::vector<std::string> problems;
  if (txt.empty() || txt[0] != "DCS mission file (.miz)    = '" + archivePath + "'")
    problems.push_back("txt: first line is " + (txt.empty() ? std::string("<none>") : txt[0]));
  size_t at = 0;
  for (const char* title : {" DESCRIPTION", " BLUES TASKING", " REDS TASKING", " NEUTRALS TASKING"}) {
    while (at < txt.size() && txt[at] != title) ++at;
    if (at == txt.size()) problems.push_back(std::string("txt: no section") + title);
  }
  return problems;
}

}  // namespace e2e
