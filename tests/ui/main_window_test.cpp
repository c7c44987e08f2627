#include "ui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <functional>

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "support/corpus.h"
#include "tests/ui/ui_fixture.h"
#include "ui/about_window.h"
#include "ui/click_label.h"
#include "ui/instructions_window.h"
#include "ui/log_list.h"
#include "ui/singleton.h"

namespace {

using namespace ui_test;
using Strings = std::vector<std::string>;
constexpr auto CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr auto ShiftAlt = Qt::ShiftModifier | Qt::AltModifier;

// The home folder as the environment names it (the test program's own, see
// tests/support/scratch_home.cpp), with a trailing "/".
std::string HomeWithSlash() {
  const char* value = std::getenv("HOME");
  std::string home = value != nullptr ? value : "";
  if (home.empty() || home.back() != '/') home += '/';
  return home;
}

Strings SplitCrLf(const std::string& bytes, bool* allCrLf) {
  Strings lines;
  *allCrLf = bytes.empty() || (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) break;
    if (lf == 0 || bytes[lf - 1] != '\r') *allCrLf = false;
    lines.push_back(bytes.substr(start, lf - 1 - start));
    start = lf + 1;
  }
  return lines;
}

using MainWindow = UiTest;

// ---- components and layout ------------------------------------------------------------

TEST_F(MainWindow, EveryComponentHasItsNameGeometryAndHint) {
  CreateWindows();
  ShowMain();
  EXPECT_EQ(main->windowTitle().toStdString(), "Brennick for DCS World");
  EXPECT_EQ(main->centralWidget()->size(), QSize(489, 424));
  EXPECT_EQ(main->barStatus->height(), 19);
  EXPECT_EQ(main->findChild<QStatusBar*>("barStatus"), main->barStatus);

  struct Case {
    const char* name;
    QRect rect;
    const char* hint;
  };
  const Case cases[] = {
      {"lblDalvenor", {345, 393, 124, 13}, ""},
      {"lstAnalysis", {24, 48, 445, 314}, ""},
      {"btnSave", {412, 8, 25, 25}, "Save to file ..."},
      {"btnClear", {443, 8, 25, 25}, "Clear list"},
      {"btnOpen", {381, 8, 25, 25}, "Open a DCS mission archive (.miz)"},
      {"btnRepeat", {350, 8, 25, 25}, "Repeat archive"},
      {"btnShowDescr", {24, 8, 33, 33}, "Display the mission descriptions form"},
      {"chkShowAll", {24, 392, 145, 17}, "Fill all fields in CSV output"},
      {"chkReduceSpam", {24, 369, 145, 17}, "Reduce the log output"},
      {"chkAirbaseInfo", {175, 369, 113, 17}, "Show/hide airbase info"},
  };
  for (const auto& c : cases) {
    auto* w = main->findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    const QRect g = w->geometry();
    EXPECT_EQ(g.topLeft(), c.rect.topLeft()) << c.name;
    EXPECT_EQ(g.height(), c.rect.height()) << c.name;
    // Check boxes widen when their caption needs more room than the design gave it.
    if (QString(c.name).startsWith("chk")) EXPECT_GE(g.width(), c.rect.width()) << c.name;
    else EXPECT_EQ(g.width(), c.rect.width()) << c.name;
    EXPECT_EQ(w->toolTip().toStdString(), c.hint) << c.name;
  }
  EXPECT_EQ(main->chkShowAll->text().toStdString(), "  Fill out all fields in CSV");
  EXPECT_EQ(main->chkReduceSpam->text().toStdString(), "  Reduce log output");
  EXPECT_EQ(main->chkAirbaseInfo->text().toStdString(), "  Show airbase info");
  EXPECT_TRUE(main->btnShowDescr->isCheckable());
  EXPECT_EQ(main->lblDalvenor->cursor().shape(), Qt::WhatsThisCursor);
  EXPECT_TRUE(main->lblDalvenor->alignment() & Qt::AlignRight);
  EXPECT_EQ(main->lstAnalysis->font().pixelSize(), 12);
  EXPECT_EQ(main->font().pixelSize(), 11);
  // A caption the check box shows whole.
  for (QCheckBox* box : {main->chkShowAll, main->chkReduceSpam, main->chkAirbaseInfo}) {
    EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
  }

  EXPECT_EQ(main->dlgOpenMission->objectName().toStdString(), "dlgOpenMission");
  EXPECT_EQ(main->dlgOpenMission->windowTitle().toStdString(), "Open a  DCS World mission archive");
}

TEST_F(MainWindow, MenuItemsCarryTheirCaptionsAndCtrlAltShortcuts) {
  CreateWindows();
  struct Case {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  const Case cases[] = {{"mnuOpen", "Open", "Ctrl+Alt+O"},
                        {"mnuRepeat", "Repeat", "Ctrl+Alt+R"},
                        {"mnuSave", "Save log", "Ctrl+Alt+S"},
                        {"mnuClear", "Clear", "Ctrl+Alt+C"},
                        {"mnuShowDescr", "Show description", "Ctrl+Alt+D"},
                        {"mnuToggleWordWrap", "Toggle word wrap", "Ctrl+Alt+W"},
                        {"mnuInstructions", "Instructions", "Ctrl+Alt+I"},
                        {"mnuAbout", "About", "Ctrl+Alt+A"},
                        {"mnuExit", "Exit", ""}};
  for (const auto& c : cases) {
    auto* item = main->findChild<QAction*>(c.name);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->text().toStdString(), c.caption);
    EXPECT_EQ(item->shortcut().toString().toStdString(), c.shortcut) << c.name;
  }
  // Display order: File, Help and Exit at the top; the File items with two separators.
  QStringList top;
  for (QAction* a : main->mnuMain->actions()) top << a->text();
  EXPECT_EQ(top, QStringList({"File", "Help", "Exit"}));
  QStringList file;
  for (QAction* a : main->mnuFile->actions()) file << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(file, QStringList({"Open", "Repeat", "-", "Save log", "Clear", "-", "Show description",
                               "Toggle word wrap"}));
  EXPECT_EQ(main->mnuHelp->actions().size(), 2);
}

TEST_F(MainWindow, AnchoredControlsFollowAResize) {
  CreateWindows();
  ShowMain();
  main->resize(main->width() + 100, main->height() + 60);
  QCoreApplication::processEvents();
  EXPECT_EQ(main->lstAnalysis->geometry(), QRect(24, 48, 545, 374));
  EXPECT_EQ(main->btnClear->geometry().topLeft(), QPoint(543, 8));
  EXPECT_EQ(main->btnShowDescr->geometry().topLeft(), QPoint(24, 8));
  EXPECT_EQ(main->chkShowAll->geometry().topLeft(), QPoint(24, 452));
  EXPECT_EQ(main->lblDalvenor->geometry().topLeft(), QPoint(445, 453));
  // Never smaller than the design.
  main->resize(200, 200);
  QCoreApplication::processEvents();
  EXPECT_GE(main->centralWidget()->width(), 489);
  EXPECT_GE(main->centralWidget()->height(), 424);
}

TEST_F(MainWindow, TheOpenDialogListsMizArchivesInAnyLetterCase) {
  for (const char* name : {"a.miz", "B.MIZ", "c.Miz", "d.txt", "e.miz.bak"}) folder.Write(std::string("m/") + name, "x");
  CreateWindows();
  QFileDialog* dialog = main->dlgOpenMission;
  dialog->setDirectory(QString::fromStdString(folder.PathOf("m")));
  dialog->show();
  auto* view = dialog->findChild<QAbstractItemView*>("listView");
  ASSERT_NE(view, nullptr);
  QStringList listed;
  ASSERT_TRUE(WaitFor([&] {
    listed.clear();
    const QModelIndex root = view->rootIndex();
    for (int i = 0; i < view->model()->rowCount(root); ++i) listed << view->model()->index(i, 0, root).data().toString();
    listed.sort();
    return listed.size() >= 3;
  }));
  QCoreApplication::processEvents();
  EXPECT_EQ(listed, QStringList({"B.MIZ", "a.miz", "c.Miz"}));
  dialog->reject();
}

// ---- settings -------------------------------------------------------------------------

TEST_F(MainWindow, WithoutASettingsFileTheDefaultsApply) {
  CreateWindows();
  EXPECT_TRUE(main->chkReduceSpam->isChecked());
  EXPECT_FALSE(main->chkAirbaseInfo->isChecked());
  EXPECT_TRUE(main->chkAirbaseInfo->isHidden());
  EXPECT_FALSE(main->chkShowAll->isChecked());
  EXPECT_EQ(main->FLastUsed, HomeWithSlash());
  EXPECT_EQ(main->dlgOpenMission->directory().absolutePath().toStdString() + "/", HomeWithSlash());
  EXPECT_EQ(main->pos(), QPoint(0, 0));
  EXPECT_FALSE(folder.Exists("brennick.ini"));
  // The 7-Zip search wrote its lines (the fake registry has no 7-Zip).
  EXPECT_FALSE(LogLines().empty());
}

TEST_F(MainWindow, OddStoredValuesReadByTheProfileRules) {
  struct Case {
    const char* ini;
    bool reduceSpam, airbaseInfo, showAll, airbaseVisible;
    int top;
    const char* lastUsed;  // "" for the executable's folder
  };
  const Case cases[] = {
      {"[MAIN]\nTop=0x20\nReduceSpam=2\nShowAll=yes\n[PATH]\nLastUsed=\n", true, false, false, false, 32, ""},
      {"[MAIN]\nReduceSpam=yes\nShowAirbase=1\nShowAll=1\n[PATH]\nLastUsed=/srv/m/\n", true, true, true, false, 0,
       "/srv/m/"},
      {"[MAIN]\r\nTop=7\r\nReduceSpam=0\r\n", false, false, false, true, 7, nullptr},
  };
  for (const auto& c : cases) {
    folder.Write("brennick.ini", c.ini);
    CreateWindows();
    EXPECT_EQ(main->chkReduceSpam->isChecked(), c.reduceSpam) << c.ini;
    EXPECT_EQ(main->chkAirbaseInfo->isChecked(), c.airbaseInfo) << c.ini;
    EXPECT_EQ(main->chkShowAll->isChecked(), c.showAll) << c.ini;
    EXPECT_EQ(!main->chkAirbaseInfo->isHidden(), c.airbaseVisible) << c.ini;
    EXPECT_EQ(main->y(), c.top) << c.ini;
    const std::string expected = c.lastUsed == nullptr ? HomeWithSlash() : *c.lastUsed ? c.lastUsed : Paths().ExeFolder;
    EXPECT_EQ(main->FLastUsed, expected) << c.ini;
    descr.reset();
    main.reset();
  }
}

TEST_F(MainWindow, SettingsRoundTripThroughTheIniFile) {
  CreateWindows();
  ShowMain();
  main->move(40, 30);
  main->resize(600, 520);
  main->chkReduceSpam->setChecked(false);
  main->chkAirbaseInfo->setChecked(true);
  main->chkShowAll->setChecked(true);
  main->FLastUsed = "/srv/missions/";
  descr->btnWordWrap->setChecked(false);
  QSignalSpy closed(main.get(), &TfrmMainZovUriv::Closed);
  main->close();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_TRUE(messages.empty());

  const std::string ini = folder.Read("brennick.ini");
  // Sections in the order of their first write: the descriptions window closes first.
  const size_t d = ini.find("[DESCR]"), m = ini.find("[MAIN]"), p = ini.find("[PATH]");
  ASSERT_NE(d, std::string::npos);
  EXPECT_LT(d, m);
  EXPECT_LT(m, p);
  EXPECT_NE(ini.find("ReduceSpam=0\nShowAirbase=1\nShowAll=1\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("LastUsed=/srv/missions/\n"), std::string::npos);
  EXPECT_NE(ini.find("WordWrap=0\n"), std::string::npos);
  EXPECT_EQ(ini.find('\r'), std::string::npos);

  descr.reset();
  main.reset();
  CreateWindows();
  EXPECT_EQ(main->size(), QSize(600, 520));
  EXPECT_FALSE(main->chkReduceSpam->isChecked());
  EXPECT_TRUE(main->chkAirbaseInfo->isChecked());
  EXPECT_FALSE(main->chkAirbaseInfo->isHidden());
  EXPECT_TRUE(main->chkShowAll->isChecked());
  EXPECT_EQ(main->FLastUsed, "/srv/missions/");
  EXPECT_FALSE(descr->btnWordWrap->isChecked());
}

TEST_F(MainWindow, ASettingsFileThatCannotBeWrittenStillLetsTheWindowClose) {
  // A folder in the settings file's place: no one can write it, root included.
  std::filesystem::create_directories(folder.PathOf("brennick.ini"));
  CreateWindows();
  ShowMain();
  QSignalSpy closed(main.get(), &TfrmMainZovUriv::Closed);
  main->close();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(main->isVisible());
  ASSERT_EQ(messages.size(), 1u);  // shown once
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_EQ(messages[0].text, "In " + folder.PathOf("brennick.ini") + " kann nicht geschrieben werden");
}

// A folder name may hold a line break, and the last-used folder comes from the dropped
// path: written as it stands, it would plant an [INSTR] section that the Instructions
// window reads at its next show. The settings file keeps one line per key instead, and
// the folder stored before stays.
TEST_F(MainWindow, ADroppedPathWithALineBreakInItsFolderPlantsNothingInTheSettingsFile) {
  const std::string before = folder.Path() + "before/";
  std::filesystem::create_directories(before);
  for (const char* lineEnd : {"\n", "\r", "\r\n"}) {
    const std::string end = lineEnd;
    const std::string odd = folder.Path() + "odd" + end + "[INSTR]" + end + "Top=999" + end + "x";
    std::filesystem::create_directories(odd);
    const std::string dropped = folder.Write(odd.substr(folder.Path().size()) + "/notes.txt", "text");
    folder.Write("brennick.ini", "[PATH]\nLastUsed=" + before + "\n");
    CreateWindows();
    ShowMain();
    Drop(Files({dropped}));
    ASSERT_TRUE(WaitFor([&] { return !main->State().MissionPath.empty(); }));
    EXPECT_EQ(main->FLastUsed, odd + "/");  // refused for its extension, the folder taken all the same
    main->close();

    const std::string ini = folder.Read("brennick.ini");
    EXPECT_EQ(ini.find("[INSTR]"), std::string::npos) << ini;
    EXPECT_EQ(ini.find('\r'), std::string::npos) << ini;
    const TIniFile settings(folder.PathOf("brennick.ini"));
    EXPECT_EQ(settings.ReadString("PATH", "LastUsed", ""), before);
    EXPECT_EQ(settings.ReadInteger("INSTR", "Top", -1), -1);
    EXPECT_EQ(settings.ReadInteger("MAIN", "Width", -1), main->width());
    descr.reset();
    main.reset();
    std::filesystem::remove_all(odd);
  }
  EXPECT_EQ(messages.size(), 3u);  // the three refused drops, nothing from the settings
}

// ---- keys and commands ----------------------------------------------------------------

TEST_F(MainWindow, CtrlAltAndShiftAltKeysFlipTheirSwitches) {
  CreateWindows();
  ShowMain();
  QWidget* focus = main->lstAnalysis;
  focus->setFocus();
  auto& st = main->State();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::function<bool()> state;
  };
  const Case cases[] = {
      {Qt::Key_B, CtrlAlt, [&] { return main->chkAirbaseInfo->isChecked(); }},
      {Qt::Key_F, CtrlAlt, [&] { return main->chkShowAll->isChecked(); }},
      {Qt::Key_X, CtrlAlt, [&] { return main->chkReduceSpam->isChecked(); }},
      {Qt::Key_F, CtrlAlt | Qt::ShiftModifier, [&] { return main->chkShowAll->isChecked(); }},
      {Qt::Key_T, ShiftAlt, [&] { return st.TraceEnabled; }},
      {Qt::Key_V, ShiftAlt, [&] { return st.AllowTrkFiles; }},
  };
  for (const auto& c : cases) {
    const bool before = c.state();
    QTest::keyClick(focus, c.key, c.mods);
    EXPECT_EQ(c.state(), !before) << QKeySequence(c.key | c.mods).toString().toStdString();
    QTest::keyClick(focus, c.key, c.mods);
    EXPECT_EQ(c.state(), before) << QKeySequence(c.key | c.mods).toString().toStdString();
  }
  // Ctrl+Alt+X also shows or hides "Show airbase info" through the check box's handler.
  QTest::keyClick(focus, Qt::Key_X, CtrlAlt);
  EXPECT_FALSE(main->chkAirbaseInfo->isHidden());
  QTest::keyClick(focus, Qt::Key_X, CtrlAlt);
  EXPECT_TRUE(main->chkAirbaseInfo->isHidden());

  // Keys outside the tables do nothing: Ctrl+Shift+Alt+T takes the Ctrl+Alt branch.
  const bool trace = st.TraceEnabled, trk = st.AllowTrkFiles;
  const bool checks[] = {main->chkAirbaseInfo->isChecked(), main->chkShowAll->isChecked(),
                         main->chkReduceSpam->isChecked()};
  const size_t logSize = LogLines().size();
  QTest::keyClick(focus, Qt::Key_T, CtrlAlt | Qt::ShiftModifier);
  QTest::keyClick(focus, Qt::Key_1, CtrlAlt);
  QTest::keyClick(focus, Qt::Key_F5, CtrlAlt);
  QTest::keyClick(focus, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(focus, Qt::Key_B, Qt::AltModifier);
  QTest::keyClick(focus, Qt::Key_T, Qt::ShiftModifier);
  EXPECT_EQ(st.TraceEnabled, trace);
  EXPECT_EQ(st.AllowTrkFiles, trk);
  EXPECT_EQ(main->chkAirbaseInfo->isChecked(), checks[0]);
  EXPECT_EQ(main->chkShowAll->isChecked(), checks[1]);
  EXPECT_EQ(main->chkReduceSpam->isChecked(), checks[2]);
  EXPECT_EQ(LogLines().size(), logSize);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, AMenuShortcutRunsItsCommandOnceAndTheKeyHandlerTakesItWithShift) {
  CreateWindows();
  ShowMain();
  main->lstAnalysis->setFocus();
  const std::string sorry = "Sorry, no .miz file to repeat :(";
  auto count = [&] {
    const Strings log = LogLines();
    return std::count(log.begin(), log.end(), sorry);
  };
  QTest::keyClick(main->lstAnalysis, Qt::Key_R, CtrlAlt);  // the menu takes it
  EXPECT_EQ(count(), 1);
  QTest::keyClick(main->lstAnalysis, Qt::Key_R, CtrlAlt | Qt::ShiftModifier);  // the key handler
  EXPECT_EQ(count(), 2);
  // A press of a menu shortcut that reaches the key handler all the same is left to the
  // menu.
  main->FormKeyDown(Qt::Key_R, CtrlAlt);
  EXPECT_EQ(count(), 2);
  main->mnuRepeat->setEnabled(false);
  main->FormKeyDown(Qt::Key_R, CtrlAlt);  // a disabled item takes nothing
  EXPECT_EQ(count(), 3);
  main->mnuRepeat->setEnabled(true);

  // Ctrl+Alt+O opens the open dialog once; with Shift through the key handler, once too.
  // The dialog's runs are counted as they end; a key typed into the dialog while the
  // command runs its modal loop cancels it (typed again until the dialog is gone).
  QSignalSpy runs(main->dlgOpenMission, &QDialog::finished);
  auto escape = [](QWidget* modal) { QTest::keyClick(modal->windowHandle(), Qt::Key_Escape); };
  // Through the window system's queue, as a real key press comes, so the shortcut map
  // and the key handler meet as they do on the desktop. The short wait afterwards gives a
  // second run, if any were queued, its chance to show.
  EXPECT_EQ(AnswerModal([&] {
              QTest::keyClick(main->windowHandle(), Qt::Key_O, CtrlAlt);
              WaitFor([] { return false; }, 150);
            }, escape).shown,
            main->dlgOpenMission);
  EXPECT_EQ(runs.count(), 1);
  EXPECT_EQ(AnswerModal([&] {
              QTest::keyClick(main->lstAnalysis, Qt::Key_O, CtrlAlt | Qt::ShiftModifier);
              WaitFor([] { return false; }, 150);
            }, escape).shown,
            main->dlgOpenMission);
  EXPECT_EQ(runs.count(), 2);
  EXPECT_TRUE(main->State().MissionPath.empty());  // cancelled: nothing changes
}

TEST_F(MainWindow, ClearEmptiesTheLogListsAndMemosButKeepsTheLabels) {
  CreateWindows();
  ShowMain();
  auto& st = main->State();
  main->AppendLogLine("a line");
  st.CsvLines.Add("csv");
  st.MissionLines.Add("mission = ");
  st.TotalUnits = 5;
  st.LinkUnits.emplace(1, TLinkUnit{});
  main->SetLabelCaption(TDescrLabel::MizName, "name label");
  main->AddMemoLine(TDescrMemo::Reds, "red task");
  QTest::keyClick(main->lstAnalysis, Qt::Key_C, CtrlAlt);
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(st.CsvLines.Count(), 0);
  EXPECT_EQ(st.MissionLines.Count(), 0);
  EXPECT_EQ(st.TotalUnits, 0);
  EXPECT_TRUE(st.LinkUnits.empty());
  for (TDescrMemo memo : {TDescrMemo::Mission, TDescrMemo::Blues, TDescrMemo::Reds, TDescrMemo::Neutrals}) {
    EXPECT_TRUE(descr->MemoLines(memo).empty());
  }
  EXPECT_EQ(descr->lblMizName->text().toStdString(), "name label");
  // The button and the menu item lead to the same command.
  main->AppendLogLine("again");
  main->btnClear->click();
  EXPECT_TRUE(LogLines().empty());
  main->AppendLogLine("again");
  main->mnuClear->trigger();
  EXPECT_TRUE(LogLines().empty());
}

// ---- the About and Instructions windows -------------------------------------------------

// Runs action and answers the modal window it opens the way a user does: the About
// window's OK button, the close box of any other (again until it is gone, with the
// fixture's watchdog). Returns the window that was modal, or nullptr when action opened
// none.
QWidget* ModalShownBy(const std::function<void()>& action) {
  return AnswerModal(action, [](QWidget* modal) {
           if (auto* about = qobject_cast<TfrmAbout*>(modal)) QTest::mouseClick(about->Button1, Qt::LeftButton);
           else modal->close();
         }).shown;
}

TEST_F(MainWindow, TheCreditLabelShowsTheAboutWindowsCopyrightOnceShown) {
  CreateWindows();
  EXPECT_EQ(main->lblDalvenor->text().toStdString(), "lblDalvenor");  // its designed caption
  ShowMain();
  EXPECT_EQ(main->lblDalvenor->text().toStdString(), "Brennick project, 2026");
  EXPECT_EQ(main->lblDalvenor->text(), about->lblCopyright->text());
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, TheCreditLabelAndCtrlAltVShowTheAboutWindowModally) {
  CreateWindows();
  ShowMain();
  struct Case {
    const char* how;
    std::function<void()> action;
  };
  const Case cases[] = {
      {"click on the credit label", [&] { QTest::mouseClick(main->lblDalvenor, Qt::LeftButton); }},
      {"Ctrl+Alt+V", [&] { QTest::keyClick(main->lstAnalysis, Qt::Key_V, CtrlAlt); }},
      {"Ctrl+Shift+Alt+V", [&] { QTest::keyClick(main->lstAnalysis, Qt::Key_V, CtrlAlt | Qt::ShiftModifier); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModalShownBy(c.action), about.get()) << c.how;
    EXPECT_FALSE(about->isVisible()) << c.how;
  }
  // While a run has the credit label disabled, a click on it opens nothing.
  main->SetCommandsEnabled(false);
  EXPECT_EQ(ModalShownBy([&] { QTest::mouseClick(main->lblDalvenor, Qt::LeftButton); }), nullptr);
  main->SetCommandsEnabled(true);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, TheInstructionsCommandShowsTheInstructionsWindowModally) {
  CreateWindows();
  ShowMain();
  const std::function<void()> ways[] = {
      [&] { QTest::keyClick(main->windowHandle(), Qt::Key_I, CtrlAlt); },          // the menu's shortcut
      [&] { QTest::keyClick(main->lstAnalysis, Qt::Key_I, CtrlAlt | Qt::ShiftModifier); },  // the key handler
      [&] { main->mnuInstructions->trigger(); },
  };
  for (const auto& way : ways) {
    EXPECT_EQ(ModalShownBy(way), instructions.get());
    EXPECT_FALSE(instructions->isVisible());
  }
  EXPECT_EQ(instructions->lstInstructions->document()->blockCount(), 34);
  // It keeps its place in the program's settings file.
  EXPECT_NE(folder.Read("brennick.ini").find("[INSTR]"), std::string::npos);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, AboutShowsOneMessageWithTheAboutWindowsTexts) {
  CreateWindows();
  ShowMain();
  QTest::keyClick(main->lstAnalysis, Qt::Key_A, CtrlAlt);
  main->mnuAbout->trigger();
  ASSERT_EQ(messages.size(), 2u);
  // The test program has no version block; the About window describes the program's
  // executable, while the executable's name is the running one's.
  const std::string expected = "Program: TEST_UI - Brennick\nVersion: 2.3.11.323\nUser: " +
                               SystemUserAtComputer() +
                               "\n\nPurpose: DCS mission file contents analysis.\n\nLatest changes:\n"
                               "Added mission date and start time.";
  EXPECT_EQ(messages[0].text, expected);
  EXPECT_EQ(messages[1].text, expected);
  EXPECT_EQ(messages[0].kind, TMessageKind::Information);
  EXPECT_EQ(messages[1].kind, TMessageKind::Information);
}

TEST_F(MainWindow, TheRunsLogHeaderNamesProgramVersionAndUser) {
  const std::string archive = folder.PathOf("header/Draw_tool_test.miz");
  std::filesystem::create_directories(folder.PathOf("header"));
  std::filesystem::copy_file(corpus::ArchivePath("Draw_tool_test.miz"), archive);
  CreateWindows(std::make_shared<TLinuxRegistry>());
  ShowMain();
  // The run works beside the archive, as after a drop or Open there.
  main->State().MissionPath = archive;
  main->FLastUsed = folder.PathOf("header") + "/";
  main->btnRepeatClick();
  const Strings log = LogLines();
  const std::string rule = "//" + std::string(65, '-');
  const auto header = std::find(log.begin(), log.end(), rule);
  ASSERT_GE(std::distance(header, log.end()), 6);
  EXPECT_EQ(Strings(header, header + 6),
            Strings({rule, "Program: TEST_UI - Brennick", "Version: 2.3.11.323",
                     "User:    " + SystemUserAtComputer(), rule, "Mission file : 'Draw_tool_test.miz'"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "Done!"), log.end());
}

TEST_F(MainWindow, AnAboutWindowWithoutVersionBlockLendsItsDesignedCaptions) {
  // The About window's create handler stops at the missing block: the error is shown, and
  // the rest of the shell reads the labels' designed captions.
  const std::string plain = folder.Write("plain", MakeElfFile({{".text", "code"}}));
  CreateWindows(std::make_shared<TFakeRegistry>(), plain);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_EQ(messages[0].text, "The file holds no version information");
  ShowMain();
  EXPECT_EQ(main->lblDalvenor->text().toStdString(), "lblCopyright");
  EXPECT_EQ(main->VersionText(), "lblVersion");
  main->mnuAboutClick();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].text.find("\nVersion: lblVersion\n"), std::string::npos) << messages[1].text;
  EXPECT_TRUE(messages[1].text.ends_with("\n\nLatest changes:\nlblChanges")) << messages[1].text;
}

TEST_F(MainWindow, HoldsItsSingleInstanceGuard) {
  CreateWindows();
  ASSERT_NE(main->sglOnlyOne, nullptr);
  EXPECT_EQ(main->findChild<TSingleton*>("sglOnlyOne"), main->sglOnlyOne);
  EXPECT_EQ(main->sglOnlyOne->Identification().toStdString(), "Brennick-155");
  EXPECT_FALSE(main->sglOnlyOne->AlreadyRunning());
  EXPECT_TRUE(QFile::exists(TSingleton::LockFilePath("Brennick-155")));
  EXPECT_EQ(main->windowTitle().toStdString(), "Brennick for DCS World");
  EXPECT_TRUE(App().ShowMainForm);
}

TEST_F(MainWindow, ExitClosesTheWindow) {
  CreateWindows();
  ShowMain();
  QSignalSpy closed(main.get(), &TfrmMainZovUriv::Closed);
  main->mnuExit->trigger();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(main->isVisible());
  EXPECT_TRUE(folder.Exists("brennick.ini"));
}

// ---- file drop ------------------------------------------------------------------------

TEST_F(MainWindow, DroppingOneArchiveRunsTheAnalysisAfterTheDropReturns) {
  const std::string archive = folder.PathOf("drop/Draw_tool_test.miz");
  std::filesystem::create_directories(folder.PathOf("drop"));
  std::filesystem::copy_file(corpus::ArchivePath("Draw_tool_test.miz"), archive);
  CreateWindows(std::make_shared<TLinuxRegistry>());
  ShowMain();
  Drop(Files({archive}));
  EXPECT_TRUE(dragAccepted);
  EXPECT_TRUE(dropAccepted);
  EXPECT_TRUE(main->State().MissionPath.empty());  // the drop event has returned first
  ASSERT_TRUE(WaitFor([&] { return !main->State().MissionPath.empty(); }));
  const Strings log = LogLines();
  EXPECT_EQ(main->State().MissionPath, archive);
  EXPECT_EQ(main->FLastUsed, folder.PathOf("drop") + "/");
  EXPECT_NE(std::find(log.begin(), log.end(), "Mission file : 'Draw_tool_test.miz'"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Done!"), log.end());
  EXPECT_EQ(main->StatusText(), "Processing 'Draw_tool_test.miz' ... done");
  EXPECT_EQ(main->btnRepeat->toolTip().toStdString(), "Repeat archive 'Draw_tool_test.miz'");
  EXPECT_TRUE(main->btnOpen->isEnabled());
  EXPECT_NE(descr->lblMizName->text().toStdString().find(archive), std::string::npos);
  EXPECT_GT(main->State().CsvLines.Count(), 3);
  EXPECT_TRUE(messages.empty());
  // The newest line is selected and current.
  const QModelIndex current = main->lstAnalysis->currentIndex();
  EXPECT_EQ(current.row(), static_cast<int>(log.size()) - 1);
  EXPECT_TRUE(main->lstAnalysis->selectionModel()->isSelected(current));
}

TEST_F(MainWindow, DropsOfWrongOrSeveralFilesAreRefused) {
  CreateWindows();
  ShowMain();
  const std::string notes = folder.Write("notes.txt", "text");
  const std::string noDot = folder.Write("README", "text");
  const std::string track = folder.Write("flight.trk", "not an archive");
  const std::string wrong = "Uhm... No, please drop a DCS World .miz file!";
  const std::string several = "Naah... Only one DCS World .miz file at a time please!";

  for (const std::string& file : {notes, noDot, track}) {
    messages.clear();
    Drop(Files({file}));
    QCoreApplication::processEvents();
    EXPECT_EQ(MessageTexts(), Strings{wrong}) << file;
    // The refused file is the current archive and its folder the last-used one all the same.
    EXPECT_EQ(main->State().MissionPath, file);
    EXPECT_EQ(main->FLastUsed, folder.Path());
    EXPECT_EQ(main->StatusText(), "");
  }

  messages.clear();
  main->State().MissionPath = "/kept.miz";
  Drop(Files({notes, track}));
  QCoreApplication::processEvents();
  EXPECT_EQ(MessageTexts(), Strings{several});
  EXPECT_EQ(main->StatusText(), "Drop failure! Only one .miz file please!");
  EXPECT_EQ(main->State().MissionPath, "/kept.miz");

  // A web link is no file: the window does not take the drag, and nothing happens.
  messages.clear();
  Drop({QUrl("https://example.org/mission.miz")});
  QCoreApplication::processEvents();
  EXPECT_FALSE(dragAccepted);
  EXPECT_FALSE(dropAccepted);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(main->State().MissionPath, "/kept.miz");

  // A track file passes while the hidden switch is on: the run takes it (and cancels, as
  // it is no archive), no message.
  messages.clear();
  QTest::keyClick(main->lstAnalysis, Qt::Key_V, ShiftAlt);
  Drop(Files({track}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.empty());
  const Strings log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), ":( Processing cancelled :("), log.end());
}

// ---- saving ---------------------------------------------------------------------------

TEST_F(MainWindow, SaveWritesTheThreeFilesBesideTheArchiveWithCrLf) {
  CreateWindows();
  ShowMain();
  main->btnClearClick();
  main->State().MissionPath = folder.PathOf("Op.Red.miz");
  main->AppendLogLine("first line");
  main->State().CsvLines.Add("File:; Op.Red.miz;");
  QTest::keyClick(main->lstAnalysis, Qt::Key_S, CtrlAlt);
  EXPECT_TRUE(messages.empty());

  bool crlf = false;
  const Strings log = SplitCrLf(folder.Read("Op.Red.log"), &crlf);
  EXPECT_TRUE(crlf);
  EXPECT_EQ(log, (Strings{"first line", "Saving Overview to     '" + folder.PathOf("Op.Red.csv") + "'.",
                          "Saving Log to          '" + folder.PathOf("Op.Red.log") + "'.",
                          "Saving Descriptions to '" + folder.PathOf("Op.Red.txt") + "'.", ""}));
  EXPECT_EQ(folder.Read("Op.Red.csv"), "File:; Op.Red.miz;\r\n");

  const std::string txtBytes = folder.Read("Op.Red.txt");
  const Strings txt = SplitCrLf(txtBytes, &crlf);
  EXPECT_TRUE(crlf);
  EXPECT_NE(txtBytes.rfind("\xEF\xBB\xBF", 0), 0u);
  const std::string rule(22, '-');
  const Strings expected{"lblMizName", "lblFileDateTime", "lblMizTheatre", "lblMizDateTime", "",
                         rule, " DESCRIPTION", rule, "", "",
                         rule, " BLUES TASKING", rule, "", "",
                         rule, " REDS TASKING", rule, "", "",
                         rule, " NEUTRALS TASKING", rule, ""};
  EXPECT_EQ(txt.size(), 24u);
  EXPECT_EQ(txt, expected);

  // One line in memBlues adds one line to its section; a second Save replaces the files
  // and the log keeps both Saves' lines.
  main->AddMemoLine(TDescrMemo::Blues, "Blue task");
  main->btnSave->click();
  const Strings txt2 = SplitCrLf(folder.Read("Op.Red.txt"), &crlf);
  ASSERT_EQ(txt2.size(), 25u);
  EXPECT_EQ(txt2[14], "Blue task");
  EXPECT_EQ(txt2[15], "");
  EXPECT_EQ(SplitCrLf(folder.Read("Op.Red.log"), &crlf).size(), 9u);
}

// With word wrap on, the descriptions file holds the pieces the memos show, whether or
// not the descriptions window was ever shown: LUNA's long Russian paragraphs wrap either way.
TEST_F(MainWindow, TheSavedDescriptionsDoNotDependOnTheWindowHavingBeenShown) {
  const std::string archive = folder.PathOf("LUNA.miz");
  std::filesystem::copy_file(corpus::ArchivePath("LUNA.miz"), archive);
  CreateWindows(std::make_shared<TLinuxRegistry>());
  ShowMain();
  ASSERT_TRUE(descr->btnWordWrap->isChecked());
  main->State().MissionPath = archive;
  main->btnRepeatClick();
  ASSERT_EQ(main->StatusText(), "Processing 'LUNA.miz' ... done");
  main->btnSaveClick();
  const std::string neverShown = folder.Read("LUNA.txt");
  main->btnShowDescr->click();
  ASSERT_TRUE(descr->isVisible());
  QCoreApplication::processEvents();
  main->btnSaveClick();
  EXPECT_EQ(folder.Read("LUNA.txt"), neverShown);
  bool crlf = false;
  // 24 lines of frame and 8 paragraphs, of which at least the two longest wrap.
  EXPECT_GE(SplitCrLf(neverShown, &crlf).size(), 34u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, SaveNeverReplacesTheGivenFileNorWritesNamelessFiles) {
  CreateWindows();
  ShowMain();
  const std::string notes = folder.Write("notes.txt", "my notes");
  Drop(Files({notes}));  // refused, but now the current path
  QCoreApplication::processEvents();
  messages.clear();
  for (const std::string& path : {notes, std::string()}) {
    main->State().MissionPath = path;
    main->btnClearClick();
    main->btnSaveClick();
    EXPECT_EQ(LogLines(), Strings{"Sorry, no .miz file to save :("});
  }
  EXPECT_EQ(folder.Read("notes.txt"), "my notes");
  EXPECT_FALSE(folder.Exists("notes.log"));
  EXPECT_FALSE(folder.Exists(".log"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindow, ASaveThatFailsPartWayNamesTheFileAndKeepsWhatWasWritten) {
  CreateWindows();
  ShowMain();
  std::filesystem::create_directories(folder.PathOf("Op.csv"));  // the CSV name is taken by a folder
  main->State().MissionPath = folder.PathOf("Op.miz");
  main->btnSaveClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_NE(messages[0].text.find(folder.PathOf("Op.csv")), std::string::npos) << messages[0].text;
  EXPECT_TRUE(folder.Exists("Op.log"));
  EXPECT_FALSE(folder.Exists("Op.txt"));
  // The window is usable again.
  EXPECT_TRUE(main->btnSave->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The error names the file and the system's reason (in the desktop's language, as the
// system gives it). Neither file can be created by anyone, root included.
TEST_F(MainWindow, ASaveThatCannotCreateItsFileSaysWhy) {
  CreateWindows();
  ShowMain();
  std::filesystem::create_directories(folder.PathOf("Op.csv"));
  struct Case {
    std::string archive, failing;
    int error;
  };
  const Case cases[] = {
      {folder.PathOf("gone/Op.miz"), folder.PathOf("gone/Op.log"), ENOENT},  // a folder that does not exist
      {folder.PathOf("Op.miz"), folder.PathOf("Op.csv"), EISDIR},            // a folder in the file's place
  };
  for (const Case& c : cases) {
    messages.clear();
    main->State().MissionPath = c.archive;
    main->btnSaveClick();
    ASSERT_EQ(messages.size(), 1u) << c.failing;
    EXPECT_EQ(messages[0].kind, TMessageKind::Error);
    EXPECT_EQ(messages[0].text, "Cannot create file \"" + c.failing + "\". " + std::strerror(c.error));
  }
}

// A file that is created but cannot take its bytes (a full disk) says why as well.
TEST_F(MainWindow, ASaveThatCannotWriteItsFileSaysWhy) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  CreateWindows();
  ShowMain();
  std::filesystem::create_symlink("/dev/full", folder.PathOf("Op.log"));  // the log has Save's own lines
  main->State().MissionPath = folder.PathOf("Op.miz");
  main->btnSaveClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_EQ(messages[0].text, "Cannot write file \"" + folder.PathOf("Op.log") + "\". " + std::strerror(ENOSPC));
  EXPECT_FALSE(folder.Exists("Op.csv"));
  EXPECT_FALSE(folder.Exists("Op.txt"));
}

TEST_F(MainWindow, OpenRunsTheChosenArchive) {
  const std::string archive = folder.PathOf("open/big-formation.miz");
  std::filesystem::create_directories(folder.PathOf("open"));
  std::filesystem::copy_file(corpus::ArchivePath("big-formation.miz"), archive);
  CreateWindows(std::make_shared<TLinuxRegistry>());
  ShowMain();
  // Answers the dialog the way a user does: the file's name typed, then Open (typed anew
  // until the dialog is gone).
  const TModalRun run = AnswerModal([&] { main->btnOpen->click(); }, [&](QWidget* modal) {
    ASSERT_EQ(modal, main->dlgOpenMission);
    auto* name = main->dlgOpenMission->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, QString::fromStdString(archive));
    QTest::keyClick(name, Qt::Key_Return);
  });
  EXPECT_EQ(run.shown, main->dlgOpenMission);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(main->State().MissionPath, archive);
  EXPECT_EQ(main->FLastUsed, folder.PathOf("open") + "/");
  EXPECT_EQ(main->dlgOpenMission->directory().absolutePath().toStdString(), folder.PathOf("open"));
  const Strings log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Done!"), log.end());
  // The typed name went with the closed dialog: no completer of it pops up over the
  // window, and the next Open starts from an empty field.
  const auto* typed = main->dlgOpenMission->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(typed, nullptr);
  EXPECT_TRUE(typed->text().isEmpty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // Repeat runs it again from an empty log.
  main->btnRepeatClick();
  const Strings again = LogLines();
  EXPECT_EQ(std::count(again.begin(), again.end(), "Done!"), 1);
}

}  // namespace
