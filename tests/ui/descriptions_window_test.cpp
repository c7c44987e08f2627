#include "ui/descriptions_window.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "tests/ui/ui_fixture.h"

namespace {

using namespace ui_test;
using Strings = std::vector<std::string>;
constexpr auto CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

using DescriptionsWindow = UiTest;

TEST_F(DescriptionsWindow, FirstStartShowsTheDesignedWindowWithWordWrapOn) {
  CreateWindows();
  EXPECT_FALSE(descr->isVisible());
  EXPECT_EQ(descr->windowTitle().toStdString(), "Mission Descriptions");
  EXPECT_EQ(descr->size(), QSize(685, 462));
  EXPECT_EQ(descr->minimumSize(), QSize(685, 462));
  EXPECT_EQ(descr->pos(), QPoint(0, 0));
  EXPECT_FALSE(descr->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(descr->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(descr->btnWordWrap->isChecked());
  EXPECT_EQ(descr->btnWordWrap->toolTip().toStdString(), "Toggle word wrap");
  EXPECT_EQ(descr->tabPages->currentWidget(), descr->tabMission);
  EXPECT_EQ(descr->barDescription->geometry(), QRect(0, 443, 685, 19));

  struct Page {
    const char* tab;
    const char* caption;
    const char* memo;
  };
  const Page pages[] = {{"tabMission", "Mission Description", "memMission"},
                        {"tabBlues", "Blues Tasking", "memBlues"},
                        {"tabReds", "Reds Tasking", "memReds"},
                        {"tabNeutrals", "Neutrals Tasking", "memNeutrals"}};
  for (int i = 0; i < 4; ++i) {
    auto* tab = descr->findChild<QWidget*>(pages[i].tab);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(descr->tabPages->indexOf(tab), i);
    EXPECT_EQ(descr->tabPages->tabText(i).toStdString(), pages[i].caption);
    auto* memo = tab->findChild<QPlainTextEdit*>(pages[i].memo);
    ASSERT_NE(memo, nullptr) << pages[i].memo;
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText().toStdString(), pages[i].memo);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  }
  struct Label {
    const char* name;
    int top;
  };
  for (const Label& l : {Label{"lblMizName", 346}, Label{"lblFileDateTime", 368}, Label{"lblMizTheatre", 390},
                         Label{"lblMizDateTime", 412}}) {
    auto* label = descr->findChild<QLabel*>(l.name);
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->text().toStdString(), l.name);
    EXPECT_EQ(label->geometry(), QRect(36, l.top, 525, 15)) << l.name;
  }
  EXPECT_EQ(descr->btnWordWrap->geometry(), QRect(616, 384, 33, 33));
  EXPECT_EQ(descr->tabPages->geometry(), QRect(16, 16, 653, 313));
}

TEST_F(DescriptionsWindow, GrowsWithItsWindowAndKeepsTheBottomRow) {
  CreateWindows();
  descr->show();
  descr->resize(785, 562);
  QCoreApplication::processEvents();
  EXPECT_EQ(descr->tabPages->geometry(), QRect(16, 16, 753, 413));
  EXPECT_EQ(descr->lblMizName->geometry(), QRect(36, 446, 625, 15));
  EXPECT_EQ(descr->btnWordWrap->geometry().topLeft(), QPoint(716, 484));
  const QRect memo = descr->memMission->geometry();
  EXPECT_EQ(memo.topLeft(), QPoint(16, 19));
  EXPECT_GT(memo.width(), 613);
  EXPECT_GT(memo.height(), 246);
}

TEST_F(DescriptionsWindow, TheToggleShowsAndHidesItAndClosingSetsTheToggleUp) {
  CreateWindows();
  ShowMain();
  main->btnShowDescr->click();
  EXPECT_TRUE(main->btnShowDescr->isChecked());
  EXPECT_TRUE(descr->isVisible());
  main->btnShowDescr->click();
  EXPECT_FALSE(descr->isVisible());

  QTest::keyClick(main->lstAnalysis, Qt::Key_D, CtrlAlt);  // the menu's Show description
  EXPECT_TRUE(descr->isVisible());
  EXPECT_TRUE(main->btnShowDescr->isChecked());
  main->mnuShowDescr->trigger();
  EXPECT_FALSE(descr->isVisible());
  main->mnuShowDescr->trigger();
  EXPECT_TRUE(descr->isVisible());
  descr->move(120, 80);
  descr->close();  // the title bar's close button: only hides, stores DESCR
  EXPECT_FALSE(descr->isVisible());
  EXPECT_FALSE(main->btnShowDescr->isChecked());
  EXPECT_NE(folder.Read("brennick.ini").find("[DESCR]\nTop=80\nLeft=120\n"), std::string::npos);
  main->btnShowDescr->click();
  EXPECT_TRUE(descr->isVisible());
  EXPECT_EQ(descr->pos(), QPoint(120, 80));
}

TEST_F(DescriptionsWindow, ItsKeysHideItAndSwitchWordWrap) {
  CreateWindows();
  ShowMain();
  main->btnShowDescr->click();
  descr->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(descr.get(), kWindowWaitMs));
  QWidget* focus = descr->memBlues;

  QTest::keyClick(focus, Qt::Key_W, CtrlAlt);
  EXPECT_FALSE(descr->btnWordWrap->isChecked());
  for (QPlainTextEdit* memo : {descr->memMission, descr->memBlues, descr->memReds, descr->memNeutrals}) {
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  }
  QTest::keyClick(focus, Qt::Key_W, CtrlAlt | Qt::ShiftModifier);
  EXPECT_TRUE(descr->btnWordWrap->isChecked());
  EXPECT_EQ(descr->memReds->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  // Ctrl+D or Alt+D alone does nothing; Ctrl+Shift+Alt+D hides like Ctrl+Alt+D.
  QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
  QTest::keyClick(focus, Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(descr->isVisible());
  QTest::keyClick(focus, Qt::Key_D, CtrlAlt | Qt::ShiftModifier);
  EXPECT_FALSE(descr->isVisible());
  EXPECT_FALSE(main->btnShowDescr->isChecked());
  // Hiding wrote nothing.
  EXPECT_FALSE(folder.Exists("brennick.ini"));
}

TEST_F(DescriptionsWindow, WordWrapFromTheMainMenuWhileHiddenIsStoredAtProgramEnd) {
  CreateWindows();
  ShowMain();
  QTest::keyClick(main->lstAnalysis, Qt::Key_W, CtrlAlt);  // the main window's menu
  EXPECT_FALSE(descr->btnWordWrap->isChecked());
  EXPECT_EQ(descr->memNeutrals->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_FALSE(descr->isVisible());
  main->close();
  EXPECT_NE(folder.Read("brennick.ini").find("WordWrap=0"), std::string::npos);

  descr.reset();
  main.reset();
  CreateWindows();
  EXPECT_FALSE(descr->btnWordWrap->isChecked());
  EXPECT_EQ(descr->memMission->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// The program's end with the window shown and a settings file that no one can write (a
// folder in its place, root included): the error is shown once, in a real message box
// answered as the user answers it, and both windows end closed.
TEST_F(DescriptionsWindow, ASettingsFileThatCannotBeWrittenAtExitIsReportedOnceWithTheWindowShown) {
  const std::string settings = folder.PathOf("brennick.ini");
  std::filesystem::create_directories(settings);
  CreateWindows();
  ShowMain();
  main->btnShowDescr->click();
  ASSERT_TRUE(descr->isVisible());

  const TMessageBoxHook recording = SetMessageBoxHook({});
  Strings shown;
  // Every box is answered with its OK button, again on every tick while it stays open (a
  // click on a loaded machine can be lost), until the event loop ends; each box is counted
  // once.
  std::vector<QPointer<QMessageBox>> seen;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (std::find(seen.begin(), seen.end(), box) == seen.end()) {
      seen.emplace_back(box);
      shown.push_back(box->text().toStdString());
    }
    box->button(QMessageBox::Ok)->click();
  });
  answerer.start(20);
  // Never waits for good: the watchdog ends every loop and fails the test.
  bool timedOut = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  watchdog.start(60000);
  // As in the program: the main window's close ends the application's event loop.
  QObject::connect(main.get(), &TfrmMainZovUriv::Closed, &App(), &QCoreApplication::quit);
  QTimer::singleShot(0, main.get(), [&] { main->mnuExit->trigger(); });
  QCoreApplication::exec();
  answerer.stop();
  watchdog.stop();
  SetMessageBoxHook(recording);

  EXPECT_FALSE(timedOut);
  EXPECT_EQ(shown, Strings{"In " + settings + " kann nicht geschrieben werden"});
  EXPECT_FALSE(main->isVisible());
  EXPECT_FALSE(descr->isVisible());
  EXPECT_FALSE(main->btnShowDescr->isChecked());
  EXPECT_TRUE(messages.empty());
}

TEST_F(DescriptionsWindow, StoredPlaceAndSizeAreRestored) {
  folder.Write("brennick.ini", "[DESCR]\nTop=0x40\nLeft=50\nHeight=600\nWidth=800\nWordWrap=yes\n");
  CreateWindows();
  EXPECT_EQ(descr->pos(), QPoint(50, 64));
  EXPECT_EQ(descr->size(), QSize(800, 600));
  EXPECT_TRUE(descr->btnWordWrap->isChecked());  // "yes" gives the default
}

TEST_F(DescriptionsWindow, TheAnalysisFillsLabelsAndMemosThroughTheHost) {
  CreateWindows();
  main->ClearMemo(TDescrMemo::Mission);
  main->AddMemoLine(TDescrMemo::Mission, "first");
  main->AddMemoLine(TDescrMemo::Mission, "second");
  main->SetLabelCaption(TDescrLabel::MizTheatre, "Mission theatre/sortie     = 'Caucasus' / 'x'");
  EXPECT_EQ(descr->MemoLines(TDescrMemo::Mission), (Strings{"first", "second"}));
  EXPECT_EQ(descr->lblMizTheatre->text().toStdString(), "Mission theatre/sortie     = 'Caucasus' / 'x'");
  // An empty last line is not reported; a line is cut at 4096 characters.
  main->AddMemoLine(TDescrMemo::Mission, "");
  EXPECT_EQ(descr->MemoLines(TDescrMemo::Mission).size(), 2u);
  main->ClearMemo(TDescrMemo::Reds);
  main->AddMemoLine(TDescrMemo::Reds, std::string(5000, 'r'));
  descr->btnWordWrap->setChecked(false);
  descr->btnWordWrapClick();
  EXPECT_EQ(descr->MemoLines(TDescrMemo::Reds), Strings{std::string(4096, 'r')});
}

TEST_F(DescriptionsWindow, WithWordWrapOnALongParagraphIsReportedAsItsShownPieces) {
  CreateWindows();
  descr->show();
  QCoreApplication::processEvents();
  std::string paragraph;
  for (int i = 0; i < 60; ++i) paragraph += "word" + std::to_string(i) + " ";
  main->ClearMemo(TDescrMemo::Blues);
  main->AddMemoLine(TDescrMemo::Blues, paragraph);
  const Strings wrapped = descr->MemoLines(TDescrMemo::Blues);
  EXPECT_GT(wrapped.size(), 1u);
  std::string joined;
  for (const auto& piece : wrapped) joined += piece;
  EXPECT_EQ(joined, paragraph);
  descr->btnWordWrap->click();  // off
  EXPECT_EQ(descr->MemoLines(TDescrMemo::Blues), Strings{paragraph});
}

// Save reads the memos whether or not the window was ever shown: before its first show
// a memo reports the pieces it will show, at the window's designed size and at a size
// restored from the settings file.
TEST_F(DescriptionsWindow, BeforeItsFirstShowAMemoReportsThePiecesItWillShow) {
  std::string words, blanks;
  for (int i = 0; i < 90; ++i) words += "w" + std::to_string(i % 7) + std::string(size_t(i % 5), 'x') + " ";
  for (int i = 0; i < 200; ++i) blanks += (i % 9 == 8) ? ' ' : static_cast<char>('a' + i % 26);
  const Strings paragraphs = {words, std::string(300, 'n'), blanks, "short", ""};
  const char* settings[] = {nullptr, "[DESCR]\nWidth=813\nHeight=500\n", "[DESCR]\nWidth=1001\n"};
  for (const char* ini : settings) {
    if (ini) folder.Write("brennick.ini", ini);
    CreateWindows();
    main->ClearMemo(TDescrMemo::Neutrals);
    for (const std::string& p : paragraphs) main->AddMemoLine(TDescrMemo::Neutrals, p);
    const Strings before = descr->MemoLines(TDescrMemo::Neutrals);
    descr->show();
    QCoreApplication::processEvents();
    const Strings after = descr->MemoLines(TDescrMemo::Neutrals);
    EXPECT_EQ(before, after) << (ini ? ini : "designed size");
    EXPECT_GT(after.size(), paragraphs.size() + 3) << "the long paragraphs wrap";
    descr.reset();
    main.reset();
  }
}

// The analysis's memo lines reach the memo together, once control returns to the event
// loop or the memo is read; the memo then holds exactly what one append per line gives.
TEST_F(DescriptionsWindow, MemoLinesArriveTogetherAsOneAppendPerLineWouldLeaveThem) {
  CreateWindows();
  const std::vector<Strings> cases = {{"a"}, {"", "a"}, {"", "", ""}, {"a", "", "b", ""}, {"", "a", "", "b"}};
  for (bool startEmpty : {true, false}) {
    for (const Strings& lines : cases) {
      QPlainTextEdit reference;
      main->ClearMemo(TDescrMemo::Reds);
      if (!startEmpty) {
        reference.appendPlainText("before");
        main->AddMemoLine(TDescrMemo::Reds, "before");
        QCoreApplication::processEvents();  // the first batch goes in on its own
      }
      for (const std::string& line : lines) {
        reference.appendPlainText(QString::fromStdString(line));
        main->AddMemoLine(TDescrMemo::Reds, line);
      }
      QCoreApplication::processEvents();
      EXPECT_EQ(descr->memReds->toPlainText(), reference.toPlainText())
          << "start empty " << startEmpty << ", " << lines.size() << " lines";
      EXPECT_EQ(descr->memReds->blockCount(), reference.blockCount());
    }
  }
  // Lines still waiting are dropped by a clear and never reach the cleared memo.
  main->AddMemoLine(TDescrMemo::Neutrals, "gone");
  main->ClearMemo(TDescrMemo::Neutrals);
  QCoreApplication::processEvents();
  EXPECT_TRUE(descr->memNeutrals->toPlainText().isEmpty());
}

// ---- the trace-mode airbase dump on the toggle ----------------------------------------

TEST_F(DescriptionsWindow, InTraceModeEveryToggleActionDumpsTheTestTheatre) {
  folder.Write("exe/abData/Nevada.csv", "h1\nh2\n1;12;Alpha\n2;16;Bravo\n");
  CreateWindows();
  ShowMain();
  main->btnClearClick();
  main->btnShowDescr->click();  // trace off: only shows
  EXPECT_TRUE(LogLines().empty());

  QTest::keyClick(main->lstAnalysis, Qt::Key_T, Qt::ShiftModifier | Qt::AltModifier);
  main->State().LogEnabled = true;
  main->btnShowDescr->click();  // hides, then dumps
  EXPECT_FALSE(descr->isVisible());
  const Strings log = LogLines();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "The airbase data file:");
  EXPECT_EQ(log[1], "'" + folder.Path() + "exe/abData/Nevada.csv'");
  EXPECT_EQ(log[log.size() - 4], "NrOfAirBases = 2");
  EXPECT_EQ(log[log.size() - 2], "abTable (ID / Name) = 16 / Bravo");

  // The descriptions window's own Ctrl+Alt+D runs it too; closing with the title bar does not.
  main->btnClearClick();
  main->btnShowDescr->click();
  const size_t afterShow = LogLines().size();
  EXPECT_GT(afterShow, 0u);
  descr->FormKeyDown(Qt::Key_D, CtrlAlt);
  EXPECT_EQ(LogLines().size(), 2 * afterShow);
  main->btnShowDescr->click();
  const size_t beforeClose = LogLines().size();
  descr->close();
  EXPECT_EQ(LogLines().size(), beforeClose);
}

}  // namespace
