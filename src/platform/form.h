// A window built from a design table: what the core asks of it and what it reports back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/design.h"
#include "platform/property.h"

namespace pennon {

// Mouse button codes in mouse events.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The keys a window's keyboard rules know: focus moves, activation, and the keys of help.
// `BackTab` is Shift+Tab, `ContextMenu` the context-menu key or Shift+F10, `Letter` a character
// key, which the press carries.
enum class Key {
  Tab,
  BackTab,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Space,
  Enter,
  Escape,
  Help,
  ContextMenu,
  Letter,
};

struct KeyPress {
  Key key = Key::Enter;
  char32_t letter = 0;  // the character of a Letter key
};

// The handlers of one window. A backend raises each event through the dispatcher (dispatch.h)
// with the name of the control concerned; an empty name is the window itself, and a menu item's
// Click carries the item's name.
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void Load() {}
  virtual void Resize() {}
  virtual void MouseMove(std::string_view /*control*/) {}
  virtual void MouseDown(std::string_view /*control*/, int /*button*/) {}
  virtual void MouseUp(std::string_view /*control*/, int /*button*/) {}
  virtual void Click(std::string_view /*control*/) {}
  virtual void DblClick(std::string_view /*control*/) {}
  virtual void Timer(std::string_view /*control*/) {}
  // F1 or the context-menu key, with the control that has the keyboard focus (empty: none).
  virtual void KeyDown(std::string_view /*control*/, Key /*key*/) {}
};

enum class ShowMode { Modeless, Modal };

// One window of the program. The object lives as long as its owner; its controls exist only
// while it is loaded. `Show` of an unloaded window creates the controls from the design, raises
// Load inside the call and then makes the window visible (unless the load unloaded it); a modal
// `Show` returns when the window is hidden or unloaded. Properties are addressed by control name
// (empty: the window; menus and menu items by their names). While the window's scale mode is 3,
// its controls' geometry is read and written in pixels; its own Width and Height stay in twips.
class Form {
 public:
  virtual ~Form() = default;

  virtual const FormDesign& Design() const = 0;
  virtual void Show(ShowMode mode, const Form* owner) = 0;
  virtual void Hide() = 0;
  virtual void Unload() = 0;
  virtual bool Loaded() const = 0;

  virtual void Set(std::string_view control, Prop prop, const PropValue& value) = 0;
  virtual PropValue Get(std::string_view control, Prop prop) const = 0;
  // Loads a picture file as the background of the window (empty control) or of a control;
  // raises error 53 for a missing file and 481 for one that is no picture.
  virtual void LoadPicture(std::string_view control, const std::string& path) = 0;
  // Shows a menu's items at the pointer; the chosen item's Click runs before this returns.
  virtual void PopupMenu(std::string_view menu) = 0;
  // The native handle of the window (empty control) or of a picture box.
  virtual std::int64_t Handle(std::string_view control) const = 0;
  // Redraws at once.
  virtual void Refresh(std::string_view control) = 0;

  // Conveniences.
  const std::string& Name() const { return Design().name; }
  void ShowModeless() { Show(ShowMode::Modeless, nullptr); }
  void SetText(std::string_view control, Prop prop, std::string text) {
    Set(control, prop, PropValue(std::move(text)));
  }
  void SetNumber(std::string_view control, Prop prop, double value) {
    Set(control, prop, PropValue(value));
  }
  void SetBool(std::string_view control, Prop prop, bool value) {
    Set(control, prop, PropValue(value));
  }
  void SetForeColor(std::string_view control, Colour colour) {
    SetNumber(control, Prop::ForeColor, static_cast<double>(colour));
  }
  void SetUnderline(std::string_view control, bool on) {
    SetBool(control, Prop::FontUnderline, on);
  }
  double GetNumber(std::string_view control, Prop prop) const {
    return PropNumber(Get(control, prop));
  }
  bool GetBool(std::string_view control, Prop prop) const { return PropBool(Get(control, prop)); }
};

}  // namespace pennon
