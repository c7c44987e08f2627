#include "ui/latin_keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <string>

#include "tests/ui/ui_fixture.h"

namespace {

// X key codes of a PC keyboard (the evdev codes plus 8), named by the letter the key
// carries on a US keyboard.
constexpr quint32 kKeyQ = 24, kKeyW = 25, kKeyT = 28, kKeyY = 29, kKeyA = 38, kKeyX = 53, kKeyC = 54,
                   kKeyLeftBracket = 34, kKeyRightBracket = 35, kKeyComma = 59, kKeySlash = 61, kKey1 = 10,
                   kKeyF5 = 71;

// Qt's keys for characters beyond Latin-1: the upper-case character.
constexpr int kCyrillicIe = 0x0415, kCyrillicEs = 0x0421, kCyrillicChe = 0x0427, kCyrillicEn = 0x041D,
              kCyrillicHa = 0x0425, kCyrillicTse = 0x0426, kGreekTau = 0x03A4, kHebrewShin = 0x05E9, kZCaron = 0x017D;

std::string KeyName(int key) { return QKeySequence(key).toString().toStdString(); }

TEST(LatinKeys, ANonLatinKeyNamesTheLatinLetterOfItsPhysicalKey) {
  struct Case {
    const char* layouts;
    int key;  // as Qt gives it
    quint32 code;
    int expected;
  };
  const Case cases[] = {
      // A Latin layout keeps its own letters, also where they differ from a US keyboard's,
      // and its punctuation on a key that carries a letter on a US keyboard.
      {"us", Qt::Key_T, kKeyT, Qt::Key_T},
      {"fr", Qt::Key_A, kKeyQ, Qt::Key_A},
      {"us(dvorak)", Qt::Key_Comma, kKeyW, Qt::Key_Comma},
      {"us(dvorak)", Qt::Key_W, kKeyComma, Qt::Key_W},
      // Lithuanian: letters beyond Latin-1 where a US keyboard has W, and W elsewhere.
      {"lt(std)", kZCaron, kKeyW, kZCaron},
      {"lt(std)", Qt::Key_W, kKeyRightBracket, Qt::Key_W},
      // Russian with a Latin layout beside it: the Latin layout's letter.
      {"ru,us", kCyrillicIe, kKeyT, Qt::Key_T},
      {"ru,us", kCyrillicEs, kKeyC, Qt::Key_C},
      {"ru,de", kCyrillicEn, kKeyY, Qt::Key_Z},  // German QWERTZ: Z on that key, not Y
      {"ru,us(dvorak)", kCyrillicIe, kKeyT, Qt::Key_Y},      // Dvorak: Y on that key
      {"ru,us(dvorak)", kCyrillicTse, kKeyW, kCyrillicTse},  // Dvorak: a comma there
      // No Latin layout at all: a US keyboard's letter.
      {"ru", kCyrillicIe, kKeyT, Qt::Key_T},
      {"ru", kCyrillicChe, kKeyX, Qt::Key_X},
      {"ru", kCyrillicEs, kKeyC, Qt::Key_C},
      {"gr", kGreekTau, kKeyT, Qt::Key_T},
      // Hebrew has punctuation on some letter keys: those name their letters as well.
      {"il", Qt::Key_Apostrophe, kKeyW, Qt::Key_W},
      {"il", Qt::Key_Slash, kKeyQ, Qt::Key_Q},
      {"il", kHebrewShin, kKeyA, Qt::Key_A},
      {"il", Qt::Key_W, kKeyW, Qt::Key_W},  // with Shift, Hebrew keys type the Latin letter
      {"il,us", Qt::Key_Apostrophe, kKeyW, Qt::Key_W},
      {"il,us", Qt::Key_Slash, kKeyQ, Qt::Key_Q},
      {"il,us", kHebrewShin, kKeyA, Qt::Key_A},
      // A key whose Latin character is not a letter, and keys that are no letters.
      {"ru,us", kCyrillicHa, kKeyLeftBracket, kCyrillicHa},
      {"ru", kCyrillicHa, kKeyLeftBracket, kCyrillicHa},
      {"ru", Qt::Key_1, kKey1, Qt::Key_1},
      {"ru", Qt::Key_F5, kKeyF5, Qt::Key_F5},
      {"il", Qt::Key_1, kKey1, Qt::Key_1},
      {"il", Qt::Key_Period, kKeySlash, Qt::Key_Period},  // a US keyboard's slash key
      // Without a native key code (offscreen, synthetic events) there is no physical key.
      {"ru", kCyrillicIe, 0, kCyrillicIe},
      {"ru,us", kCyrillicEs, 0, kCyrillicEs},
  };
  for (const Case& c : cases) {
    const TLatinKeys keys = TLatinKeys::OfLayouts(c.layouts);
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ShiftModifier | Qt::AltModifier,
          Qt::ControlModifier | Qt::AltModifier}) {
      const QKeyEvent press(QEvent::KeyPress, c.key, modifiers, c.code, 0, 0);
      EXPECT_EQ(KeyName(keys.Key(press)), KeyName(c.expected))
          << c.layouts << " " << KeyName(c.key) << " on key code " << c.code << " with "
          << QKeySequence(int(modifiers)).toString().toStdString();
    }
  }
}

TEST(LatinKeys, TheOffscreenDesktopHasNoPhysicalKeys) {
  ui_test::App();
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  const TLatinKeys keys = TLatinKeys::OfDesktop();
  // Even a key code that looks real: only X11 and Wayland key codes name XKB keys.
  const QKeyEvent press(QEvent::KeyPress, kCyrillicIe, Qt::ShiftModifier | Qt::AltModifier, kKeyT, 0, 0);
  EXPECT_EQ(keys.Key(press), kCyrillicIe);
  const QKeyEvent latin(QEvent::KeyPress, Qt::Key_T, Qt::ShiftModifier | Qt::AltModifier, kKeyT, 0, 0);
  EXPECT_EQ(keys.Key(latin), Qt::Key_T);
}

}  // namespace
