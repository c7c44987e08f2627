// Load and analysis times of real and generated missions, and the ratios the analysis is
// held to:
//   - a whole run of a real mission as a process (start, load, analysis, CSV) against the
//     stock Lua 5.4 interpreter reading the same mission file (when lua5.4 is installed);
//   - every name a dictionary key against plain names, at 10,000 and 100,000 units;
//   - the analysis time from 10,000 to 100,000 units;
//   - each odd shape's analysis time at twice the size;
//   - the peak memory of a whole run against the size of the mission and dictionary texts.
// The ratios are printed after the benchmark table; a benchmark left out by a filter
// leaves its ratio out. With --benchmark_repetitions the fastest repetition counts.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "bench/mission_generator.h"
#include "bench/silent_host.h"
#include "platform/paths.h"
#include "scanner/analyse_mission.h"
#include "tests/support/corpus.h"

namespace {

namespace fs = std::filesystem;

// A mission's two texts as files in a folder of their own.
struct TMissionFiles {
  std::unique_ptr<corpus::TTempDir> folder;
  std::string Mission() const { return folder->Path() + "/mission"; }
  std::string Dictionary() const { return folder->Path() + "/dictionary"; }
  std::uintmax_t TextBytes() const {
    std::error_code ignored;
    const auto dictionary = fs::exists(Dictionary()) ? fs::file_size(Dictionary(), ignored) : 0;
    return fs::file_size(Mission(), ignored) + dictionary;
  }
};

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Generated and extracted missions, made once per run.
std::map<std::string, TMissionFiles>& Missions() {
  static std::map<std::string, TMissionFiles> missions;
  return missions;
}

const TMissionFiles* GeneratedMission(TMissionShape shape, int size, bool dictionaryNames) {
  const std::string name = std::string(ShapeName(shape)) + (dictionaryNames ? "-dict/" : "-plain/") +
                           std::to_string(size);
  auto found = Missions().find(name);
  if (found != Missions().end()) return &found->second;
  TMissionFiles files{std::make_unique<corpus::TTempDir>()};
  if (files.folder->Path().empty()) return nullptr;
  const TGeneratedMission mission = GenerateMission(shape, size, dictionaryNames);
  WriteText(files.Mission(), mission.mission);
  WriteText(files.Dictionary(), mission.dictionary);
  return &Missions().emplace(name, std::move(files)).first->second;
}

const TMissionFiles* CorpusMission(const std::string& archive) {
  auto found = Missions().find(archive);
  if (found != Missions().end()) return &found->second;
  TMissionFiles files{std::make_unique<corpus::TTempDir>()};
  if (files.folder->Path().empty()) return nullptr;
  corpus::ExtractMembers(corpus::ArchivePath(archive), files.folder->Path(), {"mission", "dictionary"});
  if (!fs::exists(files.Mission())) return nullptr;
  return &Missions().emplace(archive, std::move(files)).first->second;
}

void LoadTexts(const TMissionFiles& files, TAnalysisState& st) {
  st.MissionLines.LoadFromFile(files.Mission());
  if (fs::exists(files.Dictionary())) {
    st.DictionaryLines.LoadFromFile(files.Dictionary());
  } else {
    st.DictionaryLines.Clear();
  }
}

void LoadBench(benchmark::State& state, const TMissionFiles* files) {
  if (files == nullptr) {
    state.SkipWithError("no mission");
    return;
  }
  TSilentHost host;
  TAnalysisState st(host);
  for (auto _ : state) {
    LoadTexts(*files, st);
    benchmark::DoNotOptimize(st.MissionLines.Count());
  }
  state.counters["lines"] = st.MissionLines.Count();
}

// The analysis alone (scan, summaries, CSV) with the log in its default reduced mode;
// each round starts without a dictionary index, as a run does.
void AnalyseBench(benchmark::State& state, const TMissionFiles* files) {
  if (files == nullptr) {
    state.SkipWithError("no mission");
    return;
  }
  TSilentHost host;
  TAnalysisState st(host);
  LoadTexts(*files, st);
  st.MissionPath = files->Mission();
  TAirbaseCatalogue ab;
  for (auto _ : state) {
    st.CsvLines.Clear();
    st.LinkUnits.clear();
    st.TotalUnits = 0;
    st.DictionaryIndex = TDictionaryIndex();
    AnalyseMission(st, ab, "mission");
    benchmark::DoNotOptimize(st.CsvLines.Count());
  }
  state.counters["lines"] = st.MissionLines.Count();
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(st.MissionLines.Count()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

// ---------------------------------------------------------------------------
// Whole runs as processes

struct TProcessRun {
  double seconds = 0.0;
  long peakKilobytes = 0;
  bool ok = false;
};

// Runs a program with its output read for a "VmHWM:" line: the peak resident memory of
// that program alone, which it prints itself.
TProcessRun RunProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  TProcessRun run;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    output.append(buffer, static_cast<size_t>(got));
  }
  close(out[0]);
  if (spawned != 0) return run;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return run;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const size_t peak = output.find("VmHWM:");
  if (peak != std::string::npos) run.peakKilobytes = std::atol(output.c_str() + peak + 6);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

bool LuaInstalled() { return RunProcess({"lua5.4", "-e", "return"}).ok; }

// The fastest of several runs of each, alternating, so that both see the same machine.
struct TSideBySide {
  TProcessRun analysis;
  std::optional<TProcessRun> lua;
};

TSideBySide WholeRuns(const TMissionFiles& files, int rounds) {
  const std::string analyser = ExeFolder() + "brennick_analyse_files";
  const std::string luaScript = "local f = assert(loadfile('" + files.Mission() +
                                "')); f(); for l in io.lines('/proc/self/status') do "
                                "if l:find('^VmHWM:') then print(l) end end";
  const bool withLua = LuaInstalled();
  TSideBySide best;
  for (int i = 0; i < rounds; ++i) {
    const TProcessRun a = RunProcess({analyser, files.folder->Path()});
    if (!a.ok) return {};
    if (i == 0 || a.seconds < best.analysis.seconds) best.analysis.seconds = a.seconds;
    best.analysis.peakKilobytes = std::max(best.analysis.peakKilobytes, a.peakKilobytes);
    best.analysis.ok = true;
    if (!withLua) continue;
    const TProcessRun l = RunProcess({"lua5.4", "-e", luaScript});
    if (!l.ok) continue;
    if (!best.lua || l.seconds < best.lua->seconds) best.lua = l;
  }
  return best;
}

// ---------------------------------------------------------------------------
// The goals

class TCollectingReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // The fastest of the repetitions (--benchmark_repetitions): the machine may be shared.
      const double value = run.GetAdjustedRealTime() / 1000.0;  // reported in ms
      const auto known = seconds.find(run.benchmark_name());
      if (known == seconds.end() || value < known->second) seconds[run.benchmark_name()] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

void PrintRatio(const char* what, double ratio, double goal) {
  std::printf("  %-62s %7.2f  (goal <= %.2f: %s)\n", what, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

void PrintGoals(const std::map<std::string, double>& seconds, bool wholeRuns) {
  const auto time = [&](const std::string& name) -> std::optional<double> {
    const auto found = seconds.find(name);
    if (found == seconds.end()) return std::nullopt;
    return found->second;
  };
  std::printf("\nGoals (ratios of times measured in this run)\n");
  for (int units : {10000, 100000}) {
    const std::string n = std::to_string(units);
    const auto plainLoad = time("load/units-plain/" + n), dictLoad = time("load/units-dict/" + n);
    const auto plain = time("analyse/units-plain/" + n), dict = time("analyse/units-dict/" + n);
    if (plain && dict) {
      PrintRatio(("dictionary names / plain names, analysis, " + n + " units").c_str(), *dict / *plain, 1.3);
    }
    if (plain && dict && plainLoad && dictLoad) {
      PrintRatio(("dictionary names / plain names, load + analysis, " + n + " units").c_str(),
                 (*dict + *dictLoad) / (*plain + *plainLoad), 1.3);
    }
  }
  for (const char* names : {"plain", "dict"}) {
    const auto small = time(std::string("analyse/units-") + names + "/10000");
    const auto large = time(std::string("analyse/units-") + names + "/100000");
    if (small && large) {
      PrintRatio((std::string("analysis 100,000 / 10,000 units, ") + names + " names").c_str(), *large / *small,
                 10.5);
    }
  }
  for (const auto& [name, value] : seconds) {
    if (name.rfind("shape/", 0) != 0 || name.find("/x2") != std::string::npos) continue;
    const auto doubled = time(name + "/x2");
    if (doubled) PrintRatio((name + ": time at 2x the size").c_str(), *doubled / value, 2.2);
  }

  if (!wholeRuns) return;
  const TMissionFiles* real = CorpusMission("TTI_GC_SC_1.68a.miz");
  if (real == nullptr) return;
  const TSideBySide runs = WholeRuns(*real, 7);
  if (!runs.analysis.ok) {
    std::printf("  whole run of TTI_GC_SC_1.68a.miz failed\n");
    return;
  }
  const double textKilobytes = static_cast<double>(real->TextBytes()) / 1024.0;
  // What a run needs whatever the mission (the program and its libraries): a run of a
  // one-unit mission.
  const TMissionFiles* tiny = GeneratedMission(TMissionShape::Units, 1, false);
  const long baseKilobytes = tiny ? WholeRuns(*tiny, 1).analysis.peakKilobytes : 0;
  std::printf("  whole run of TTI_GC_SC_1.68a.miz: %.3f s, peak %ld KB for %.0f KB of text"
              " (a one-unit mission: %ld KB)\n",
              runs.analysis.seconds, runs.analysis.peakKilobytes, textKilobytes, baseKilobytes);
  if (runs.lua) {
    const long luaBase = RunProcess({"lua5.4", "-e", "for l in io.lines('/proc/self/status') do "
                                                     "if l:find('^VmHWM:') then print(l) end end"}).peakKilobytes;
    std::printf("  lua5.4 reading its mission file:    %.3f s, peak %ld KB (empty: %ld KB)\n", runs.lua->seconds,
                runs.lua->peakKilobytes, luaBase);
    PrintRatio("whole run / lua5.4 reading the mission", runs.analysis.seconds / runs.lua->seconds, 1.0);
  } else {
    std::printf("  lua5.4 not installed: the comparison with Lua is left out\n");
  }
  PrintRatio("peak memory / texts, whole process", runs.analysis.peakKilobytes / textKilobytes, 2.0);
  PrintRatio("peak memory / texts, above a one-unit run",
             static_cast<double>(runs.analysis.peakKilobytes - baseKilobytes) / textKilobytes, 2.0);
  for (int units : {10000, 100000}) {
    const TMissionFiles* generated = GeneratedMission(TMissionShape::Units, units, true);
    if (generated == nullptr) continue;
    const TSideBySide g = WholeRuns(*generated, 1);
    if (!g.analysis.ok) continue;
    const double kilobytes = static_cast<double>(generated->TextBytes()) / 1024.0;
    PrintRatio(("peak memory / texts, whole process, " + std::to_string(units) + " dictionary-named units").c_str(),
               g.analysis.peakKilobytes / kilobytes, 2.0);
  }
}

void Register(const std::string& name, void (*bench)(benchmark::State&, const TMissionFiles*),
              std::function<const TMissionFiles*()> mission) {
  benchmark::RegisterBenchmark(name.c_str(), [bench, mission](benchmark::State& state) { bench(state, mission()); })
      ->Unit(benchmark::kMillisecond);
}

void RegisterAll() {
  for (const char* archive : {"TTI_GC_SC_1.68a.miz", "SierraHotel_Training_Mission_04.miz", "LUNA.miz"}) {
    const std::string a = archive;
    Register("load/corpus/" + a, LoadBench, [a] { return CorpusMission(a); });
    Register("analyse/corpus/" + a, AnalyseBench, [a] { return CorpusMission(a); });
  }
  for (int units : {1000, 10000, 100000}) {
    for (bool dictionaryNames : {false, true}) {
      const std::string name = std::string(dictionaryNames ? "units-dict/" : "units-plain/") + std::to_string(units);
      const auto mission = [=] { return GeneratedMission(TMissionShape::Units, units, dictionaryNames); };
      Register("load/" + name, LoadBench, mission);
      Register("analyse/" + name, AnalyseBench, mission);
    }
  }
  struct TShapeSize {
    TMissionShape shape;
    int size;
    bool dictionaryNames;
  };
  for (const TShapeSize& s : {TShapeSize{TMissionShape::GroupTables, 2000, false},
                              TShapeSize{TMissionShape::CategoryBlocks, 2000, false},
                              TShapeSize{TMissionShape::OneUnitGroups, 20000, false},
                              TShapeSize{TMissionShape::Units, 20000, true},
                              TShapeSize{TMissionShape::Farps, 2000, false},
                              TShapeSize{TMissionShape::DictOpeners, 10000, true}}) {
    const std::string name = std::string("shape/") + ShapeName(s.shape) + (s.dictionaryNames ? "-dict/" : "/") +
                             std::to_string(s.size);
    Register(name, AnalyseBench, [s] { return GeneratedMission(s.shape, s.size, s.dictionaryNames); });
    Register(name + "/x2", AnalyseBench, [s] { return GeneratedMission(s.shape, 2 * s.size, s.dictionaryNames); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterAll();
  TCollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The whole runs take a while: only when the real missions were timed too.
  const bool wholeRuns = reporter.seconds.count("analyse/corpus/TTI_GC_SC_1.68a.miz") > 0;
  PrintGoals(reporter.seconds, wholeRuns);
  Missions().clear();
  benchmark::Shutdown();
  return 0;
}
