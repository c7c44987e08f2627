#pragma once
// A host that discards what the windows would show, for the benchmarks.
#include <string>

#include "model/host.h"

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

  bool reduceSpam = true;
};
