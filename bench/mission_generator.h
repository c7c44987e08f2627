#pragma once
// Generated missions in the mission editor's layout (four-blank indent, `["key"] = value,`
// lines, `}, -- end of [...]` closing lines) for the benchmark: a plain mission of N units
// and the odd shapes (valid missions, and one malformed dictionary) that once made the
// analysis grow faster than its input.
#include <string>

enum class TMissionShape {
  Units,            // N units in groups of four: planes, helicopters, vehicles, ships
  GroupTables,      // N group tables of one one-unit group each, in one plane category
  CategoryBlocks,   // N vehicle category blocks of one one-unit group each, in one country
  OneUnitGroups,    // N one-unit vehicle groups in one group table
  Farps,            // N FARPs, each with a helicopter group starting on the ground nearby
  DictOpeners,      // 100 units with dictionary names; the dictionary holds lines of N key
                    // openers `["` closed once: by an entry tail, twice, and without one
};

struct TGeneratedMission {
  std::string mission;
  std::string dictionary;
};

// size: the N of the shape. dictionaryNames: every group, unit and waypoint name is a
// dictionary key (the dictionary holds its text), otherwise the names stand in the mission.
TGeneratedMission GenerateMission(TMissionShape shape, int size, bool dictionaryNames);

// A short name of the shape for file names and benchmark labels.
const char* ShapeName(TMissionShape shape);
