#pragma once
// The letter a command key names. The program's key commands and menu shortcuts mean the
// physical letter key, whatever the keyboard layout: under a Russian, Greek or other
// non-Latin layout, Ctrl+Alt+C and Shift+Alt+T are the keys that carry C and T on a Latin
// keyboard. A key whose character is Latin keeps it, so a Latin layout (a French AZERTY
// too) keeps its own letters, and Qt's key is all that is needed there.
#include <memory>
#include <string>

class QKeyEvent;

class TLatinKeys {
public:
  // The keyboard of the running desktop. On X11 its keymap is read from the server when a
  // key needs it, so a layout switched while the program runs counts. Wayland gives the
  // key codes but not the keymap: a non-Latin key there takes the US keyboard's letter.
  // Platforms without native key codes (offscreen) leave every key as Qt gives it.
  static TLatinKeys OfDesktop();
  // A keyboard with the given XKB layouts ("us", "ru,us", "ru"), as the desktop would have it.
  static TLatinKeys OfLayouts(const std::string& layouts);

  TLatinKeys(TLatinKeys&&) noexcept;
  TLatinKeys& operator=(TLatinKeys&&) noexcept;
  ~TLatinKeys();

  // Qt's key of the event; for a key whose character is not Latin, the Latin letter
  // (Qt::Key_A to Qt::Key_Z) of the same physical key: the letter that the keyboard's first
  // layout with a Latin character on that key puts there, or, when no layout has one, the
  // US keyboard's letter. A key without a native key code, or whose Latin character is not
  // a letter, keeps Qt's key.
  int Key(const QKeyEvent& event) const;

private:
  struct TKeyboard;
  explicit TLatinKeys(std::unique_ptr<TKeyboard> keyboard);
  std::unique_ptr<TKeyboard> keyboard_;
};
