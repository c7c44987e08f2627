// What the window adds to a run, measured side by side in one process:
// - AnalyseMission with the full trace log going into the main window's log list, against
//   the same analysis with a host that discards everything (goal: at most 1.5x); and, for
//   information, with the whole main window as the host (descriptions memos, status bar);
// - appending one line to the log list and selecting it, with 1k, 100k and 500k lines
//   already shown (goal: the cost does not grow with the lines shown);
// - a whole ProcessArchive of the main window, 7-Zip included, against running 7-Zip on
//   the same archive alone and loading its two files (goal: at most 1.3x).
// The two sides of a pair alternate within each iteration; the ratios are printed after
// the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "bench/silent_host.h"
#include "platform/string_list.h"
#include "run/process_archive.h"
#include "run/seven_zip.h"
#include "scanner/analyse_mission.h"
#include "tests/support/corpus.h"
#include "ui/application.h"
#include "ui/descriptions_window.h"
#include "ui/log_list.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

namespace fs = std::filesystem;

namespace {

const char* const kMissions[] = {"TTI_GC_SC_1.68a.miz", "SierraHotel_Training_Mission_04.miz", "LUNA.miz"};

// The silent host, but the log lines go to the main window's real log list.
class TLogListHost : public TSilentHost {
public:
  explicit TLogListHost(TLogListModel& log) : log_(log) { reduceSpam = false; }
  void AppendLogLine(const std::string& line) override { log_.Append(line); }
  void ClearLog() override { log_.Clear(); }

private:
  TLogListModel& log_;
};

// The program's two windows, shown, with their settings in a scratch file; and a scratch
// folder holding copies of the archives (a run works beside its archive).
struct TWindows {
  TWindows() {
    char pattern[] = "/tmp/brennick-window-bench-XXXXXX";
    folder = std::string(mkdtemp(pattern)) + "/";
    TShellPaths paths = TShellPaths::OfExecutable();
    paths.SettingsFile = folder + "brennick.ini";
    main = std::make_unique<TfrmMainZovUriv>(paths);
    main->FormCreate();
    descr = std::make_unique<TfrmMizDescr>(*main);
    descr->FormCreate();
    main->show();
    QCoreApplication::processEvents();
    for (const char* name : kMissions) fs::copy_file(corpus::ArchivePath(name), folder + name);
  }
  ~TWindows() {
    descr.reset();
    main.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string folder;
  std::unique_ptr<TfrmMainZovUriv> main;
  std::unique_ptr<TfrmMizDescr> descr;
};

TWindows* gWindows = nullptr;

using TClock = std::chrono::steady_clock;

// Everything the window has to do now: the batch of log lines becomes rows, the newest is
// selected, and the window paints (a paint request is itself an event posted meanwhile).
void DrainEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 1000); }

double Seconds(TClock::time_point from, TClock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Each paired case runs its two sides in turn in every iteration, so that the load of a
// shared machine falls on both alike. The reported time is the window side; the counters
// hold both sides' averages and their ratio, which main() also prints at the end.
std::map<std::string, double> gRatios;

void ReportPair(benchmark::State& state, const std::string& name, double own, double other) {
  const double n = static_cast<double>(state.iterations());
  if (n == 0 || other <= 0) return;
  state.counters["window ms"] = own / n * 1e3;
  state.counters["base ms"] = other / n * 1e3;
  state.counters["ratio"] = own / other;
  gRatios[name] = own / other;
}

// The analysis with the trace log on: a null host, then the same analysis writing into the
// main window's log list (which shows the lines, selects the newest and paints once control
// returns to the event loop) - through a host that does nothing else, or through the main
// window itself, which also fills the descriptions memos.
enum class TTraceHost { LogList, MainWindow };

void AnalyseMissionTrace(benchmark::State& state, const char* archive, TTraceHost hostKind) {
  TSilentHost nullHost;  // discards everything; the whole log is written
  nullHost.reduceSpam = false;
  TAnalysisState nullState(nullHost);
  TfrmMainZovUriv& main = *gWindows->main;
  // The options the null host answers, so that every side writes the same lines.
  main.chkReduceSpam->setChecked(false);
  main.chkAirbaseInfo->setChecked(true);
  main.chkShowAll->setChecked(true);
  TLogListHost logListHost(*main.lstAnalysis->LogModel());
  TAnalysisState logListState(logListHost);
  TAnalysisState& windowState = hostKind == TTraceHost::LogList ? logListState : main.State();
  for (TAnalysisState* st : {&nullState, &windowState}) {
    if (!corpus::LoadMission(archive, st->MissionLines, st->DictionaryLines)) {
      state.SkipWithError("cannot extract the archive");
      return;
    }
    st->MissionPath = gWindows->folder + archive;
    st->TraceEnabled = true;
  }
  TAirbaseCatalogue nullAb, windowAb;
  auto analyse = [](TAnalysisState& st, TAirbaseCatalogue& ab) {
    st.Host->ClearLog();
    st.CsvLines.Clear();
    st.LinkUnits.clear();
    st.TotalUnits = 0;
    AnalyseMission(st, ab, "mission");
  };
  double own = 0, other = 0;
  for (auto _ : state) {
    const auto t0 = TClock::now();
    analyse(nullState, nullAb);
    const auto t1 = TClock::now();
    analyse(windowState, windowAb);
    DrainEvents();
    const auto t2 = TClock::now();
    other += Seconds(t0, t1);
    own += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t1, t2));
  }
  state.counters["log lines"] = main.lstAnalysis->LogModel()->Count();
  const std::string what = hostKind == TTraceHost::LogList ? "log list, trace on / null host: "
                                                            : "main window as host, trace on / null host: ";
  ReportPair(state, what + archive, own, other);
  windowState.TraceEnabled = false;
  main.chkReduceSpam->setChecked(true);
  main.chkAirbaseInfo->setChecked(false);
  main.chkShowAll->setChecked(false);
  main.ClearLog();
  DrainEvents();
}

// One line appended and selected, with state.range(0) lines already in the list.
void AppendAndSelect(benchmark::State& state) {
  TfrmMainZovUriv& main = *gWindows->main;
  main.ClearLog();
  const std::string line = "the unit's 'pos-x' is      = '-00281234.5678'";
  for (int64_t i = 0; i < state.range(0); ++i) main.AppendLogLine(line);
  DrainEvents();
  for (auto _ : state) {
    main.AppendLogLine(line);
    DrainEvents();
  }
  main.ClearLog();
  DrainEvents();
}

// 7-Zip alone on the archive plus loading its two files, then the window's whole
// ProcessArchive of the same archive (copy, 7-Zip, load, analysis, clean-up, paint).
void WholeRun(benchmark::State& state, const char* archive) {
  TfrmMainZovUriv& main = *gWindows->main;
  const std::string path = gWindows->folder + archive;
  const std::string work = gWindows->folder + "alone/";
  fs::create_directories(work);
  main.FLastUsed = gWindows->folder;
  main.State().MissionPath = path;
  const std::string sevenZip = main.State().SevenZipExe.size() > 2
                                   ? main.State().SevenZipExe.substr(1, main.State().SevenZipExe.size() - 2)
                                   : "/usr/bin/7z";
  double own = 0, other = 0;
  for (auto _ : state) {
    const auto t0 = TClock::now();
    fs::current_path(work);
    const TSevenZipRun run = RunSevenZip(sevenZip, {"e", "-y", "--", path, "mission", "l10n/DEFAULT/dictionary"},
                                         std::chrono::seconds(120));
    if (run.end != TSevenZipEnd::Exited || run.exitCode != 0) state.SkipWithError("7-Zip failed");
    TStringList mission, dictionary;
    mission.LoadFromFile("mission");
    if (fs::exists("dictionary")) dictionary.LoadFromFile("dictionary");
    benchmark::DoNotOptimize(mission.Count() + dictionary.Count());
    const auto t1 = TClock::now();
    ProcessArchive(main.State(), main.Catalogue(), path);
    DrainEvents();
    const auto t2 = TClock::now();
    other += Seconds(t0, t1);
    own += Seconds(t1, t2);
    state.SetIterationTime(Seconds(t1, t2));
  }
  if (main.StatusText().find(" done") == std::string::npos) state.SkipWithError("the run did not finish");
  ReportPair(state, std::string("ProcessArchive / 7-Zip alone + load: ") + archive, own, other);
}

// Collects each benchmark's real time per iteration for the ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred && run.iterations > 0) times[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  // A message box would wait for a click that never comes.
  SetMessageBoxHook([](TMessageKind, const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
  TWindows windows;
  gWindows = &windows;

  for (const char* archive : kMissions) {
    const std::string name(archive);
    benchmark::RegisterBenchmark(("AnalyseMissionTrace/" + name).c_str(), AnalyseMissionTrace, archive,
                                 TTraceHost::LogList)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
  }
  for (const char* archive : kMissions) {
    const std::string name(archive);
    benchmark::RegisterBenchmark(("AnalyseMissionTraceMainWindow/" + name).c_str(), AnalyseMissionTrace, archive,
                                 TTraceHost::MainWindow)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
  }
  benchmark::RegisterBenchmark("AppendAndSelect", AppendAndSelect)
      ->ArgName("shown")->Arg(1'000)->Arg(100'000)->Arg(500'000)->Iterations(2'000)
      ->Unit(benchmark::kMicrosecond)->UseRealTime();
  for (const char* archive : kMissions) {
    const std::string name(archive);
    benchmark::RegisterBenchmark(("WholeRun/" + name).c_str(), WholeRun, archive)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
  }

  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nRatios (real time):\n");
  auto print = [](const std::string& what, double ratio, double goal) {
    std::printf("%-66s %6.2fx  (goal %.1fx: %s)\n", what.c_str(), ratio, goal, ratio <= goal ? "met" : "MISSED");
  };
  for (const auto& [what, ratio] : gRatios)
    if (what.rfind("log list", 0) == 0) print(what, ratio, 1.5);
  for (const auto& [what, ratio] : gRatios)
    if (what.rfind("main window", 0) == 0) std::printf("%-66s %6.2fx  (for information)\n", what.c_str(), ratio);
  const std::string append = "AppendAndSelect/shown:";
  const std::string suffix = "/iterations:2000/real_time";
  const auto base = reporter.times.find(append + "1000" + suffix);
  for (const char* shown : {"100000", "500000"}) {
    const auto at = reporter.times.find(append + shown + suffix);
    if (base != reporter.times.end() && at != reporter.times.end() && base->second > 0)
      print(std::string("append+select at ") + shown + " lines shown / at 1000", at->second / base->second, 1.2);
  }
  for (const auto& [what, ratio] : gRatios)
    if (what.rfind("ProcessArchive", 0) == 0) print(what, ratio, 1.3);
  benchmark::Shutdown();
  return 0;
}
