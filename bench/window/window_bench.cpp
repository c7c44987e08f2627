// What the window adds to a run, measured side by side in one process:
// - AnalyseMission with the full trace log going into the main window's log list, against
//   the same analysis with a host that discards everything (goal: at most 1.5x);
// - appending one line to the log list and selecting it, with 1k, 100k and 500k lines
//   already shown (goal: the cost does not grow with the lines shown);
// - a whole ProcessArchive of the main window, 7-Zip included, against running 7-Zip on
//   the same archive alone and loading its two files (goal: at most 1.3x).
// The ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "airbase/airbase_catalogue.h"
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

class TNullHost : public IAnalysisHost {
public:
  void AppendLogLine(const std::string&) override {}
  void ClearLog() override {}
  void SetStatusText(const std::string&) override {}
  std::string StatusText() const override { return {}; }
  bool ReduceSpamChecked() const override { return false; }
  bool AirbaseInfoChecked() const override { return true; }
  bool ShowAllChecked() const override { return false; }
  void SetLabelCaption(TDescrLabel, const std::string&) override {}
  void ClearMemo(TDescrMemo) override {}
  void AddMemoLine(TDescrMemo, const std::string&) override {}
  void Beep() override {}
  void ShowMessage(const std::string&) override {}
  void SetCommandsEnabled(bool) override {}
  void SetBusyCursor(bool) override {}
  std::string LastUsed() const override { return {}; }
  void SetRepeatHint(const std::string&) override {}
  std::string ExeFileName() const override { return {}; }
  std::string UserAtComputer() const override { return {}; }
  std::string VersionText() const override { return {}; }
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

// The analysis with the trace log on, args: 0 null host, 1 the main window.
void AnalyseMissionTrace(benchmark::State& state, const char* archive) {
  TNullHost nullHost;
  const bool window = state.range(0) == 1;
  TfrmMainZovUriv& main = *gWindows->main;
  if (window) main.chkReduceSpam->setChecked(false);
  TAnalysisState ownState(nullHost);
  TAnalysisState& st = window ? main.State() : ownState;
  if (!corpus::LoadMission(archive, st.MissionLines, st.DictionaryLines)) {
    state.SkipWithError("cannot extract the archive");
    return;
  }
  st.MissionPath = gWindows->folder + archive;
  st.TraceEnabled = true;
  TAirbaseCatalogue ab;
  int logLines = 0;
  for (auto _ : state) {
    st.Host->ClearLog();
    st.CsvLines.Clear();
    st.LinkUnits.clear();
    st.TotalUnits = 0;
    AnalyseMission(st, ab, "mission");
    // The batch reaches the list view, its newest line is selected and the window paints.
    QCoreApplication::processEvents();
  }
  if (window) {
    logLines = main.lstAnalysis->LogModel()->Count();
    state.counters["log lines"] = logLines;
    main.chkReduceSpam->setChecked(true);
    st.TraceEnabled = false;
    st.Host->ClearLog();
    QCoreApplication::processEvents();
  }
}

// One line appended and selected, with state.range(0) lines already in the list.
void AppendAndSelect(benchmark::State& state) {
  TfrmMainZovUriv& main = *gWindows->main;
  main.ClearLog();
  const std::string line = "the unit's 'pos-x' is      = '-00281234.5678'";
  for (int64_t i = 0; i < state.range(0); ++i) main.AppendLogLine(line);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    main.AppendLogLine(line);
    QCoreApplication::processEvents();
  }
  main.ClearLog();
  QCoreApplication::processEvents();
}

// args: 0 7-Zip alone plus loading the two files, 1 the window's whole ProcessArchive.
void WholeRun(benchmark::State& state, const char* archive) {
  TfrmMainZovUriv& main = *gWindows->main;
  const std::string path = gWindows->folder + archive;
  const std::string sevenZip = "/usr/bin/7z";
  if (state.range(0) == 1) {
    main.FLastUsed = gWindows->folder;
    main.State().MissionPath = path;
    for (auto _ : state) {
      ProcessArchive(main.State(), main.Catalogue(), path);
      QCoreApplication::processEvents();
    }
    if (main.StatusText().find(" done") == std::string::npos) state.SkipWithError("the run did not finish");
    return;
  }
  const std::string work = gWindows->folder + "alone/";
  fs::create_directories(work);
  const std::string savedDir = fs::current_path().string();
  fs::current_path(work);
  for (auto _ : state) {
    const TSevenZipRun run = RunSevenZip(sevenZip, {"e", "-y", "--", path, "mission", "l10n/DEFAULT/dictionary"},
                                         std::chrono::seconds(120));
    if (run.end != TSevenZipEnd::Exited || run.exitCode != 0) state.SkipWithError("7-Zip failed");
    TStringList mission, dictionary;
    mission.LoadFromFile("mission");
    if (fs::exists("dictionary")) dictionary.LoadFromFile("dictionary");
    benchmark::DoNotOptimize(mission.Count() + dictionary.Count());
  }
  fs::current_path(savedDir);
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

void PrintRatio(const TRatioReporter& reporter, const std::string& what, const std::string& over,
                const std::string& under, double goal) {
  const auto a = reporter.times.find(over), b = reporter.times.find(under);
  if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) return;
  const double ratio = a->second / b->second;
  std::printf("%-58s %6.2fx  (goal %.1fx: %s)\n", what.c_str(), ratio, goal, ratio <= goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  // A message box would wait for a click that never comes.
  SetMessageBoxHook([](TMessageKind, const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });
  TWindows windows;
  gWindows = &windows;

  for (const char* archive : kMissions) {
    const std::string name(archive);
    benchmark::RegisterBenchmark(("AnalyseMissionTrace/" + name).c_str(), AnalyseMissionTrace, archive)
        ->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
  }
  benchmark::RegisterBenchmark("AppendAndSelect", AppendAndSelect)
      ->ArgName("shown")->Arg(1'000)->Arg(100'000)->Arg(500'000)->Iterations(2'000)
      ->Unit(benchmark::kMicrosecond)->UseRealTime();
  for (const char* archive : kMissions) {
    const std::string name(archive);
    benchmark::RegisterBenchmark(("WholeRun/" + name).c_str(), WholeRun, archive)
        ->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
  }

  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nRatios (real time):\n");
  for (const char* archive : kMissions) {
    const std::string name(archive);
    PrintRatio(reporter, "log list, trace on / null host: " + name,
               "AnalyseMissionTrace/" + name + "/window:1/real_time",
               "AnalyseMissionTrace/" + name + "/window:0/real_time", 1.5);
  }
  PrintRatio(reporter, "append+select at 100k lines / at 1k", "AppendAndSelect/shown:100000/iterations:2000/real_time",
             "AppendAndSelect/shown:1000/iterations:2000/real_time", 1.2);
  PrintRatio(reporter, "append+select at 500k lines / at 1k", "AppendAndSelect/shown:500000/iterations:2000/real_time",
             "AppendAndSelect/shown:1000/iterations:2000/real_time", 1.2);
  for (const char* archive : kMissions) {
    const std::string name(archive);
    PrintRatio(reporter, "ProcessArchive / 7-Zip alone + load: " + name, "WholeRun/" + name + "/window:1/real_time",
               "WholeRun/" + name + "/window:0/real_time", 1.3);
  }
  benchmark::Shutdown();
  return 0;
}
