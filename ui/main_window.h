#pragma once
// The main window: the log, the tool buttons, the three options, the menu, the open
// dialog, the status bar, the credit label and the single-instance guard. It owns the
// analysis state and the airbase catalogue, implements the analysis host (taking the
// program's name, version and user from the About window), and forwards its commands to
// the run.
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/host.h"
#include "platform/registry.h"

class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class TClickLabel;
class TKeyPreview;
class TLogListView;
class TSingleton;
class TfrmAbout;
class TfrmInstructions;
class TfrmMizDescr;

// Where the shell keeps its files: the settings file and the executable's folder (the
// airbase tables' parent). The program takes both from its executable; tests point them
// at scratch folders.
struct TShellPaths {
  std::string SettingsFile;  // <executable path>.ini
  std::string ExeFolder;     // with its trailing "/"
  static TShellPaths OfExecutable();
};

class TfrmMainZovUriv : public QMainWindow, public IAnalysisHost {
  Q_OBJECT
public:
  // registry: where the 7-Zip search looks (the system's by default).
  explicit TfrmMainZovUriv(TShellPaths paths = TShellPaths::OfExecutable(),
                           std::shared_ptr<const IRegistry> registry = nullptr, QWidget* parent = nullptr);
  ~TfrmMainZovUriv() override;

  // The components, named as designed.
  TClickLabel* lblDalvenor;
  QStatusBar* barStatus;
  TLogListView* lstAnalysis;
  QCheckBox* chkShowAll;
  QToolButton* btnSave;
  QToolButton* btnClear;
  QToolButton* btnOpen;
  QToolButton* btnRepeat;
  QFileDialog* dlgOpenMission;
  QMenuBar* mnuMain;
  QMenu* mnuFile;
  QAction* mnuOpen;
  QAction* N1;
  QAction* mnuSave;
  QAction* mnuClear;
  QMenu* mnuHelp;
  QAction* mnuInstructions;
  QAction* mnuAbout;
  QAction* mnuExit;
  QCheckBox* chkReduceSpam;
  QToolButton* btnShowDescr;
  TSingleton* sglOnlyOne;
  QAction* mnuRepeat;
  QAction* N2;
  QAction* mnuShowDescr;
  QAction* mnuToggleWordWrap;
  QCheckBox* chkAirbaseInfo;

  // The folder of the last opened or dropped archive, with its trailing "/" (the host's
  // LastUsed() reads it).
  std::string FLastUsed;

  // Life cycle. The application runs FormCreate once after construction.
  void FormCreate();
  void FormShow();
  void FormClose();

  // Commands (each one shows its own failures; none lets an exception out).
  void chkReduceSpamClick();
  void lblDalvenorClick();
  void mnuExitClick();
  void btnOpenClick();
  void btnRepeatClick();
  void btnClearClick();
  void btnSaveClick();
  void btnShowDescrClick();
  void mnuShowDescrClick();
  void mnuToggleWordWrapClick();
  void mnuInstructionsClick();
  void mnuAboutClick();
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  // The drop handler, with the dropped files' paths.
  void WMDropFiles(const QStringList& paths);

  // The descriptions window, once it exists (the analysis fills it, Save reads it).
  void SetDescriptionsWindow(TfrmMizDescr* window) { frmMizDescr_ = window; }
  TfrmMizDescr* DescriptionsWindow() const { return frmMizDescr_; }
  // The Instructions window (Help > Instructions shows it).
  void SetInstructionsWindow(TfrmInstructions* window) { frmInstructions_ = window; }
  // The About window: the credit label, Ctrl+Alt+V, the About message and the run's log
  // header take their texts from it.
  void SetAboutWindow(TfrmAbout* window) { frmAbout_ = window; }

  TAnalysisState& State() { return st_; }
  TAirbaseCatalogue& Catalogue() { return ab_; }
  const TShellPaths& Paths() const { return paths_; }
  // The status bar's simple text label.
  QLabel* StatusLabel() const { return statusText_; }

  // IAnalysisHost
  void AppendLogLine(const std::string& line) override;
  void ClearLog() override;
  void SetStatusText(const std::string& text) override;
  std::string StatusText() const override;
  bool ReduceSpamChecked() const override;
  bool AirbaseInfoChecked() const override;
  bool ShowAllChecked() const override;
  void SetLabelCaption(TDescrLabel label, const std::string& caption) override;
  void ClearMemo(TDescrMemo memo) override;
  void AddMemoLine(TDescrMemo memo, const std::string& line) override;
  void Beep() override;
  void ShowMessage(const std::string& text) override;
  void SetCommandsEnabled(bool enabled) override;
  void SetBusyCursor(bool busy) override;
  std::string LastUsed() const override { return FLastUsed; }
  void SetRepeatHint(const std::string& hint) override;
  std::string ExeFileName() const override;
  std::string UserAtComputer() const override;
  std::string VersionText() const override;

signals:
  // The window has closed: the program ends.
  void Closed();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void BuildComponents();
  void BuildMenu();
  // Runs one command; an error it raises is shown once the window is usable again.
  void Guarded(const std::function<void()>& command);
  void RestoreAfterError();
  void RunArchive(const std::string& path);

  TShellPaths paths_;
  std::shared_ptr<const IRegistry> registry_;
  TAnalysisState st_;
  TAirbaseCatalogue ab_;
  TfrmMizDescr* frmMizDescr_ = nullptr;
  TfrmInstructions* frmInstructions_ = nullptr;
  TfrmAbout* frmAbout_ = nullptr;
  QLabel* statusText_ = nullptr;
  TKeyPreview* keyPreview_ = nullptr;
  bool busy_ = false;
  bool shownOnce_ = false;
};
