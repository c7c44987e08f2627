// Real mission archives end to end through the program's window: every .miz of a folder
// is dropped on one main window, run, and saved with the Save button, as a user works
// through a folder of missions; the three saved files are then checked against what the
// mission text holds. The folder is $MIZ_CORPUS, or a scratch copy of the project's test
// missions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/lua_table.h"
#include "tests/e2e/mission_census.h"
#include "tests/e2e/saved_outputs.h"
#include "tests/support/corpus.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_environment.h"
#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/descriptions_window.h"
#include "ui/instructions_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

namespace fs = std::filesystem;

namespace {

bool IsMizFile(const fs::directory_entry& entry) {
  std::string ext = entry.path().extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return entry.is_regular_file() && ext == ".miz";
}

std::vector<std::string> ArchivesIn(const fs::path& folder) {
  std::vector<std::string> archives;
  for (const auto& entry : fs::directory_iterator(folder))
    if (IsMizFile(entry)) archives.push_back(entry.path().string());
  std::sort(archives.begin(), archives.end());
  return archives;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The census of an archive's mission, from a 7-Zip extraction of our own.
e2e::TMissionCensus CensusOf(const std::string& archive) {
  corpus::TTempDir folder;
  corpus::ExtractMembers(archive, folder.Path(), {"mission"});
  std::string text = ReadFile(folder.Path() + "/mission");
  if (text.empty()) throw std::runtime_error("7-Zip gave no mission text");
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return e2e::TakeCensus(e2e::TLuaReader(text).ReadAssignment());
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += "\n  " + p;
  return text;
}

class Corpus : public ::testing::Test {
protected:
  Corpus() : savedDir_(fs::current_path()) {
    // The single-instance guard sees only this test's runtime folder, never a running
    // copy of the program.
    EXPECT_FALSE(runtime_.Path().empty());
    environment_.Set("XDG_RUNTIME_DIR", runtime_.Path().c_str());
    previousHook_ = SetMessageBoxHook([this](TMessageKind, const std::string& text) { messages_.push_back(text); });
  }
  ~Corpus() override {
    // In the reverse order of their creation, as the application destroys them.
    about_.reset();
    descr_.reset();
    instructions_.reset();
    main_.reset();
    SetMessageBoxHook(previousHook_);
    std::error_code ignored;
    fs::current_path(savedDir_, ignored);
  }

  // The folder to run: $MIZ_CORPUS, or a scratch copy of the project's test missions
  // (the run works and saves beside the archive, and the checkout stays as it is).
  std::string CorpusFolder() {
    if (const char* folder = std::getenv("MIZ_CORPUS"); folder && *folder) return folder;
    for (const std::string& archive : ArchivesIn(corpus::Folder()))
      fs::copy_file(archive, fs::path(scratch_.Path()) / fs::path(archive).filename());
    return scratch_.Path();
  }

  // The program's four windows, made in the program's order, with the settings file in
  // the scratch folder, the airbase tables beside the test executable and the About
  // window reading the program built beside it.
  void CreateWindows() {
    TShellPaths paths = TShellPaths::OfExecutable();
    paths.SettingsFile = settings_.PathOf("brennick.ini");
    main_ = std::make_unique<TfrmMainZovUriv>(paths);
    RunGuarded([this] { main_->FormCreate(); });
    instructions_ = std::make_unique<TfrmInstructions>(paths.SettingsFile);
    RunGuarded([this] { instructions_->FormCreate(); });
    main_->SetInstructionsWindow(instructions_.get());
    descr_ = std::make_unique<TfrmMizDescr>(*main_);
    RunGuarded([this] { descr_->FormCreate(); });
    about_ = std::make_unique<TfrmAbout>(paths.ExeFolder + "brennick");
    RunGuarded([this] { about_->FormCreate(); });
    main_->SetAboutWindow(about_.get());
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get(), 60000));
    EXPECT_TRUE(messages_.empty()) << "message boxes at start: " << Joined(messages_);
  }

  // A real drop of one file on the main window; the run follows from the event loop.
  void Drop(const std::string& archive) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(archive))});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main_.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main_.get(), &drop);
    ASSERT_TRUE(drop.isAccepted());
  }

  std::vector<std::string> messages_;
  std::unique_ptr<TfrmMainZovUriv> main_;
  std::unique_ptr<TfrmInstructions> instructions_;
  std::unique_ptr<TfrmMizDescr> descr_;
  std::unique_ptr<TfrmAbout> about_;

private:
  corpus::TTempDir runtime_{"brt"};  // short: the guard's socket lives there
  TEnvironmentGuard environment_;
  TScratchFolder settings_{"brennick-corpus-settings"};
  TScratchFolder scratch_{"brennick-corpus"};
  fs::path savedDir_;
  TMessageBoxHook previousHook_;
};

TEST_F(Corpus, EveryArchiveIsDroppedRunAndSavedInOneWindow) {
  const std::string folder = CorpusFolder();
  const std::vector<std::string> archives = ArchivesIn(folder);
  ASSERT_FALSE(archives.empty()) << "no .miz in " << folder;
  CreateWindows();
  const std::string abData = main_->Paths().ExeFolder + "abData/";

  const auto started = std::chrono::steady_clock::now();
  e2e::TCsvCheckCounts counts;
  int units = 0;
  for (const std::string& archive : archives) {
    SCOPED_TRACE(archive);
    messages_.clear();
    ASSERT_NO_FATAL_FAILURE(Drop(archive));
    // The drop returns before the run; the window then takes the archive and runs it in
    // one event, so once it knows the archive the run has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main_->State().MissionPath == archive; }, 300'000));
    EXPECT_EQ(main_->StatusText(), "Processing '" + fs::path(archive).filename().string() + "' ... done");
    ASSERT_TRUE(main_->btnSave->isEnabled());
    QTest::mouseClick(main_->btnSave, Qt::LeftButton);
    EXPECT_TRUE(messages_.empty()) << "message boxes: " << Joined(messages_);

    const fs::path base = fs::path(archive).replace_extension();
    const std::string name = fs::path(archive).filename().string();
    e2e::TMissionCensus census;
    try {
      census = CensusOf(archive);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "census: " << e.what();
      continue;
    }
    units += census.units;
    const bool tablesShipped = fs::exists(abData + census.theatre + ".csv");
    std::vector<std::string> problems = e2e::CheckSavedLog(e2e::ReadLines(base.string() + ".log"));
    for (const std::string& p : e2e::CheckSavedCsv(e2e::ReadLines(base.string() + ".csv"), name, census,
                                                   tablesShipped, counts))
      problems.push_back(p);
    for (const std::string& p : e2e::CheckSavedDescriptions(e2e::ReadLines(base.string() + ".txt"), archive))
      problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << archives.size() << " archives, " << units << " unit rows expected, " << counts.rows
            << " written, " << counts.airdromeCells << " airdrome cells checked, " << seconds << " s\n";

  // The user closes the program: the settings go to the scratch file.
  main_->close();
  EXPECT_TRUE(fs::exists(main_->Paths().SettingsFile));
}

}  // namespace
