#pragma once
// A host that records everything the analysis asks of the windows.
#include <map>
#include <string>
#include <vector>

#include "model/host.h"

class TRecordingHost : public IAnalysisHost {
public:
  void AppendLogLine(const std::string& line) override {
    log.push_back(line);
    selectedLogIndex = static_cast<int>(log.size()) - 1;
  }
  void ClearLog() override {
    log.clear();
    selectedLogIndex = -1;
  }
  void SetStatusText(const std::string& text) override { status = text; }
  std::string StatusText() const override { return status; }
  bool ReduceSpamChecked() const override { return reduceSpam; }
  bool AirbaseInfoChecked() const override { return airbaseInfo; }
  bool ShowAllChecked() const override { return showAll; }
  void SetLabelCaption(TDescrLabel label, const std::string& caption) override {
    labels[label] = caption;
  }
  void ClearMemo(TDescrMemo memo) override { memos[memo].clear(); }
  void AddMemoLine(TDescrMemo memo, const std::string& line) override {
    memos[memo].push_back(line);
  }
  void Beep() override { ++beeps; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void SetCommandsEnabled(bool enabled) override {
    commandsEnabled = enabled;
    stateChanges.push_back(enabled ? "commands on" : "commands off");
  }
  void SetBusyCursor(bool busy) override {
    busyCursor = busy;
    stateChanges.push_back(busy ? "busy" : "normal");
  }
  std::string LastUsed() const override { return lastUsed; }
  void SetRepeatHint(const std::string& hint) override { repeatHint = hint; }
  std::string ExeFileName() const override { return exeFileName; }
  std::string UserAtComputer() const override { return userAtComputer; }
  std::string VersionText() const override { return versionText; }

  // What was recorded.
  std::vector<std::string> log;
  int selectedLogIndex = -1;
  std::string status;
  std::map<TDescrLabel, std::string> labels;
  std::map<TDescrMemo, std::vector<std::string>> memos;
  int beeps = 0;
  std::vector<std::string> messages;
  bool commandsEnabled = true;
  bool busyCursor = false;
  std::string repeatHint;
  // Every change of the commands' and the cursor's state, in order ("commands off",
  // "commands on", "busy", "normal").
  std::vector<std::string> stateChanges;

  // The option check boxes, as the test sets them (the main window's defaults).
  bool reduceSpam = true;
  bool airbaseInfo = false;
  bool showAll = true;
  // What the main window and the About window answer.
  std::string lastUsed;
  std::string exeFileName = "brennick";
  std::string userAtComputer = "pilot@cockpit";
  std::string versionText = "1.0.0.0";
};
