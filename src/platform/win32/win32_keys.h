// The keys of the window model's keyboard rules, read from the window messages of the keyboard.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/form.h"

namespace pennon {

// The key a message stands for, or none. Named keys come as key-down messages, a letter as the
// character the keyboard layout made of its key; with Ctrl or Alt held, a named key is none.
std::optional<KeyPress> KeyPressOf(const MSG& message);

}  // namespace pennon
