#include "ui/key_preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace {

constexpr auto CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr auto ShiftAlt = Qt::ShiftModifier | Qt::AltModifier;
constexpr quint32 kKeyT = 28, kKeyC = 54;  // X key codes of the T and C keys
constexpr int kCyrillicIe = 0x0415, kCyrillicEs = 0x0421;  // on those keys in a Russian layout

// A control that counts the key presses it gets.
class TControl : public QWidget {
public:
  using QWidget::QWidget;
  int presses = 0;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    ++presses;
    QWidget::keyPressEvent(event);
  }
};

std::string KeyText(int key, Qt::KeyboardModifiers modifiers) {
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString().toStdString();
}

// A window with one control, the window's shortcut Ctrl+Alt+C, and a key preview on a
// keyboard with a Russian layout only.
class KeyPreview : public ::testing::Test {
protected:
  KeyPreview() {
    clear->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    clear->setShortcutContext(Qt::WindowShortcut);
    window.addAction(clear);
    QObject::connect(clear, &QAction::triggered, [this] { ++cleared; });
    new TKeyPreview(
        &window, [this](int key, Qt::KeyboardModifiers modifiers) { seen.push_back(KeyText(key, modifiers)); },
        TLatinKeys::OfLayouts("ru"));
  }

  // A press with the key code a real keyboard gives, sent to the control.
  void Press(int key, Qt::KeyboardModifiers modifiers, quint32 code) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, code, 0, 0);
    QApplication::sendEvent(control, &press);
  }

  TApplication& app = ui_test::App();  // before the first widget
  QWidget window;
  TControl* control = new TControl(&window);
  QAction* clear = new QAction("Clear", &window);
  int cleared = 0;
  std::vector<std::string> seen;
};

TEST_F(KeyPreview, TheHandlerGetsTheLatinLetterAndTheKeyGoesOn) {
  Press(kCyrillicIe, ShiftAlt, kKeyT);
  EXPECT_EQ(seen, std::vector<std::string>{KeyText(Qt::Key_T, ShiftAlt)});
  EXPECT_EQ(control->presses, 1);
}

TEST_F(KeyPreview, AShortcutMissedUnderANonLatinLayoutRunsItsActionOnce) {
  Press(kCyrillicEs, CtrlAlt, kKeyC);
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(seen.empty());  // taken: neither the handler nor the control sees it
  EXPECT_EQ(control->presses, 0);

  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 code;
    bool enabled;
  };
  const Case handlerCases[] = {
      {"with Shift it is no shortcut", kCyrillicEs, CtrlAlt | Qt::ShiftModifier, kKeyC, true},
      {"a disabled action takes nothing", kCyrillicEs, CtrlAlt, kKeyC, false},
      // Qt's key is already the letter: the shortcut map had its chance and left the press
      // to the window.
      {"a Latin key", Qt::Key_C, CtrlAlt, kKeyC, true},
      {"no key code: no physical key", kCyrillicEs, CtrlAlt, 0, true},
  };
  for (const Case& c : handlerCases) {
    seen.clear();
    clear->setEnabled(c.enabled);
    Press(c.key, c.modifiers, c.code);
    EXPECT_EQ(cleared, 1) << c.what;
    EXPECT_EQ(seen.size(), 1u) << c.what;
  }
  EXPECT_EQ(control->presses, int(std::size(handlerCases)));
}

}  // namespace
