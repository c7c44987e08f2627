#include "ui/instructions_window.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "tests/support/temp_folder.h"
#include "ui/message_box.h"

namespace {

// Shows the window modally, runs action once it is shown, and closes it with its close
// box (again until it is gone).
void ShowAndClose(TfrmInstructions& window, const std::function<void()>& action = {}) {
  bool acted = false;
  const ui_test::TModalRun run = ui_test::AnswerModal([&] { window.exec(); }, [&](QWidget*) {
    if (!acted && action) action();
    acted = true;
    window.close();
  });
  EXPECT_EQ(run.shown, &window);
  EXPECT_FALSE(window.isVisible());
}

const std::vector<std::string> kLines = {
    "Brennick for DCS World",
    "",
    "This utility generates a tabular overview from a DCS World mission file (*.miz). The generated overview is a CSV "
    "file (comma-separated value) whereas the semi-colon (;) is the actual separation character.",
    "The CSV file can further be processed according to your needs and with your favorite tool, be it MSOffice or "
    "LibreOffice or whatever.",
    "",
    "Be aware that the utility may fail to generate an overview file because the processing strongly depends on the "
    "content/format of the .miz file. This content/format might change from one DCS update to another. If the utility "
    "gets stucked somehow without responding within reasonable time, then you probably have to abort the utility "
    "using the Windows Task Manager.",
    "The utility might also be unable to cope with certain scripted missions (but I am not sure about this).",
    "",
    std::string(71, '='),
    "IMPORTANT:",
    std::string(71, '-'),
    "a) This utility requires the 7-Zip tool on your PC in order to automatically un-zip a 'mission' file from a .miz "
    "archive. I recommend that you have the tool installed on your PC in favour of automatic detection of the 7-Zip "
    "tool via Windows registry. For more information refer to the web addresses listed in this program's README.",
    "b) Alternatively you can also make use of the portable version which can be obtained through the web addresses "
    "listed in this program's README. However you should then have an according registry entry for the 'Path' to the "
    "executable. For a 'HowTo' refer to the utility's User Guide.",
    "c) It is strongly recommended to use the latest version of the 7-Zip tool.",
    std::string(71, '='),
    "",
    "How to use the Brennick utility:",
    "",
    "1. Start the Brennick utility. The tool's main form pops up.",
    "",
    "2. Set the checkbox flags as desired.",
    "",
    "3. Drag'n'drop a DCS mission file (*.miz) onto the utility's main form.",
    "",
    "3a. You can also use the Open File Dialog to navigate to the location of the '.miz' file and to select a "
    "mission.",
    "",
    "4. Subsequently the automatic processing will scan the .miz archive and will report some information about the "
    "mission on the main form.",
    "",
    "5. For a log and an CSV overview file just click the 'Save' button.",
    "",
    "6. Repeat steps 2 to 5 for each DCS mission (.miz) of which you want to have an overview.",
    "",
    "All work is executed in a temporary working subfolder (tmp-overview-7z) which is automatically deleted after each "
    "overview run.",
    "",
};

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    lines.push_back(block.text().toStdString());
  }
  return lines;
}

TEST(InstructionsWindow, HoldsTheThirtyFourLinesWhateverHappensToIt) {
  ui_test::App();
  TScratchFolder folder("instructions");
  TfrmInstructions window(folder.PathOf("brennick.ini"));
  window.FormCreate();
  EXPECT_EQ(window.windowTitle().toStdString(), "Instructions");
  EXPECT_EQ(MemoLines(window.lstInstructions), kLines);
  EXPECT_EQ(window.lstInstructions->document()->blockCount(), 34);
  EXPECT_TRUE(window.lstInstructions->isReadOnly());
  EXPECT_EQ(window.lstInstructions->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  ShowAndClose(window, [&] {
    window.lstInstructions->setFocus();
    QTest::keyClicks(window.lstInstructions, "typed");
    QTest::keyClick(window.lstInstructions, Qt::Key_Delete);
    QTest::keyClick(window.lstInstructions, Qt::Key_Return);
  });
  ShowAndClose(window);
  EXPECT_EQ(MemoLines(window.lstInstructions), kLines);
}

TEST(InstructionsWindow, FirstShowKeepsTheDesignAndClosingStoresTheFourKeys) {
  ui_test::App();
  TScratchFolder folder("instructions");
  TfrmInstructions window(folder.PathOf("brennick.ini"));
  ShowAndClose(window, [&] {
    EXPECT_FALSE(folder.Exists("brennick.ini"));  // reading never creates the file
    EXPECT_EQ(window.pos(), QPoint(268, 160));
    EXPECT_EQ(window.size(), QSize(585, 401));
    EXPECT_EQ(window.lstInstructions->geometry(), QRect(8, 8, 569, 384));
  });
  EXPECT_EQ(folder.Read("brennick.ini"), "[INSTR]\nTop=160\nLeft=268\nHeight=401\nWidth=585\n");
}

TEST(InstructionsWindow, MovedAndResizedWindowReopensThereAlsoInANewProgramRun) {
  ui_test::App();
  TScratchFolder folder("instructions");
  const std::string settings = folder.Write("brennick.ini", "[MAIN]\nTop=5\n");
  {
    TfrmInstructions window(settings);
    ShowAndClose(window, [&] {
      window.move(40, 30);
      window.resize(700, 500);
    });
    ShowAndClose(window, [&] {
      EXPECT_EQ(window.pos(), QPoint(40, 30));
      EXPECT_EQ(window.size(), QSize(700, 500));
      EXPECT_EQ(window.lstInstructions->geometry(), QRect(8, 8, 684, 483));
    });
  }
  TfrmInstructions restarted(settings);
  ShowAndClose(restarted, [&] {
    EXPECT_EQ(restarted.pos(), QPoint(40, 30));
    EXPECT_EQ(restarted.size(), QSize(700, 500));
  });
  EXPECT_EQ(folder.Read("brennick.ini"), "[MAIN]\nTop=5\n[INSTR]\nTop=30\nLeft=40\nHeight=500\nWidth=700\n");
}

TEST(InstructionsWindow, MissingOrBrokenKeysKeepTheCurrentValuesAndEscapeStoresToo) {
  ui_test::App();
  TScratchFolder folder("instructions");
  TfrmInstructions window(folder.Write("brennick.ini", "[INSTR]\nLeft=0x0C\nTop=high\nWidth=\n"));
  bool checked = false;
  // A real Escape key, pressed until the window is gone (only the key closes it here).
  const ui_test::TModalRun run = ui_test::AnswerModal([&] { window.exec(); }, [&](QWidget*) {
    if (!checked) {
      checked = true;
      EXPECT_EQ(window.pos(), QPoint(12, 160));
      EXPECT_EQ(window.size(), QSize(585, 401));
    }
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(run.shown, &window);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(run.timedOut);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(folder.Read("brennick.ini"), "[INSTR]\nLeft=12\nTop=160\nWidth=585\nHeight=401\n");
}

TEST(InstructionsWindow, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
  ui_test::App();
  TScratchFolder folder("instructions");
  TfrmInstructions window(folder.PathOf("no-such-folder/brennick.ini"));
  std::vector<std::string> errors;
  const TMessageBoxHook previous = SetMessageBoxHook([&](TMessageKind kind, const std::string& text) {
    if (kind == TMessageKind::Error) errors.push_back(text);
  });
  ShowAndClose(window);
  SetMessageBoxHook(previous);
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no-such-folder/brennick.ini"), std::string::npos) << errors[0];
}

// The memo is laid out for Calibri: in it the 71-character rules fit the memo's width, in
// the desktop's fallback font they wrap.
TEST(InstructionsWindow, WithTheDesignedFontTheRulesFitOnOneLine) {
  ui_test::App();
  if (!QFontDatabase::hasFamily("Calibri") && !QFontDatabase::hasFamily("Carlito")) {
    GTEST_SKIP() << "neither Calibri nor its stand-in Carlito is installed";
  }
  TScratchFolder folder("instructions");
  TfrmInstructions window(folder.PathOf("brennick.ini"));
  window.FormCreate();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ui_test::kWindowWaitMs));
  ASSERT_EQ(window.lstInstructions->geometry(), QRect(8, 8, 569, 384));
  int rules = 0;
  for (QTextBlock block = window.lstInstructions->document()->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (text.size() != 71 || text.count(text[0]) != 71) continue;
    ++rules;
    window.lstInstructions->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    EXPECT_EQ(block.layout()->lineCount(), 1) << "rule of '" << text[0].toLatin1() << "' at line "
                                              << block.blockNumber() + 1 << " in "
                                              << QFontInfo(window.lstInstructions->font()).family().toStdString();
  }
  EXPECT_EQ(rules, 3);
  window.close();
}

}  // namespace
