#pragma once
// What the window tests share: one application object, message boxes answered by a hook
// that records them, a scratch folder holding the settings file and the executable's
// folder, a private runtime folder for the single-instance guard, the program's four
// windows created the way the program creates them, and the current directory put back
// after every test.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "tests/support/corpus.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_environment.h"
#include "tests/support/version_files.h"
#include "tests/ui/modal_answer.h"
#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/descriptions_window.h"
#include "ui/instructions_window.h"
#include "ui/log_list.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

namespace ui_test {

// How long a test waits for a window to become active or exposed: ample on a loaded
// machine (only a failing test waits that long).
constexpr int kWindowWaitMs = 60000;

// Processes events until done() holds or the time runs out (by default a minute: ample on
// a loaded machine, and only a failing test waits that long).
inline bool WaitFor(const std::function<bool()>& done, int ms = kWindowWaitMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The one application object of the test program, made before the first test and
// destroyed after the last one (not among the static destructors, which would outlive
// parts of Qt).
TApplication& App();

// "user@computer" as the system names them, found here on its own: the login name of the
// effective user from the password database (or $USER without an entry), and the node
// name that uname reports.
inline std::string SystemUserAtComputer() {
  const passwd* entry = getpwuid(geteuid());
  const char* user = entry != nullptr && entry->pw_name != nullptr && *entry->pw_name ? entry->pw_name : getenv("USER");
  utsname names{};
  const std::string computer = uname(&names) == 0 ? names.nodename : "";
  return std::string(user != nullptr ? user : "") + "@" + computer;
}

// A registry without 7-Zip, or one with 7-Zip in a given folder.
class TFakeRegistry : public IRegistry {
public:
  explicit TFakeRegistry(std::optional<std::string> folder = std::nullopt) : folder_(std::move(folder)) {}
  bool KeyExists(const std::string& key) const override { return folder_ && key == "SOFTWARE\\7-Zip"; }
  std::optional<std::string> ReadString(const std::string& key, const std::string& name) const override {
    if (!KeyExists(key)) return std::nullopt;
    return name == "Path" ? *folder_ : "";
  }

private:
  std::optional<std::string> folder_;
};

struct TShownMessage {
  TMessageKind kind;
  std::string text;
};

class UiTest : public ::testing::Test {
protected:
  UiTest() : savedDir_(std::filesystem::current_path()) {
    App();
    // The single-instance guard of every main window made here sees only this test's
    // folder: never a running copy of the program, nor a window of another test.
    EXPECT_FALSE(runtime_.Path().empty());
    environment_.Set("XDG_RUNTIME_DIR", runtime_.Path().c_str());
    previousHook_ = SetMessageBoxHook([this](TMessageKind kind, const std::string& text) {
      messages.push_back({kind, text});
    });
  }
  ~UiTest() override {
    // In the reverse order of their creation, as the application destroys them.
    about.reset();
    descr.reset();
    instructions.reset();
    main.reset();
    SetMessageBoxHook(previousHook_);
    std::error_code ignored;
    std::filesystem::current_path(savedDir_, ignored);
  }

  TShellPaths Paths() const { return {folder.PathOf("brennick.ini"), folder.Path() + "exe/"}; }

  // The four windows in the program's order, as the application makes them: each one
  // constructed, then its FormCreate run with its errors shown. The About window
  // describes aboutExe: the program's executable, since the test program has no version
  // block of its own.
  void CreateWindows(std::shared_ptr<const IRegistry> registry = std::make_shared<TFakeRegistry>(),
                     const std::string& aboutExe = ProgramPath()) {
    main = std::make_unique<TfrmMainZovUriv>(Paths(), std::move(registry));
    RunGuarded([this] { main->FormCreate(); });
    instructions = std::make_unique<TfrmInstructions>(main->Paths().SettingsFile);
    RunGuarded([this] { instructions->FormCreate(); });
    main->SetInstructionsWindow(instructions.get());
    descr = std::make_unique<TfrmMizDescr>(*main);
    RunGuarded([this] { descr->FormCreate(); });
    about = std::make_unique<TfrmAbout>(aboutExe);
    RunGuarded([this] { about->FormCreate(); });
    main->SetAboutWindow(about.get());
  }
  void ShowMain() {
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), kWindowWaitMs));
  }

  // The log as the list view shows it, once the batch has reached the view.
  std::vector<std::string> LogLines() {
    QCoreApplication::processEvents();
    std::vector<std::string> lines;
    const auto* model = main->lstAnalysis->model();
    for (int i = 0; i < model->rowCount(); ++i) lines.push_back(model->index(i, 0).data().toString().toStdString());
    return lines;
  }

  // A real drop of the given local files (or of raw URLs) on the main window.
  void Drop(const QList<QUrl>& urls) {
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    const QPointF at(100, 100);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(main.get(), &enter);
    dragAccepted = enter.isAccepted();
    QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main.get(), &drop);
    dropAccepted = drop.isAccepted();
    delete mime;
  }
  static QList<QUrl> Files(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const auto& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
    return urls;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
  }

  // A private runtime folder (under a short path: the guard's socket lives there).
  corpus::TTempDir runtime_{"brt"};
  TEnvironmentGuard environment_;
  TScratchFolder folder{"brennick-ui"};
  std::vector<TShownMessage> messages;
  std::unique_ptr<TfrmMainZovUriv> main;
  std::unique_ptr<TfrmInstructions> instructions;
  std::unique_ptr<TfrmMizDescr> descr;
  std::unique_ptr<TfrmAbout> about;
  bool dragAccepted = false;
  bool dropAccepted = false;

private:
  std::filesystem::path savedDir_;
  TMessageBoxHook previousHook_;
};

}  // namespace ui_test
