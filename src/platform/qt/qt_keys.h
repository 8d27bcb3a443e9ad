// The keys of the window model's keyboard rules, read from Qt's key events.
#pragma once

#include <optional>

#include "platform/form.h"

class QKeyEvent;

namespace pennon {

// The key a key event stands for, or none for a key the rules do not know (with Ctrl or Alt,
// a function key other than F1, a character that is no letter, digit or sign).
std::optional<KeyPress> KeyPressOf(const QKeyEvent& event);

}  // namespace pennon
