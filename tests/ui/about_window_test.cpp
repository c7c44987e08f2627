#include "ui/about_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <ctime>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>

#include "platform/sys_error.h"
#include "platform/version_api.h"
#include "tests/ui/ui_fixture.h"
#include "tests/support/version_files.h"

namespace {

std::string Text(const QLabel* label) { return label->text().toStdString(); }

// The file's modification time as the window shows it without a user locale: local
// time, to the even second below (the date is kept as a DOS file date), numeric form.
std::string NumericFileDate(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return "no file " + path;
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  local.tm_sec -= local.tm_sec % 2;
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

TEST(AboutWindow, FillsEveryLabelFromTheProgramsExecutable) {
  ui_test::App();
  TEnvironmentGuard environment;
  environment.Set("LC_ALL", "C");  // the date in its numeric form
  TfrmAbout window(ProgramPath());
  EXPECT_EQ(Text(window.lblVersion), "lblVersion");  // the designed caption until FormCreate
  window.FormCreate();
  EXPECT_EQ(window.windowTitle().toStdString(), "About brennick");
  EXPECT_EQ(Text(window.lblProductname), "BRENNICK");
  EXPECT_EQ(Text(window.lblFilename), "brennick");
  EXPECT_EQ(Text(window.lblDate), NumericFileDate(ProgramPath()));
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

// The date label shows the file's modification time in local time, as a DOS file date
// keeps it (to the even second below), in the user's date and time format.
TEST(AboutWindow, TheDateIsTheFilesModificationTimeToTheEvenSecond) {
  ui_test::App();
  TScratchFolder folder("about");
  const std::string path =
      folder.Write("dated", MakeElfFile({{kVersionSectionName, BlockBytes(BlockWithTranslations({{0x0409, 0x04E4}}))}}));
  std::tm local{};
  local.tm_year = 2016 - 1900;
  local.tm_mon = 5;
  local.tm_mday = 5;
  local.tm_hour = 14;
  local.tm_min = 3;
  local.tm_sec = 59;
  local.tm_isdst = -1;
  const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

  TEnvironmentGuard environment;
  environment.Set("LC_ALL", "C");
  TfrmAbout window(path);
  window.FormCreate();
  EXPECT_EQ(Text(window.lblDate), "2016-06-05 14:03:58");

  const char* const english = "en_US.UTF-8";
  locale_t probe = newlocale(LC_TIME_MASK, english, static_cast<locale_t>(nullptr));
  if (probe == static_cast<locale_t>(nullptr)) GTEST_SKIP() << english << " is not installed";
  freelocale(probe);
  environment.Set("LC_ALL", english);
  TfrmAbout inEnglish(path);
  inEnglish.FormCreate();
  EXPECT_EQ(Text(inEnglish.lblDate), "06/05/2016 02:03:58 PM");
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
  // Clicked until the window is gone: only the OK button closes it here (the watchdog
  // would fail the test).
  const ui_test::TModalRun run =
      ui_test::AnswerModal([&] { window.exec(); }, [&](QWidget*) { QTest::mouseClick(window.Button1, Qt::LeftButton); });
  EXPECT_EQ(run.shown, &window);
  EXPECT_GE(run.answers, 1);
  EXPECT_FALSE(run.timedOut);
  EXPECT_FALSE(window.isVisible());
}

TEST(AboutWindow, NamesOfExecutableUserAndComputer) {
  EXPECT_EQ(TfrmAbout::GetExeFileName(), "test_ui");
  // Names as the system gives them, found by the test on its own.
  const std::string userAtComputer = ui_test::SystemUserAtComputer();
  const size_t at = userAtComputer.find('@');
  EXPECT_EQ(TfrmAbout::GetUserName(), userAtComputer.substr(0, at));
  EXPECT_EQ(TfrmAbout::GetComputerName(), userAtComputer.substr(at + 1));
  EXPECT_EQ(TfrmAbout::GetUserAtComputer(), userAtComputer);
  // Only a user id without a password entry (a container's --user) and without $USER
  // has no name.
  if (getpwuid(geteuid()) != nullptr) {
    EXPECT_FALSE(TfrmAbout::GetUserName().empty());
  }
}

TEST(AboutWindow, ANameLongerThan255BytesIsLeftOut) {
  auto repeated = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  struct Case {
    std::string name;
    std::string shown;
  };
  // Bytes count, not characters ("\xC3\xA9" is one).
  const Case cases[] = {
      {"", ""},
      {"pilot", "pilot"},
      {std::string(255, 'n'), std::string(255, 'n')},
      {std::string(256, 'n'), ""},
      {repeated("\xC3\xA9", 127) + "a", repeated("\xC3\xA9", 127) + "a"},
      {repeated("\xC3\xA9", 128) + "a", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TfrmAbout::NameThatFits(c.name), c.shown) << c.name.size() << " bytes";
}

}  // namespace
