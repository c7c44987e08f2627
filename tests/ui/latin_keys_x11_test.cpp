// The main window's key commands and menu shortcuts under Russian, Hebrew and Dvorak
// keyboard layouts, on a real X server: Xvfb with the layout set by setxkbmap, the keys pressed through the
// server's XTest extension, so that Qt's xcb platform translates them as on the desktop.
// The test runs this test program again, alone, under xvfb-run (with its own display); it
// is skipped where xvfb-run, Xvfb or setxkbmap is missing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QToolButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <unistd.h>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "tests/support/program_copy.h"
#include "tests/ui/ui_fixture.h"

namespace {

using namespace ui_test;

// Set in the copy of the test program that runs on the X server.
constexpr char kOnX11[] = "BRENNICK_TEST_ON_X11";
// The longest the copy may take (loaded machine, sanitizers); then it is ended.
constexpr int kCopyDeadlineMs = 180000;
constexpr int kWaitMs = 15000;

// Records Qt's key of every key press: the test must see the Russian layout's letters
// arrive, or it would prove nothing.
class TKeyRecorder : public QObject {
public:
  TKeyRecorder() { qApp->installEventFilter(this); }
  ~TKeyRecorder() override { qApp->removeEventFilter(this); }
  std::vector<int> keys;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched) == QApplication::focusWidget()) {
      keys.push_back(static_cast<QKeyEvent*>(event)->key());
    }
    return false;
  }
};

// The X server's keyboard: its layout set by setxkbmap, its keys pressed through XTest.
class TServerKeyboard {
public:
  TServerKeyboard() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11 != nullptr ? x11->connection() : nullptr;
  }
  ~TServerKeyboard() {
    if (keymap_ != nullptr) xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
  }

  bool Ready() const { return connection_ != nullptr && context_ != nullptr; }

  // Sets the layouts (and their variants) and reads the keymap back; the first layout's
  // symbol on the T key tells whether the server took them.
  void SetLayouts(const QString& layouts, xkb_keysym_t firstOnT, const QString& variants = "") {
    QProcess setxkbmap;
    setxkbmap.start("setxkbmap", {"-layout", layouts, "-variant", variants});
    ASSERT_TRUE(setxkbmap.waitForFinished(kWaitMs)) << "setxkbmap did not finish";
    ASSERT_EQ(setxkbmap.exitCode(), 0) << setxkbmap.readAllStandardError().toStdString();
    ASSERT_TRUE(xkb_x11_setup_xkb_extension(connection_, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                            XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                            nullptr, nullptr, nullptr, nullptr));
    if (keymap_ != nullptr) xkb_keymap_unref(keymap_);
    keymap_ = xkb_x11_keymap_new_from_device(context_, connection_, xkb_x11_get_core_keyboard_device_id(connection_),
                                             XKB_KEYMAP_COMPILE_NO_FLAGS);
    ASSERT_NE(keymap_, nullptr);
    const xkb_keysym_t* syms = nullptr;
    ASSERT_EQ(xkb_keymap_key_get_syms_by_level(keymap_, Code("AD05"), 0, 0, &syms), 1);
    ASSERT_EQ(syms[0], firstOnT) << "the server did not take the layouts " << layouts.toStdString();
  }

  // Presses the keys (XKB key names) in their order and releases them in the reverse order.
  void Chord(std::initializer_list<const char*> names) {
    std::vector<xkb_keycode_t> codes;
    for (const char* name : names) codes.push_back(Code(name));
    for (xkb_keycode_t code : codes) Fake(XCB_KEY_PRESS, code);
    std::reverse(codes.begin(), codes.end());
    for (xkb_keycode_t code : codes) Fake(XCB_KEY_RELEASE, code);
  }

private:
  xkb_keycode_t Code(const char* name) const {
    const xkb_keycode_t code = xkb_keymap_key_by_name(keymap_, name);
    EXPECT_NE(code, XKB_KEYCODE_INVALID) << name;
    return code;
  }
  void Fake(uint8_t type, xkb_keycode_t code) {
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_test_fake_input_checked(connection_, type, uint8_t(code), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0));
    EXPECT_EQ(error, nullptr) << "XTest refused a key event";
    free(error);
  }

  xcb_connection_t* connection_ = nullptr;
  xkb_context* context_;
  xkb_keymap* keymap_ = nullptr;
};

// Runs the current test alone in a copy of this program under xvfb-run, and takes its
// result; the copy's output is kept in the file output.
void RunOnXvfb(const std::string& output) {
  const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
  if (xvfbRun.isEmpty() || QStandardPaths::findExecutable("Xvfb").isEmpty() ||
      QStandardPaths::findExecutable("setxkbmap").isEmpty()) {
    GTEST_SKIP() << "needs xvfb-run, Xvfb and setxkbmap (Debian xvfb, x11-xkb-utils)";
  }
  // On X11 the copy loads libraries (D-Bus among them) whose leaks are not ours; CTest
  // names their suppressions, a copy of a test program started by hand needs them too.
  const char* leaks = std::getenv("LSAN_OPTIONS") ? std::getenv("LSAN_OPTIONS")
                                                  : "suppressions=" BRENNICK_SOURCE_DIR "/tests/lsan.supp";
  // The copy runs the test once and leaves this program's report file alone.
  const std::vector<std::pair<const char*, const char*>> variables{
      {kOnX11, "1"}, {"QT_QPA_PLATFORM", "xcb"}, {"GTEST_REPEAT", nullptr}, {"GTEST_OUTPUT", nullptr},
      {"LSAN_OPTIONS", leaks}};
  TTestRun run;
  // xvfb-run -a picks a free display; a copy run at the same moment may take it first,
  // and then the server does not start: try again. A copy that hangs is ended with its
  // X server (they share its process group).
  for (int attempt = 0; attempt < 3; ++attempt) {
    run = RunCurrentTestAlone(QCoreApplication::applicationFilePath().toStdString(),
                              {xvfbRun.toStdString(), "-a", "-s", "-noreset -screen 0 800x600x24"}, variables,
                              std::chrono::milliseconds(kCopyDeadlineMs), output);
    const bool ran = run.output.find("[==========] Running") != std::string::npos;
    if (!ran && run.code != -1) continue;  // no X server
    if (run.output.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.code, 0) << "the copy on Xvfb failed, ended abnormally or did not end in time; its output:\n"
                           << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
    return;
  }
  GTEST_SKIP() << "Xvfb could not be started:\n" << run.output;
}

// Each test runs in a copy of the test program on Xvfb; there it shows the main window
// with the focus on the log.
class MainWindowOnX11 : public UiTest {
protected:
  static bool OnX11() { return qEnvironmentVariableIsSet(kOnX11); }
  void ShowMainOnX11(const TServerKeyboard& keyboard) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(keyboard.Ready());
    CreateWindows();
    ShowMain();
    main->lstAnalysis->setFocus();
  }
};

TEST_F(MainWindowOnX11, KeyCommandsAndMenuShortcutsTakeThePhysicalLatinKeyUnderARussianLayout) {
  if (!OnX11()) {
    RunOnXvfb(folder.PathOf("xvfb-copy.txt"));
    return;
  }
  TServerKeyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(ShowMainOnX11(keyboard));
  auto& st = main->State();
  const std::string sorry = "Sorry, no .miz file to repeat :(";
  auto sorries = [&] {
    const std::vector<std::string> log = LogLines();
    return std::count(log.begin(), log.end(), sorry);
  };

  // Russian alone, then beside a Latin layout, switched while the program runs.
  struct Case {
    const char* layouts;
    xkb_keysym_t firstOnT;
  };
  for (const Case& c : {Case{"ru", XKB_KEY_Cyrillic_ie}, Case{"ru,us", XKB_KEY_Cyrillic_ie}}) {
    SCOPED_TRACE(c.layouts);
    ASSERT_NO_FATAL_FAILURE(keyboard.SetLayouts(c.layouts, c.firstOnT));
    TKeyRecorder recorder;

    // The hidden switches: the key handler's Shift+Alt rows.
    const bool trace = st.TraceEnabled, trk = st.AllowTrkFiles;
    keyboard.Chord({"LFSH", "LALT", "AD05"});  // Shift+Alt+T
    EXPECT_TRUE(WaitFor([&] { return st.TraceEnabled != trace; }, kWaitMs)) << "Shift+Alt+T";
    ASSERT_FALSE(recorder.keys.empty());
    EXPECT_EQ(recorder.keys.back(), 0x0415) << "Qt's key on the T key is the Russian letter";
    keyboard.Chord({"LFSH", "LALT", "AB04"});  // Shift+Alt+V
    EXPECT_TRUE(WaitFor([&] { return st.AllowTrkFiles != trk; }, kWaitMs)) << "Shift+Alt+V";

    // A Ctrl+Alt row of the key handler alone.
    const bool reduce = main->chkReduceSpam->isChecked();
    keyboard.Chord({"LCTL", "LALT", "AB02"});  // Ctrl+Alt+X
    EXPECT_TRUE(WaitFor([&] { return main->chkReduceSpam->isChecked() != reduce; }, kWaitMs)) << "Ctrl+Alt+X";

    // Menu shortcuts: the command runs once, the key handler does not run it again.
    const auto before = sorries();
    keyboard.Chord({"LCTL", "LALT", "AD04"});  // Ctrl+Alt+R
    EXPECT_TRUE(WaitFor([&] { return sorries() > before; }, kWaitMs)) << "Ctrl+Alt+R";
    WaitFor([] { return false; }, 300);  // a second run would have come by now
    EXPECT_EQ(sorries(), before + 1);
    keyboard.Chord({"LCTL", "LALT", "AB03"});  // Ctrl+Alt+C
    EXPECT_TRUE(WaitFor([&] { return LogLines().empty(); }, kWaitMs)) << "Ctrl+Alt+C";
  }
  EXPECT_TRUE(messages.empty());
}

// Hebrew puts punctuation on some letter keys (an apostrophe on the W key): under it,
// alone or beside a Latin layout, Ctrl+Alt+W is still the word-wrap shortcut. Dvorak is a
// Latin layout with letters of its own: Ctrl+Alt on the key where QWERTY has W is a comma
// there and does nothing, Dvorak's own W key toggles word wrap.
TEST_F(MainWindowOnX11, WordWrapShortcutIsThePhysicalWUnderHebrewAndDvoraksOwnWUnderDvorak) {
  if (!OnX11()) {
    RunOnXvfb(folder.PathOf("xvfb-copy.txt"));
    return;
  }
  TServerKeyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(ShowMainOnX11(keyboard));
  QToolButton* wrap = descr->btnWordWrap;
  // Presses the keys; true when word wrap flipped exactly once (a second flip, by the key
  // handler after the menu, would come within the pause).
  auto flipsOnce = [&](std::initializer_list<const char*> keys) {
    const bool before = wrap->isChecked();
    keyboard.Chord(keys);
    const bool flipped = WaitFor([&] { return wrap->isChecked() != before; }, kWaitMs);
    WaitFor([] { return false; }, 300);
    return flipped && wrap->isChecked() != before;
  };

  for (const char* layouts : {"il", "il,us"}) {
    SCOPED_TRACE(layouts);
    ASSERT_NO_FATAL_FAILURE(keyboard.SetLayouts(layouts, XKB_KEY_hebrew_aleph));
    TKeyRecorder recorder;
    EXPECT_TRUE(flipsOnce({"LCTL", "LALT", "AD02"})) << "Ctrl+Alt+W";
    ASSERT_FALSE(recorder.keys.empty());
    EXPECT_EQ(recorder.keys.back(), Qt::Key_Apostrophe) << "Qt's key on the W key is the Hebrew layout's";
    EXPECT_TRUE(flipsOnce({"LCTL", "LALT", "LFSH", "AD02"})) << "Ctrl+Alt+Shift+W";
  }

  ASSERT_NO_FATAL_FAILURE(keyboard.SetLayouts("us", XKB_KEY_y, "dvorak"));
  const bool before = wrap->isChecked();
  TKeyRecorder recorder;
  keyboard.Chord({"LCTL", "LALT", "AD02"});  // Ctrl+Alt+, under Dvorak
  EXPECT_TRUE(WaitFor([&] { return !recorder.keys.empty() && recorder.keys.back() == Qt::Key_Comma; }, kWaitMs))
      << "Qt's key on that key is Dvorak's comma";
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(wrap->isChecked(), before) << "the comma key is not W under Dvorak";
  EXPECT_TRUE(flipsOnce({"LCTL", "LALT", "AB08"})) << "Dvorak's W";
  EXPECT_TRUE(messages.empty());
}

}  // namespace
