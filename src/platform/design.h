// Design tables: a window and its controls as data, instantiated by a backend's CreateForm.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pennon {

// Colours in the order 0x00BBGGRR.
using Colour = std::uint32_t;

enum class ControlKind {
  Label,       // text, transparent unless it has a back colour; word-wrapped, top-aligned, clipped
  Button,      // a push button; may be the default (Enter) and the cancel (Esc) button
  TextBox,     // editable text, several lines with a vertical scroll bar when multiLine
  Shape,       // a rectangle: border of borderWidth in borderColour, filled when fillColour is set
  Line,        // from (left, top) to (width, height) read as the second point (x2, y2)
  Image,       // a built-in picture named by `image`, drawn at its own size
  PictureBox,  // a box a movie is drawn into; has a handle; receives DblClick
  Timer,       // no look; `interval` milliseconds, running from creation when `enabled`
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// What assistive technology calls a control that takes the keyboard focus.
enum class FocusRole { PushButton, Link };
enum class BorderStyle { None, FixedSingle, FixedDialog };
enum class StartPosition { CenterScreen, CenterOwner };

struct FontSpec {
  std::string name = "Arial";
  double size = 8.25;  // points
  bool bold = false;
  bool underline = false;
};

struct ControlDesign {
  ControlKind kind = ControlKind::Label;
  std::string name;
  double left = 0, top = 0, width = 0, height = 0;  // twips (a line: x1, y1, x2, y2)
  std::string caption;
  FontSpec font;
  std::optional<Colour> foreColour;  // unset: the toolkit's default text colour
  std::optional<Colour> backColour;  // set: opaque background of this colour
  Alignment alignment = Alignment::Left;
  bool visible = true;
  std::string toolTip;
  std::string tag;
  bool handCursor = false;
  bool isDefault = false;
  bool isCancel = false;
  // Set: the control takes the keyboard focus, in the order of these numbers (a push button
  // always takes it).
  std::optional<int> tabIndex;
  FocusRole focusRole = FocusRole::PushButton;
  int borderWidth = 1;  // shapes and lines, in pixels
  std::optional<Colour> borderColour;
  std::optional<Colour> fillColour;
  bool multiLine = false;  // text boxes
  int interval = 0;        // timers, milliseconds
  bool enabled = true;     // timers
  std::string image;       // images and picture boxes: "program-icon", "disc-icon", "movie"
};

struct MenuItemDesign {
  std::string name;  // empty for a separator
  std::string caption;
  bool visible = true;
};

struct MenuDesign {
  std::string name;
  std::string caption;
  bool visible = true;
  std::vector<MenuItemDesign> items;
};

struct FormDesign {
  std::string name;
  std::string caption;
  double width = 0, height = 0;  // twips; the outer size unless clientSize
  bool clientSize = false;       // width and height give the client area
  BorderStyle border = BorderStyle::FixedSingle;
  StartPosition start = StartPosition::CenterScreen;
  bool showInTaskbar = true;
  bool minButton = true;
  bool maxButton = true;
  bool controlBox = true;
  std::optional<Colour> backColour;  // unset: the system's face colour
  std::string icon = "program-icon";
  std::vector<ControlDesign> controls;
  std::vector<MenuDesign> menus;
};

// A control of a kind at a place, with everything else as designed by default.
ControlDesign ControlAt(ControlKind kind, std::string name, double left, double top, double width,
                        double height);

// A label-like control as most designs use it: position, caption and font.
ControlDesign LabelDesign(std::string name, double left, double top, double width, double height,
                          std::string caption, FontSpec font);

}  // namespace pennon
