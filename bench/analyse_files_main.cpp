// One whole analysis as a process, for the side-by-side timing against Lua and for the
// peak memory: loads <folder>/mission and <folder>/dictionary, analyses them with the
// log switched to its default (reduced) mode, and writes the CSV to <folder>/overview.csv.
// Prints the process's peak resident memory as the kernel counts it for this program
// alone (the "VmHWM:" line of /proc/self/status): the peak that getrusage reports may
// include the memory of the process that started it.
//   brennick_analyse_files <folder>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "airbase/airbase_catalogue.h"
#include "bench/silent_host.h"
#include "scanner/analyse_mission.h"

namespace {

void PrintPeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) std::printf("%s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  TSilentHost host;
  TAnalysisState st(host);
  TAirbaseCatalogue ab;
  try {
    st.MissionLines.LoadFromFile(folder + "/mission");
    st.DictionaryLines.LoadFromFile(folder + "/dictionary");
    st.MissionPath = folder + "/mission.miz";
    AnalyseMission(st, ab, "mission");
    st.CsvLines.SaveToFile(folder + "/overview.csv");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("%d lines, %d csv lines\n", st.MissionLines.Count(), st.CsvLines.Count());
  PrintPeakMemory();
  return 0;
}
