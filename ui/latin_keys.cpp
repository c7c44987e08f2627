#include "ui/latin_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <string>

namespace {

struct TContextRelease {
  void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct TKeymapRelease {
  void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using TContext = std::unique_ptr<xkb_context, TContextRelease>;
using TKeymap = std::unique_ptr<xkb_keymap, TKeymapRelease>;

// Qt names a character key by its (upper-case) character; the keys beyond characters
// (Escape, F1, the arrows, ...) start at Qt::Key_Escape. Space and the digits are the
// same keys under every layout that matters here, and stay as they are.
bool IsCharacter(int key) {
  return key > Qt::Key_Space && key < Qt::Key_Escape && !(key >= Qt::Key_0 && key <= Qt::Key_9);
}
bool IsBeyondLatin1(int key) { return key > 0xff && key < Qt::Key_Escape; }

int LetterKey(xkb_keysym_t sym) {
  if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) return Qt::Key_A + int(sym - XKB_KEY_a);
  if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z) return Qt::Key_A + int(sym - XKB_KEY_A);
  return 0;
}

// The symbol of a key without modifiers in one layout.
xkb_keysym_t BaseSymbol(xkb_keymap* keymap, xkb_keycode_t code, xkb_layout_index_t layout) {
  const xkb_keysym_t* syms = nullptr;
  return xkb_keymap_key_get_syms_by_level(keymap, code, layout, 0, &syms) == 1 ? syms[0] : XKB_KEY_NoSymbol;
}

// Qt's key for a symbol: its character, upper-cased; 0 for a symbol without a character.
int QtKeyOf(xkb_keysym_t sym) {
  const char32_t character = xkb_keysym_to_utf32(sym);
  return character == 0 ? 0 : int(QChar::toUpper(character));
}

// A Latin layout types the Latin alphabet on its keys without modifiers: most of its 26
// letters (wherever they stand: Dvorak and AZERTY are Latin too). Russian, Greek or
// Hebrew keys carry none there, whatever punctuation they share with a Latin keyboard.
bool IsLatinLayout(xkb_keymap* keymap, xkb_layout_index_t layout) {
  bool seen[26] = {};
  int letters = 0;
  for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap); ++code) {
    if (layout >= xkb_keymap_num_layouts_for_key(keymap, code)) continue;
    const int letter = LetterKey(BaseSymbol(keymap, code, layout));
    if (letter != 0 && !seen[letter - Qt::Key_A]) {
      seen[letter - Qt::Key_A] = true;
      ++letters;
    }
  }
  return letters > 13;
}

// Which kind of layout typed Qt's key on the physical key `code`: the layouts whose
// symbols on that key (at any shift level) give that character. When a Latin layout is
// among them, the key is as the user typed it on a Latin keyboard.
enum class TTypedBy { Latin, NonLatin, Unknown };
TTypedBy TypedBy(xkb_keymap* keymap, xkb_keycode_t code, int key) {
  TTypedBy typedBy = TTypedBy::Unknown;
  const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, code);
  for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
    bool types = false;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, code, layout);
    for (xkb_level_index_t level = 0; level < levels && !types; ++level) {
      const xkb_keysym_t* syms = nullptr;
      const int count = xkb_keymap_key_get_syms_by_level(keymap, code, layout, level, &syms);
      for (int i = 0; i < count && !types; ++i) types = QtKeyOf(syms[i]) == key;
    }
    if (!types) continue;
    if (IsLatinLayout(keymap, layout)) return TTypedBy::Latin;
    typedBy = TTypedBy::NonLatin;
  }
  return typedBy;
}

// Layout names as setxkbmap takes them, a variant in brackets: "ru,us(dvorak)".
xkb_rule_names RuleNames(const std::string& layouts, std::string& layoutPart, std::string& variantPart) {
  layoutPart.clear();
  variantPart.clear();
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(layouts.find(',', start), layouts.size());
    const std::string one = layouts.substr(start, end - start);
    const size_t open = one.find('(');
    if (start > 0) {
      layoutPart += ',';
      variantPart += ',';
    }
    layoutPart += one.substr(0, open);
    if (open != std::string::npos) variantPart += one.substr(open + 1, one.find(')', open) - open - 1);
    if (end == layouts.size()) break;
    start = end + 1;
  }
  xkb_rule_names names{};  // the system's default rules and model
  names.layout = layoutPart.c_str();
  names.variant = variantPart.c_str();
  return names;
}

TKeymap Compile(xkb_context* context, const std::string& layouts) {
  std::string layoutPart, variantPart;
  const xkb_rule_names names = RuleNames(layouts, layoutPart, variantPart);
  return TKeymap(xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

// The X server's keymap as it is now (with every layout the user chose), or none when
// the application does not run on X11.
TKeymap X11Keymap(xkb_context* context) {
#if QT_CONFIG(xcb)
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
  xcb_connection_t* connection = x11->connection();
  if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
    return nullptr;
  }
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  if (device < 0) return nullptr;
  return TKeymap(xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
#else
  (void)context;
  return nullptr;
#endif
}

}  // namespace

struct TLatinKeys::TKeyboard {
  enum class TSource {
    None,    // no native key codes: keys stay as Qt gives them
    Codes,   // XKB key codes, keymap unknown: the US keyboard's letters
    X11,     // the X server's keymap, read at each key that needs it
    Layouts  // a keymap compiled from layout names
  };

  TSource source = TSource::None;
  std::string layouts;
  TContext context;
  TKeymap fixed;          // TSource::Layouts
  TKeymap us;             // compiled at its first use
  bool usCompiled = false;

  xkb_context* Context() {
    if (!context) context.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    return context.get();
  }

  TKeymap Keymap() {
    if (Context() == nullptr) return nullptr;
    switch (source) {
      case TSource::X11: return X11Keymap(context.get());
      case TSource::Layouts:
        if (!fixed) fixed = Compile(context.get(), layouts);
        return TKeymap(fixed ? xkb_keymap_ref(fixed.get()) : nullptr);
      default: return nullptr;
    }
  }

  xkb_keymap* Us() {
    if (!usCompiled && Context() != nullptr) {
      us = Compile(context.get(), "us");
      usCompiled = true;
    }
    return us.get();
  }

  // The Latin letter of the physical key `code` in keymap (the desktop's, or none when it
  // is not known), or 0.
  int Letter(xkb_keymap* keymap, xkb_keycode_t code) {
    const char* name = nullptr;  // the key's name ("AD05"), which every keymap shares
    if (keymap != nullptr) {
      // The layouts in the user's order: the first Latin layout decides.
      const xkb_layout_index_t count = xkb_keymap_num_layouts_for_key(keymap, code);
      for (xkb_layout_index_t layout = 0; layout < count; ++layout) {
        if (IsLatinLayout(keymap, layout)) return LetterKey(BaseSymbol(keymap, code, layout));
      }
      name = xkb_keymap_key_get_name(keymap, code);
      if (name == nullptr) return 0;
    }
    // No Latin layout (or no keymap to tell): the letter a US keyboard has on that key,
    // the Latin letter that non-Latin PC keyboards print beside their own.
    xkb_keymap* us = Us();
    if (us == nullptr) return 0;
    const xkb_keycode_t usCode = name != nullptr ? xkb_keymap_key_by_name(us, name) : code;
    if (usCode == XKB_KEYCODE_INVALID) return 0;
    return LetterKey(BaseSymbol(us, usCode, 0));
  }
};

TLatinKeys::TLatinKeys(std::unique_ptr<TKeyboard> keyboard) : keyboard_(std::move(keyboard)) {}
TLatinKeys::TLatinKeys(TLatinKeys&&) noexcept = default;
TLatinKeys& TLatinKeys::operator=(TLatinKeys&&) noexcept = default;
TLatinKeys::~TLatinKeys() = default;

TLatinKeys TLatinKeys::OfDesktop() {
  auto keyboard = std::make_unique<TKeyboard>();
  const QString platform = QGuiApplication::platformName();
  if (platform == "xcb") keyboard->source = TKeyboard::TSource::X11;
  else if (platform.startsWith("wayland")) keyboard->source = TKeyboard::TSource::Codes;
  return TLatinKeys(std::move(keyboard));
}

TLatinKeys TLatinKeys::OfLayouts(const std::string& layouts) {
  auto keyboard = std::make_unique<TKeyboard>();
  keyboard->source = TKeyboard::TSource::Layouts;
  keyboard->layouts = layouts;
  return TLatinKeys(std::move(keyboard));
}

int TLatinKeys::Key(const QKeyEvent& event) const {
  const int key = event.key();
  const xkb_keycode_t code = event.nativeScanCode();
  if (!keyboard_ || keyboard_->source == TKeyboard::TSource::None || !IsCharacter(key) || code == 0) return key;
  // The layout that typed the key tells: a Latin one keeps it, a non-Latin one gives the
  // physical key's Latin letter, for its letters and its punctuation alike (the Hebrew
  // layout has an apostrophe on the W key). Without a keymap to ask, only a character
  // beyond Latin-1 is taken for a non-Latin layout's.
  const TKeymap keymap = keyboard_->Keymap();
  const TTypedBy typedBy = keymap ? TypedBy(keymap.get(), code, key) : TTypedBy::Unknown;
  if (typedBy == TTypedBy::Latin || (typedBy == TTypedBy::Unknown && !IsBeyondLatin1(key))) return key;
  const int letter = keyboard_->Letter(keymap.get(), code);
  return letter != 0 ? letter : key;
}
