// Rules of a window that every backend's view follows, written once so that the views only
// translate them into their toolkit's terms: the frame a design asks for, which keys a text box
// keeps, and the frame's size by which the menu files' authors measured their windows.
#pragma once

#include "platform/design.h"
#include "platform/form.h"

namespace pennon {

// The parts of a window's frame.
struct WindowFrame {
  bool border = true;      // false: no frame and no caption at all
  bool systemMenu = true;  // the control menu and the close button
  bool minButton = false;
  bool maxButton = false;
};

// A borderless design has no frame; without the control menu there are no buttons either; only a
// fixed single border has the minimize and maximize buttons its design asks for.
WindowFrame FrameOf(const FormDesign& design);

// Whether a text box the user clicked into keeps the key for its own editing and moving: all
// but the keys that move the focus between controls, close the window or ask for help.
bool TextBoxKeepsKey(Key key);

// The frame around the client area as the menu files' authors measured it on Windows, in
// pixels: 3-pixel borders and a 23-pixel caption. A window's outer size includes it.
inline constexpr int kFrameBorderPixels = 3;
inline constexpr int kFrameCaptionPixels = 23;

}  // namespace pennon
