#pragma once
// The one narrow interface through which the analysis reaches the windows. The main
// window implements it; tests use a recording fake.
#include <string>

// The four memos of the descriptions window.
enum class TDescrMemo { Mission, Blues, Reds, Neutrals };
// The four labels below the descriptions window's pages, top to bottom.
enum class TDescrLabel { MizName, FileDateTime, MizTheatre, MizDateTime };

class IAnalysisHost {
public:
  virtual ~IAnalysisHost() = default;

  // The log list: append a line and make it the selected, visible last line.
  virtual void AppendLogLine(const std::string& line) = 0;
  virtual void ClearLog() = 0;
  // The status bar's simple text.
  virtual void SetStatusText(const std::string& text) = 0;
  virtual std::string StatusText() const = 0;
  // The three option check boxes of the main window.
  virtual bool ReduceSpamChecked() const = 0;   // chkReduceSpam
  virtual bool AirbaseInfoChecked() const = 0;  // chkAirbaseInfo
  virtual bool ShowAllChecked() const = 0;      // chkShowAll
  // The descriptions window.
  virtual void SetLabelCaption(TDescrLabel label, const std::string& caption) = 0;
  virtual void ClearMemo(TDescrMemo memo) = 0;
  virtual void AddMemoLine(TDescrMemo memo, const std::string& line) = 0;
  // Feedback.
  virtual void Beep() = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  // The main window's commands (disabled while a run is in progress) and the cursor.
  virtual void SetCommandsEnabled(bool enabled) = 0;
  virtual void SetBusyCursor(bool busy) = 0;

  // What an analysis run needs of the main window besides the above.
  // The folder of the last opened or dropped archive, with its trailing "/".
  virtual std::string LastUsed() const = 0;
  // The hint of the Repeat button.
  virtual void SetRepeatHint(const std::string& hint) = 0;
  // From the About window: the executable's file name (without folder), "user@computer",
  // and the caption of its version label.
  virtual std::string ExeFileName() const = 0;
  virtual std::string UserAtComputer() const = 0;
  virtual std::string VersionText() const = 0;
};
