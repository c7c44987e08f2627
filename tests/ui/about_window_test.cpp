#include "ui/about_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/date_time.h"
#include "platform/paths.h"
#include "platform/sys_error.h"
#include "platform/version_api.h"
#include "tests/ui/ui_fixture.h"
#include "tests/support/version_files.h"

namespace {

std::string Text(const QLabel* label) { return label->text().toStdString(); }

TEST(AboutWindow, FillsEveryLabelFromTheProgramsExecutable) {
  ui_test::App();
  TfrmAbout window(ProgramPath());
  EXPECT_EQ(Text(window.lblVersion), "lblVersion");  // the designed caption until FormCreate
  window.FormCreate();
  EXPECT_EQ(window.windowTitle().toStdString(), "About brennick");
  EXPECT_EQ(Text(window.lblProductname), "BRENNICK");
  EXPECT_EQ(Text(window.lblFilename), "brennick");
  EXPECT_EQ(Text(window.lblDate), DateTimeToStr(FileDateToDateTime(FileAge(ProgramPath()))));
  EXPECT_FALSE(window.lblDate->text().isEmpty());
  EXPECT_EQ(Text(window.lblVersion), "2.3.11.323");
  EXPECT_EQ(Text(window.lblDescription), "Analysis of a DCS World mission file (.miz).");
  EXPECT_EQ(Text(window.lblAuthor), "Brennick project");
  EXPECT_EQ(Text(window.lblChanges), "Added mission date and start time.");
  EXPECT_EQ(Text(window.lblComment), "");
  EXPECT_EQ(Text(window.lblCopyright), "Brennick project, 2026");
  EXPECT_EQ(Text(window.Label1), "Executable:");
  EXPECT_EQ(Text(window.Label5), "Latest changes:");
}

TEST(AboutWindow, ShowsTheProgramsPicture) {
  ui_test::App();
  TfrmAbout window(ProgramPath());
  window.FormCreate();
  const QPixmap picture = window.imgAbout->pixmap();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(141, 183));
  EXPECT_EQ(window.imgAbout->geometry(), QRect(12, 11, 149, 193));
}

TEST(AboutWindow, LabelsThatFitTheirTextAreNotClipped) {
  ui_test::App();
  TfrmAbout window(ProgramPath());
  window.FormCreate();
  window.show();
  for (QLabel* label : {window.lblProductname, window.lblVersion, window.lblFilename, window.lblDate,
                        window.lblAuthor, window.Label5}) {
    const QRect needed = label->fontMetrics().boundingRect(label->text());
    EXPECT_GE(label->width(), needed.width()) << label->objectName().toStdString();
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << label->objectName().toStdString();
  }
  for (QLabel* label : {window.lblDescription, window.lblChanges, window.lblCopyright}) {
    const QRect needed = label->fontMetrics().boundingRect(label->rect(), int(label->alignment()) | Qt::TextWordWrap,
                                                          label->text());
    EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
  }
  window.hide();
}

TEST(AboutWindow, TwoTranslationsLeaveTheVersionLabelsEmptyAndTheTitleStopsAtTheFirstPoint) {
  ui_test::App();
  TScratchFolder folder("about");
  const std::string path = folder.Write(
      "a.b.exe", MakeElfFile({{kVersionSectionName,
                                BlockBytes(BlockWithTranslations({{0x0409, 0x04E4}, {0x0407, 0x04B0}}))}}));
  TfrmAbout window(path);
  window.FormCreate();
  EXPECT_EQ(window.windowTitle().toStdString(), "About a");
  for (QLabel* label : {window.lblProductname, window.lblVersion, window.lblDescription, window.lblAuthor,
                        window.lblChanges, window.lblComment, window.lblCopyright}) {
    EXPECT_EQ(Text(label), "") << label->objectName().toStdString();
  }
  EXPECT_EQ(Text(window.lblFilename), "a.b.exe");
  EXPECT_FALSE(window.lblDate->text().isEmpty());
}

TEST(AboutWindow, MixedCaseProductNameIsShownInUpperCase) {
  ui_test::App();
  TScratchFolder folder("about");
  TVersionBlockContent content = BlockWithTranslations({{0x0409, 0x04E4}});
  content.stringTables[0].strings[1] = {u"ProductName", u"Brennick Über"};
  TfrmAbout window(folder.Write("prog", MakeElfFile({{kVersionSectionName, BlockBytes(content)}})));
  window.FormCreate();
  EXPECT_EQ(Text(window.lblProductname), "BRENNICK ÜBER");
}

TEST(AboutWindow, AFileWithoutBlockKeepsTheDesignedCaptionsAndReportsWhy) {
  ui_test::App();
  TScratchFolder folder("about");
  TfrmAbout window(folder.Write("plain.bin", MakeElfFile({{".text", "code"}})));
  try {
    window.FormCreate();
    ADD_FAILURE() << "FormCreate did not fail";
  } catch (const EOSError& error) {
    EXPECT_STREQ(error.what(), "The file holds no version information");
  }
  EXPECT_EQ(window.windowTitle().toStdString(), "About plain");
  EXPECT_EQ(Text(window.lblVersion), "lblVersion");
  EXPECT_EQ(Text(window.lblChanges), "lblChanges");
  EXPECT_EQ(Text(window.lblCopyright), "lblCopyright");
  EXPECT_EQ(Text(window.lblFilename), "lblFilename");
}

TEST(AboutWindow, OkClosesTheModalWindow) {
  ui_test::App();
  TfrmAbout window(ProgramPath());
  window.FormCreate();
  bool clicked = false;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    clicked = true;
  });
  window.exec();
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(window.isVisible());
}

TEST(AboutWindow, NamesOfExecutableUserAndComputer) {
  EXPECT_EQ(TfrmAbout::GetExeFileName(), "test_ui");
  EXPECT_EQ(TfrmAbout::GetUserName(), UserName());
  EXPECT_EQ(TfrmAbout::GetComputerName(), ComputerName());
  EXPECT_EQ(TfrmAbout::GetUserAtComputer(), UserName() + "@" + ComputerName());
  EXPECT_FALSE(TfrmAbout::GetUserName().empty());
}

}  // namespace
