#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace pennon {

std::optional<KeyPress> KeyPressOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const bool shift = modifiers & Qt::ShiftModifier;
  switch (event.key()) {
    case Qt::Key_Tab:
      return KeyPress{shift ? Key::BackTab : Key::Tab};
    case Qt::Key_Backtab:
      return KeyPress{Key::BackTab};
    case Qt::Key_Up:
      return KeyPress{Key::Up};
    case Qt::Key_Down:
      return KeyPress{Key::Down};
    case Qt::Key_Left:
      return KeyPress{Key::Left};
    case Qt::Key_Right:
      return KeyPress{Key::Right};
    case Qt::Key_Home:
      return KeyPress{Key::Home};
    case Qt::Key_End:
      return KeyPress{Key::End};
    case Qt::Key_Space:
      return KeyPress{Key::Space};
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyPress{Key::Enter};
    case Qt::Key_Escape:
      return KeyPress{Key::Escape};
    case Qt::Key_F1:
      return KeyPress{Key::Help};
    case Qt::Key_Menu:
      return KeyPress{Key::ContextMenu};
    case Qt::Key_F10:
      if (shift) return KeyPress{Key::ContextMenu};
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char32_t letter = text.toUcs4().value(0);
  if (letter <= U' ' || letter == 0x7F) return std::nullopt;
  return KeyPress{Key::Letter, letter};
}

}  // namespace pennon
