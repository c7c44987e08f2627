#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <unistd.h>

#include "airbase/airbase_table_dump.h"
#include "model/line_scanner.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "run/process_archive.h"
#include "ui/about_window.h"
#include "ui/anchors.h"
#include "ui/click_label.h"
#include "ui/descriptions_window.h"
#include "ui/instructions_window.h"
#include "ui/key_preview.h"
#include "ui/log_list.h"
#include "ui/message_box.h"
#include "ui/singleton.h"

namespace {

// The client area the design positions refer to: 489 by 443, less the status bar's 19
// at the bottom edge, which the window's own status bar takes.
constexpr int kDesignWidth = 489;
constexpr int kDesignHeight = 443;
constexpr int kStatusBarHeight = 19;

QFont DesignFont(const char* family, int pixelHeight, QFont::StyleHint hint) {
  QFont font(family);
  font.setStyleHint(hint);
  font.setPixelSize(pixelHeight);
  return font;
}

QToolButton* SpeedButton(QWidget* parent, const char* name, const char* hint, QStyle::StandardPixmap glyph) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setAutoRaise(true);  // flat
  button->setIcon(parent->style()->standardIcon(glyph));
  button->setIconSize(QSize(16, 16));
  button->setFocusPolicy(Qt::NoFocus);  // speed buttons take no focus
  return button;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setToolTip(hint);
  return box;
}

// The designed rectangle, widened when the caption needs more room than the design gave
// it: the style's box and gap before the caption are wider than the design's (with Tahoma,
// "Show airbase info" needs 5 pixels more), and a desktop without Tahoma or its stand-in
// sets the caption in a wider font.
QRect FitCaption(QWidget* w, QRect design) {
  design.setWidth(std::max(design.width(), w->sizeHint().width()));
  return design;
}

QAction* MenuItem(QMenu* menu, const char* name, const char* caption, Qt::Key key) {
  auto* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | key));
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

// The open dialog is kept for the next Open. What was typed into its file-name field goes
// with the closed dialog: left there, the field's completer pops up over the main window
// (and takes the keyboard) when the run changes the folder it follows, and the next Open
// would append to the old name.
void ForgetTypedName(QFileDialog* dialog) {
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  if (name == nullptr) return;
  if (QCompleter* completer = name->completer()) completer->popup()->hide();
  name->clear();
}

// The user's home folder with a trailing "/": the last-used folder before any archive.
std::string HomeFolder() {
  std::string home = QDir::homePath().toStdString();
  if (home.empty() || home.back() != '/') home += '/';
  return home;
}

}  // namespace

TShellPaths TShellPaths::OfExecutable() {
  const std::string exe = ::ExeFileName();
  return {ChangeFileExt(exe, ".ini"), ExtractFilePath(exe)};
}

TfrmMainZovUriv::TfrmMainZovUriv(TShellPaths paths, std::shared_ptr<const IRegistry> registry, QWidget* parent)
    : QMainWindow(parent),
      paths_(std::move(paths)),
      registry_(registry ? std::move(registry) : std::make_shared<TLinuxRegistry>()),
      st_(*this) {
  setObjectName("frmMainZovUriv");
  setWindowTitle("Brennick for DCS World");
  setFont(DesignFont("Tahoma", 11, QFont::SansSerif));
  BuildComponents();
  BuildMenu();
  // The window previews every key before the focused control.
  keyPreview_ = new TKeyPreview(this, [this](int key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); });
  // The single-instance guard checks once the window has its caption and its components,
  // before any create handler runs. A later copy renames this window "2nd instance",
  // clears the application's ShowMainForm when it reached the first copy, and asks the
  // application to end.
  sglOnlyOne = new TSingleton(this);
  sglOnlyOne->setObjectName("sglOnlyOne");
  sglOnlyOne->SetIdentification("Brennick-155");
  sglOnlyOne->Loaded();
  FLastUsed.clear();
}

TfrmMainZovUriv::~TfrmMainZovUriv() {
  if (busy_) QApplication::restoreOverrideCursor();
}

void TfrmMainZovUriv::BuildComponents() {
  auto* client = new QWidget(this);
  client->setObjectName("clientArea");
  setCentralWidget(client);
  const QSize design(kDesignWidth, kDesignHeight - kStatusBarHeight);
  client->setMinimumSize(design);  // the design's minimum window size, as far as the window manager lets us
  client->resize(design);
  auto* anchors = new TAnchors(client, design);
  const Qt::Edges all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
  const Qt::Edges leftBottom = Qt::LeftEdge | Qt::BottomEdge;
  const Qt::Edges topRight = Qt::TopEdge | Qt::RightEdge;

  lblDalvenor = new TClickLabel("lblDalvenor", client);  // FormShow gives it the About window's copyright
  lblDalvenor->setObjectName("lblDalvenor");
  lblDalvenor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDalvenor->setCursor(Qt::WhatsThisCursor);
  anchors->Place(lblDalvenor, QRect(345, 393, 124, 13), Qt::RightEdge | Qt::BottomEdge);
  connect(lblDalvenor, &TClickLabel::clicked, this, [this] { lblDalvenorClick(); });

  barStatus = new QStatusBar(this);
  barStatus->setObjectName("barStatus");
  barStatus->setSizeGripEnabled(false);
  barStatus->setFixedHeight(kStatusBarHeight);
  // The simple text is a permanent label, so menu status tips never wipe it.
  statusText_ = new QLabel(barStatus);
  statusText_->setObjectName("barStatusText");
  barStatus->addPermanentWidget(statusText_, 1);
  setStatusBar(barStatus);

  lstAnalysis = new TLogListView(client);
  lstAnalysis->setObjectName("lstAnalysis");
  lstAnalysis->setFont(DesignFont("Consolas", 12, QFont::Monospace));
  lstAnalysis->viewport()->setCursor(Qt::DragMoveCursor);
  anchors->Place(lstAnalysis, QRect(24, 48, 445, 314), all);

  chkShowAll = CheckBox(client, "chkShowAll", "  Fill out all fields in CSV", "Fill all fields in CSV output");
  chkShowAll->setChecked(true);
  anchors->Place(chkShowAll, FitCaption(chkShowAll, QRect(24, 392, 145, 17)), leftBottom);

  btnSave = SpeedButton(client, "btnSave", "Save to file ...", QStyle::SP_DialogSaveButton);
  anchors->Place(btnSave, QRect(412, 8, 25, 25), topRight);
  connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });

  btnClear = SpeedButton(client, "btnClear", "Clear list", QStyle::SP_DialogResetButton);
  anchors->Place(btnClear, QRect(443, 8, 25, 25), topRight);
  connect(btnClear, &QToolButton::clicked, this, [this] { btnClearClick(); });

  btnOpen = SpeedButton(client, "btnOpen", "Open a DCS mission archive (.miz)", QStyle::SP_DialogOpenButton);
  anchors->Place(btnOpen, QRect(381, 8, 25, 25), topRight);
  connect(btnOpen, &QToolButton::clicked, this, [this] { btnOpenClick(); });

  btnRepeat = SpeedButton(client, "btnRepeat", "Repeat archive", QStyle::SP_BrowserReload);
  anchors->Place(btnRepeat, QRect(350, 8, 25, 25), topRight);
  connect(btnRepeat, &QToolButton::clicked, this, [this] { btnRepeatClick(); });

  dlgOpenMission = new QFileDialog(this, "Open a  DCS World mission archive");
  dlgOpenMission->setObjectName("dlgOpenMission");
  dlgOpenMission->setFileMode(QFileDialog::ExistingFile);
  dlgOpenMission->setAcceptMode(QFileDialog::AcceptOpen);
  // Linux names are case-sensitive: list .miz in any letter case, as the run accepts it.
  dlgOpenMission->setNameFilter("DCSW mission file (*.[mM][iI][zZ])");
  dlgOpenMission->setOption(QFileDialog::HideNameFilterDetails);

  chkReduceSpam = CheckBox(client, "chkReduceSpam", "  Reduce log output", "Reduce the log output");
  chkReduceSpam->setChecked(true);
  anchors->Place(chkReduceSpam, FitCaption(chkReduceSpam, QRect(24, 369, 145, 17)), leftBottom);
  // The check box's click event follows every change of its state, also one made in code.
  connect(chkReduceSpam, &QCheckBox::toggled, this, [this] { Guarded([this] { chkReduceSpamClick(); }); });

  btnShowDescr = SpeedButton(client, "btnShowDescr", "Display the mission descriptions form",
                             QStyle::SP_FileDialogContentsView);
  btnShowDescr->setCheckable(true);
  anchors->Place(btnShowDescr, QRect(24, 8, 33, 33), Qt::LeftEdge | Qt::TopEdge);
  connect(btnShowDescr, &QToolButton::clicked, this, [this] { btnShowDescrClick(); });

  chkAirbaseInfo = CheckBox(client, "chkAirbaseInfo", "  Show airbase info", "Show/hide airbase info");
  anchors->Place(chkAirbaseInfo, FitCaption(chkAirbaseInfo, QRect(175, 369, 113, 17)), leftBottom);

  // The design's client area plus the menu bar and the status bar.
  resize(kDesignWidth, kDesignHeight);
}

void TfrmMainZovUriv::BuildMenu() {
  mnuMain = menuBar();
  mnuMain->setObjectName("mnuMain");
  mnuMain->setNativeMenuBar(false);

  mnuFile = mnuMain->addMenu("File");
  mnuFile->setObjectName("mnuFile");
  mnuOpen = MenuItem(mnuFile, "mnuOpen", "Open", Qt::Key_O);
  mnuRepeat = MenuItem(mnuFile, "mnuRepeat", "Repeat", Qt::Key_R);
  N1 = mnuFile->addSeparator();
  N1->setObjectName("N1");
  mnuSave = MenuItem(mnuFile, "mnuSave", "Save log", Qt::Key_S);
  mnuClear = MenuItem(mnuFile, "mnuClear", "Clear", Qt::Key_C);
  N2 = mnuFile->addSeparator();
  N2->setObjectName("N2");
  mnuShowDescr = MenuItem(mnuFile, "mnuShowDescr", "Show description", Qt::Key_D);
  mnuToggleWordWrap = MenuItem(mnuFile, "mnuToggleWordWrap", "Toggle word wrap", Qt::Key_W);

  mnuHelp = mnuMain->addMenu("Help");
  mnuHelp->setObjectName("mnuHelp");
  mnuInstructions = MenuItem(mnuHelp, "mnuInstructions", "Instructions", Qt::Key_I);
  mnuAbout = MenuItem(mnuHelp, "mnuAbout", "About", Qt::Key_A);

  mnuExit = mnuMain->addAction("Exit");
  mnuExit->setObjectName("mnuExit");

  // A shortcut is active while its window is active, menu hidden or not.
  for (QAction* item : {mnuOpen, mnuRepeat, mnuSave, mnuClear, mnuShowDescr, mnuToggleWordWrap, mnuInstructions,
                        mnuAbout}) {
    addAction(item);
  }
  connect(mnuOpen, &QAction::triggered, this, [this] { btnOpenClick(); });
  connect(mnuRepeat, &QAction::triggered, this, [this] { btnRepeat->click(); });
  connect(mnuSave, &QAction::triggered, this, [this] { btnSaveClick(); });
  connect(mnuClear, &QAction::triggered, this, [this] { btnClearClick(); });
  connect(mnuShowDescr, &QAction::triggered, this, [this] { mnuShowDescrClick(); });
  connect(mnuToggleWordWrap, &QAction::triggered, this, [this] { mnuToggleWordWrapClick(); });
  connect(mnuInstructions, &QAction::triggered, this, [this] { mnuInstructionsClick(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAboutClick(); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExitClick(); });
}

// ---- errors ---------------------------------------------------------------------------

void TfrmMainZovUriv::Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    RestoreAfterError();
    ShowCurrentException(this);
  }
}

// After a command failed part-way the window is usable again: normal cursor, commands
// enabled, logging on, the current directory back in the last-used folder.
void TfrmMainZovUriv::RestoreAfterError() {
  SetBusyCursor(false);
  SetCommandsEnabled(true);
  st_.LogEnabled = true;
  if (!FLastUsed.empty() && chdir(FLastUsed.c_str()) != 0) {
    // The folder may be gone; the next run reports what it finds.
  }
}

// ---- life cycle -----------------------------------------------------------------------

void TfrmMainZovUriv::FormCreate() {
  setAcceptDrops(true);
  {
    const TIniFile ini(paths_.SettingsFile);
    move(x(), ini.ReadInteger("MAIN", "Top", y()));
    move(ini.ReadInteger("MAIN", "Left", x()), y());
    resize(width(), ini.ReadInteger("MAIN", "Height", height()));
    resize(ini.ReadInteger("MAIN", "Width", width()), height());
    chkReduceSpam->setChecked(ini.ReadBool("MAIN", "ReduceSpam", true));
    chkAirbaseInfo->setChecked(ini.ReadBool("MAIN", "ShowAirbase", false));
    chkShowAll->setChecked(ini.ReadBool("MAIN", "ShowAll", false));
    chkAirbaseInfo->setVisible(!chkReduceSpam->isChecked());
    FLastUsed = ini.ReadString("PATH", "LastUsed", HomeFolder());
  }
  if (FLastUsed.empty()) FLastUsed = paths_.ExeFolder;
  dlgOpenMission->setDirectory(QString::fromStdString(FLastUsed));
  Find7Zip(st_, *registry_);
}

void TfrmMainZovUriv::FormShow() {
  if (frmAbout_) lblDalvenor->setText(frmAbout_->lblCopyright->text());
}

void TfrmMainZovUriv::FormClose() {
  if (frmMizDescr_) frmMizDescr_->Close();
  TIniFile ini(paths_.SettingsFile);
  ini.WriteInteger("MAIN", "Top", y());
  ini.WriteInteger("MAIN", "Left", x());
  ini.WriteInteger("MAIN", "Height", height());
  ini.WriteInteger("MAIN", "Width", width());
  ini.WriteBool("MAIN", "ReduceSpam", chkReduceSpam->isChecked());
  ini.WriteBool("MAIN", "ShowAirbase", chkAirbaseInfo->isChecked());
  ini.WriteBool("MAIN", "ShowAll", chkShowAll->isChecked());
  if (!FLastUsed.empty()) ini.WriteString("PATH", "LastUsed", FLastUsed);
  setAcceptDrops(false);
}

void TfrmMainZovUriv::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    Guarded([this] { FormShow(); });
  }
}

void TfrmMainZovUriv::closeEvent(QCloseEvent* event) {
  // A settings file that cannot be written never keeps the program from ending: the
  // error is shown once and the close completes.
  Guarded([this] { FormClose(); });
  setAcceptDrops(false);
  event->accept();
  emit Closed();
}

// ---- small handlers -------------------------------------------------------------------

void TfrmMainZovUriv::chkReduceSpamClick() { chkAirbaseInfo->setVisible(!chkReduceSpam->isChecked()); }

void TfrmMainZovUriv::lblDalvenorClick() {
  Guarded([this] {
    if (frmAbout_) frmAbout_->exec();
  });
}

void TfrmMainZovUriv::mnuExitClick() { close(); }

// ---- commands -------------------------------------------------------------------------

void TfrmMainZovUriv::RunArchive(const std::string& path) {
  ProcessArchive(st_, ab_, path);
}

void TfrmMainZovUriv::btnOpenClick() {
  Guarded([this] {
    const bool accepted = dlgOpenMission->exec() == QDialog::Accepted;
    const QStringList files = accepted ? dlgOpenMission->selectedFiles() : QStringList();
    ForgetTypedName(dlgOpenMission);
    if (files.isEmpty()) return;
    st_.MissionPath = files.first().toStdString();
    FLastUsed = ExtractFilePath(st_.MissionPath);
    dlgOpenMission->setDirectory(QString::fromStdString(FLastUsed));
    RunArchive(st_.MissionPath);
  });
}

void TfrmMainZovUriv::btnRepeatClick() {
  Guarded([this] {
    if (!st_.MissionPath.empty()) RunArchive(st_.MissionPath);
    else Log(st_, "Sorry, no .miz file to repeat :(");
  });
}

void TfrmMainZovUriv::btnClearClick() {
  Guarded([this] { ClearResults(st_); });
}

void TfrmMainZovUriv::btnSaveClick() {
  Guarded([this] {
    // Save never replaces the archive itself nor writes files without a name.
    if (!ArchiveExtensionAccepted(st_, st_.MissionPath)) {
      Log(st_, "Sorry, no .miz file to save :(");
      return;
    }
    const std::string logName = ChangeFileExt(st_.MissionPath, ".log");
    const std::string csvName = ChangeFileExt(st_.MissionPath, ".csv");
    const std::string txtName = ChangeFileExt(st_.MissionPath, ".txt");
    Log(st_, "Saving Overview to     '" + csvName + "'.");
    Log(st_, "Saving Log to          '" + logName + "'.");
    Log(st_, "Saving Descriptions to '" + txtName + "'.");
    Log(st_, "");

    TStringList logLines;
    const TLogListModel& log = *lstAnalysis->LogModel();
    for (int i = 0; i < log.Count(); ++i) logLines.Add(log.Line(i));
    logLines.SaveToFile(logName);
    st_.CsvLines.SaveToFile(csvName);

    TStringList descriptions;
    if (frmMizDescr_) {
      for (TDescrLabel label :
           {TDescrLabel::MizName, TDescrLabel::FileDateTime, TDescrLabel::MizTheatre, TDescrLabel::MizDateTime}) {
        descriptions.Add(frmMizDescr_->Label(label)->text().toStdString());
      }
    }
    descriptions.Add("");
    const std::string rule(22, '-');
    const std::pair<const char*, TDescrMemo> sections[] = {{" DESCRIPTION", TDescrMemo::Mission},
                                                           {" BLUES TASKING", TDescrMemo::Blues},
                                                           {" REDS TASKING", TDescrMemo::Reds},
                                                           {" NEUTRALS TASKING", TDescrMemo::Neutrals}};
    for (size_t i = 0; i < std::size(sections); ++i) {
      descriptions.Add(rule);
      descriptions.Add(sections[i].first);
      descriptions.Add(rule);
      descriptions.Add("");
      if (frmMizDescr_) {
        for (const std::string& line : frmMizDescr_->MemoLines(sections[i].second)) descriptions.Add(line);
      }
      if (i + 1 < std::size(sections)) descriptions.Add("");
    }
    descriptions.SaveToFile(txtName);
  });
}

void TfrmMainZovUriv::btnShowDescrClick() {
  Guarded([this] {
    if (frmMizDescr_) {
      if (btnShowDescr->isChecked()) frmMizDescr_->show();
      else frmMizDescr_->hide();
    }
    DumpAirbaseTable(st_, ab_, paths_.ExeFolder);
  });
}

void TfrmMainZovUriv::mnuShowDescrClick() {
  btnShowDescr->setChecked(!btnShowDescr->isChecked());
  btnShowDescrClick();
}

void TfrmMainZovUriv::mnuToggleWordWrapClick() {
  Guarded([this] {
    if (!frmMizDescr_) return;
    frmMizDescr_->btnWordWrap->setChecked(!frmMizDescr_->btnWordWrap->isChecked());
    frmMizDescr_->btnWordWrapClick();
  });
}

void TfrmMainZovUriv::mnuInstructionsClick() {
  Guarded([this] {
    if (frmInstructions_) frmInstructions_->exec();
  });
}

void TfrmMainZovUriv::mnuAboutClick() {
  Guarded([this] {
    const std::string changes = frmAbout_ ? frmAbout_->lblChanges->text().toStdString() : std::string();
    const std::string text = "Program: " + QString::fromStdString(ExeFileName()).toUpper().toStdString() +
                             " - Brennick" + "\nVersion: " + VersionText() + "\nUser: " + UserAtComputer() +
                             "\n\nPurpose: DCS mission file contents analysis." + "\n\nLatest changes:" + "\n" +
                             changes;
    ShowMessageBox(this, text);
  });
}

void TfrmMainZovUriv::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  Guarded([&] {
    const bool ctrl = shift & Qt::ControlModifier, alt = shift & Qt::AltModifier, sh = shift & Qt::ShiftModifier;
    // A menu item's shortcut belongs to the menu: a press of it that reaches the key
    // handler all the same (on X11, repeats of the key while the command's modal dialog
    // held the keyboard) never runs the command a second time.
    if (ctrl && alt && !sh) {
      for (const QAction* item : {mnuOpen, mnuRepeat, mnuSave, mnuClear, mnuShowDescr, mnuToggleWordWrap,
                                  mnuInstructions, mnuAbout}) {
        if (item->isEnabled() && item->shortcut() == QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(key))) return;
      }
    }
    if (ctrl && alt) {
      switch (key) {
        case Qt::Key_A: mnuAbout->trigger(); break;
        case Qt::Key_B: chkAirbaseInfo->setChecked(!chkAirbaseInfo->isChecked()); break;
        case Qt::Key_C: btnClear->click(); break;
        case Qt::Key_D: mnuShowDescrClick(); break;
        case Qt::Key_F: chkShowAll->setChecked(!chkShowAll->isChecked()); break;
        case Qt::Key_I: mnuInstructions->trigger(); break;
        case Qt::Key_O: btnOpen->click(); break;
        case Qt::Key_R: btnRepeat->click(); break;
        case Qt::Key_S: btnSave->click(); break;
        case Qt::Key_V: lblDalvenorClick(); break;  // the About window, shown modally
        case Qt::Key_W: mnuToggleWordWrapClick(); break;
        case Qt::Key_X: chkReduceSpam->setChecked(!chkReduceSpam->isChecked()); break;
        default: break;
      }
    } else if (sh && alt) {
      if (key == Qt::Key_T) st_.TraceEnabled = !st_.TraceEnabled;
      else if (key == Qt::Key_V) st_.AllowTrkFiles = !st_.AllowTrkFiles;
    }
  });
}

// ---- file drop ------------------------------------------------------------------------

namespace {

// Files from the file manager: every dropped item a local file.
bool HoldsLocalFiles(const QMimeData* data) {
  if (!data->hasUrls()) return false;
  const QList<QUrl> urls = data->urls();
  return !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

}  // namespace

void TfrmMainZovUriv::dragEnterEvent(QDragEnterEvent* event) {
  if (HoldsLocalFiles(event->mimeData())) event->acceptProposedAction();
}

void TfrmMainZovUriv::dragMoveEvent(QDragMoveEvent* event) {
  if (HoldsLocalFiles(event->mimeData())) event->acceptProposedAction();
}

void TfrmMainZovUriv::dropEvent(QDropEvent* event) {
  if (!HoldsLocalFiles(event->mimeData())) return;
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) paths << url.toLocalFile();
  event->acceptProposedAction();
  // The drop returns at once, so the file manager is never kept waiting for the run.
  QTimer::singleShot(0, this, [this, paths] { WMDropFiles(paths); });
}

void TfrmMainZovUriv::WMDropFiles(const QStringList& paths) {
  Guarded([&] {
    if (paths.size() == 1) {
      st_.MissionPath = paths.first().toStdString();
      FLastUsed = ExtractFilePath(st_.MissionPath);
      dlgOpenMission->setDirectory(QString::fromStdString(FLastUsed));
      if (ArchiveExtensionAccepted(st_, st_.MissionPath)) {
        RunArchive(st_.MissionPath);
      } else {
        Beep();
        ShowMessageBox(this, "Uhm... No, please drop a DCS World .miz file!");
      }
    } else {
      Beep();
      ShowMessageBox(this, "Naah... Only one DCS World .miz file at a time please!");
      SetStatusText("Drop failure! Only one .miz file please!");
    }
  });
}

// ---- the analysis host ----------------------------------------------------------------

void TfrmMainZovUriv::AppendLogLine(const std::string& line) { lstAnalysis->LogModel()->Append(line); }

void TfrmMainZovUriv::ClearLog() { lstAnalysis->LogModel()->Clear(); }

void TfrmMainZovUriv::SetStatusText(const std::string& text) { statusText_->setText(QString::fromStdString(text)); }

std::string TfrmMainZovUriv::StatusText() const { return statusText_->text().toStdString(); }

bool TfrmMainZovUriv::ReduceSpamChecked() const { return chkReduceSpam->isChecked(); }
bool TfrmMainZovUriv::AirbaseInfoChecked() const { return chkAirbaseInfo->isChecked(); }
bool TfrmMainZovUriv::ShowAllChecked() const { return chkShowAll->isChecked(); }

void TfrmMainZovUriv::SetLabelCaption(TDescrLabel label, const std::string& caption) {
  if (frmMizDescr_) frmMizDescr_->Label(label)->setText(QString::fromStdString(caption));
}

void TfrmMainZovUriv::ClearMemo(TDescrMemo memo) {
  if (frmMizDescr_) frmMizDescr_->ClearMemo(memo);
}

void TfrmMainZovUriv::AddMemoLine(TDescrMemo memo, const std::string& line) {
  if (frmMizDescr_) frmMizDescr_->AddMemoLine(memo, QString::fromStdString(line));
}

void TfrmMainZovUriv::Beep() { QApplication::beep(); }

void TfrmMainZovUriv::ShowMessage(const std::string& text) { ShowMessageBox(this, text); }

void TfrmMainZovUriv::SetCommandsEnabled(bool enabled) {
  if (!enabled) {
    mnuExit->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnClear, btnSave, btnOpen, btnRepeat, chkReduceSpam,
                                                      chkAirbaseInfo, chkShowAll, lblDalvenor}) {
      w->setEnabled(false);
    }
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{lblDalvenor, chkShowAll, chkAirbaseInfo, chkReduceSpam,
                                                      btnRepeat, btnOpen, btnSave, btnClear}) {
      w->setEnabled(true);
    }
    mnuExit->setEnabled(true);
  }
}

void TfrmMainZovUriv::SetBusyCursor(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void TfrmMainZovUriv::SetRepeatHint(const std::string& hint) { btnRepeat->setToolTip(QString::fromStdString(hint)); }

// The run's log header and the About message take these from the About window.
std::string TfrmMainZovUriv::ExeFileName() const { return TfrmAbout::GetExeFileName(); }

std::string TfrmMainZovUriv::UserAtComputer() const { return TfrmAbout::GetUserAtComputer(); }

std::string TfrmMainZovUriv::VersionText() const {
  return frmAbout_ ? frmAbout_->lblVersion->text().toStdString() : std::string();
}
