// Writes a generated mission and its dictionary into a folder, for runs outside the
// benchmark (the Lua comparison, profilers, the program itself):
//   brennick_generate_mission <folder> <shape> <size> [dict]
// shapes: units, group-tables, category-blocks, one-unit-groups, farps, dict-openers.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/mission_generator.h"

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <folder> <shape> <size> [dict]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const std::string shapeName = argv[2];
  const int size = std::atoi(argv[3]);
  const bool dictionaryNames = argc > 4 && std::string(argv[4]) == "dict";
  for (TMissionShape shape : {TMissionShape::Units, TMissionShape::GroupTables, TMissionShape::CategoryBlocks,
                              TMissionShape::OneUnitGroups, TMissionShape::Farps, TMissionShape::DictOpeners}) {
    if (shapeName != ShapeName(shape)) continue;
    const TGeneratedMission m = GenerateMission(shape, size, dictionaryNames);
    if (!WriteFile(folder + "/mission", m.mission) || !WriteFile(folder + "/dictionary", m.dictionary)) {
      std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "unknown shape %s\n", shapeName.c_str());
  return 2;
}
