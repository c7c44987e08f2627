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
  std::string LastUsed() const override { return {}; }
  void SetRepeatHint(const std::string&) override {}
  std::string ExeFileName() const override { return {}; }
  std::string UserAtComputer() const override { return {}; }
  std::string VersionText() const override { return {}; }

  bool reduceSpam = true;
};
