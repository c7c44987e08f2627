#include "ui/latin_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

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
// (Escape, F1, the arrows, ...) start at Qt::Key_Escape.
bool IsNonLatinCharacter(int key) { return key > 0xff && key < Qt::Key_Escape; }

// The keysyms of the Latin-1 characters are their code points.
bool IsLatinCharacter(xkb_keysym_t sym) { return sym >= 0x20 && sym <= 0xff; }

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

TKeymap Compile(xkb_context* context, const char* layouts) {
  xkb_rule_names names{};  // the system's default rules and model
  names.layout = layouts;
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
        if (!fixed) fixed = Compile(context.get(), layouts.c_str());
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

  // The Latin letter of the physical key `code`, or 0.
  int Letter(xkb_keycode_t code) {
    const char* name = nullptr;  // the key's name ("AD05"), which every keymap shares
    if (const TKeymap keymap = Keymap()) {
      // The layouts in the user's order: the first with a Latin character on this key decides.
      const xkb_layout_index_t count = xkb_keymap_num_layouts_for_key(keymap.get(), code);
      for (xkb_layout_index_t layout = 0; layout < count; ++layout) {
        const xkb_keysym_t sym = BaseSymbol(keymap.get(), code, layout);
        if (IsLatinCharacter(sym)) return LetterKey(sym);
      }
      name = xkb_keymap_key_get_name(keymap.get(), code);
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
  if (!keyboard_ || keyboard_->source == TKeyboard::TSource::None || !IsNonLatinCharacter(key) || event.nativeScanCode() == 0) {
    return key;
  }
  const int letter = keyboard_->Letter(event.nativeScanCode());
  return letter != 0 ? letter : key;
}
