#include "ui/latin_keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <string>

#include "tests/ui/ui_fixture.h"

namespace {

// X key codes of a PC keyboard (the evdev codes plus 8), named by the letter the key
// carries on a US keyboard.
constexpr quint32 kKeyQ = 24, kKeyT = 28, kKeyY = 29, kKeyX = 53, kKeyC = 54, kKeyLeftBracket = 34, kKey1 = 10,
                   kKeyF5 = 71;

// Qt's keys for characters beyond Latin-1: the upper-case character.
constexpr int kCyrillicIe = 0x0415, kCyrillicEs = 0x0421, kCyrillicChe = 0x0427, kCyrillicEn = 0x041D,
              kCyrillicHa = 0x0425, kGreekTau = 0x03A4;

std::string KeyName(int key) { return QKeySequence(key).toString().toStdString(); }

TEST(LatinKeys, ANonLatinKeyNamesTheLatinLetterOfItsPhysicalKey) {
  struct Case {
    const char* layouts;
    int key;  // as Qt gives it
    quint32 code;
    int expected;
  };
  const Case cases[] = {
      // A Latin layout keeps its own letters, also where they differ from a US keyboard's.
      {"us", Qt::Key_T, kKeyT, Qt::Key_T},
      {"fr", Qt::Key_A, kKeyQ, Qt::Key_A},
      // Russian with a Latin layout beside it: the Latin layout's letter.
      {"ru,us", kCyrillicIe, kKeyT, Qt::Key_T},
      {"ru,us", kCyrillicEs, kKeyC, Qt::Key_C},
      {"ru,de", kCyrillicEn, kKeyY, Qt::Key_Z},  // German QWERTZ: Z on that key, not Y
      // No Latin layout at all: a US keyboard's letter.
      {"ru", kCyrillicIe, kKeyT, Qt::Key_T},
      {"ru", kCyrillicChe, kKeyX, Qt::Key_X},
      {"ru", kCyrillicEs, kKeyC, Qt::Key_C},
      {"gr", kGreekTau, kKeyT, Qt::Key_T},
      // A key whose Latin character is not a letter, and keys that are no letters.
      {"ru,us", kCyrillicHa, kKeyLeftBracket, kCyrillicHa},
      {"ru", kCyrillicHa, kKeyLeftBracket, kCyrillicHa},
      {"ru", Qt::Key_1, kKey1, Qt::Key_1},
      {"ru", Qt::Key_F5, kKeyF5, Qt::Key_F5},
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
