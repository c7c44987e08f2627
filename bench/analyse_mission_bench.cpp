// Throughput of one analysis over real missions: the whole scan, the report and the CSV,
// with a host that discards what the windows would show.
#include <benchmark/benchmark.h>

#include <string>

#include "airbase/airbase_catalogue.h"
#include "scanner/analyse_mission.h"
#include "tests/support/corpus.h"

namespace {

class TSilentHost : public IAnalysisHost {
public:
  void AppendLogLine(const std::string&) override {}
  void ClearLog() override {}
  void SetStatusText(const std::string&) override {}
  std::string StatusText() const override { return {}; }
  bool ReduceSpamChecked() const override { return reduceSpam; }
  bool AirbaseInfoChecked() const override { return !reduceSpam; }
  bool ShowAllChecked() const override { return true; }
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

  bool reduceSpam = true;
};

// args: the archive, then 1 for the full log (trace on, nothing reduced), 0 for the default.
void AnalyseCorpusMission(benchmark::State& state, const std::string& archive) {
  TSilentHost host;
  host.reduceSpam = state.range(0) == 0;
  TAnalysisState st(host);
  st.TraceEnabled = state.range(0) != 0;
  if (!corpus::LoadMission(archive, st.MissionLines, st.DictionaryLines)) {
    state.SkipWithError(("cannot extract " + archive).c_str());
    return;
  }
  st.MissionPath = corpus::ArchivePath(archive);
  TAirbaseCatalogue ab;
  for (auto _ : state) {
    st.CsvLines.Clear();
    st.LinkUnits.clear();
    st.TotalUnits = 0;
    AnalyseMission(st, ab, "mission");
    benchmark::DoNotOptimize(st.CsvLines.Count());
  }
  state.counters["lines"] = st.MissionLines.Count();
  state.counters["lines/s"] = benchmark::Counter(
      static_cast<double>(st.MissionLines.Count()), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(AnalyseCorpusMission, TTI, std::string("TTI_GC_SC_1.68a.miz"))->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseCorpusMission, SierraHotel, std::string("SierraHotel_Training_Mission_04.miz"))
    ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnalyseCorpusMission, LUNA, std::string("LUNA.miz"))->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
