#include "platform/win32/win32_keys.h"

namespace pennon {
namespace {

bool Held(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

std::optional<Key> NamedKey(WPARAM key, bool shift) {
  switch (key) {
    case VK_TAB:
      return shift ? Key::BackTab : Key::Tab;
    case VK_UP:
      return Key::Up;
    case VK_DOWN:
      return Key::Down;
    case VK_LEFT:
      return Key::Left;
    case VK_RIGHT:
      return Key::Right;
    case VK_HOME:
      return Key::Home;
    case VK_END:
      return Key::End;
    case VK_SPACE:
      return Key::Space;
    case VK_RETURN:
      return Key::Enter;
    case VK_ESCAPE:
      return Key::Escape;
    case VK_F1:
      return Key::Help;
    case VK_APPS:
      return Key::ContextMenu;
    case VK_F10:
      if (shift) return Key::ContextMenu;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<KeyPress> KeyPressOf(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      // F10 is a system key: it comes as WM_SYSKEYDOWN, as every key does while Alt is held.
      if (Held(VK_CONTROL) || Held(VK_MENU)) return std::nullopt;
      const std::optional<Key> key = NamedKey(message.wParam, Held(VK_SHIFT));
      if (!key) return std::nullopt;
      return KeyPress{*key};
    }
    case WM_CHAR: {
      const auto unit = static_cast<char32_t>(message.wParam);
      // Ctrl makes control characters only; Ctrl and Alt together are AltGr, which makes
      // letters on many layouts.
      if (unit <= U' ' || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF)) return std::nullopt;
      return KeyPress{Key::Letter, unit};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace pennon
