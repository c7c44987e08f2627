#pragma once
// The letter a command key names. The program's key commands and menu shortcuts mean the
// physical letter key, whatever the keyboard layout: under a Russian, Greek, Hebrew or
// other non-Latin layout, Ctrl+Alt+C and Shift+Alt+T are the keys that carry C and T on a
// Latin keyboard, also where the non-Latin layout puts punctuation on the key (Hebrew has
// an apostrophe on the W key). A key typed under a Latin layout keeps its character, so a
// French AZERTY or a Dvorak keyboard keeps its own letters, and Qt's key is all that is
// needed there.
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
  // A keyboard with the given XKB layouts ("us", "ru,us", "il", "us(dvorak)"), as the
  // desktop would have it.
  static TLatinKeys OfLayouts(const std::string& layouts);

  TLatinKeys(TLatinKeys&&) noexcept;
  TLatinKeys& operator=(TLatinKeys&&) noexcept;
  ~TLatinKeys();

  // Qt's key of the event; for a character key typed under a non-Latin layout, the Latin
  // letter (Qt::Key_A to Qt::Key_Z) of the same physical key: the letter that the
  // keyboard's first Latin layout puts there, or, when it has none, the US keyboard's
  // letter. The layout that typed a key is the one whose symbols on that key give its
  // character; when the keymap is not known (Wayland), a character beyond Latin-1 is
  // taken for a non-Latin layout's. Space, digits and keys that are not characters, a
  // key without a native key code, and one whose Latin counterpart is not a letter keep
  // Qt's key.
  int Key(const QKeyEvent& event) const;

private:
  struct TKeyboard;
  explicit TLatinKeys(std::unique_ptr<TKeyboard> keyboard);
  std::unique_ptr<TKeyboard> keyboard_;
};
