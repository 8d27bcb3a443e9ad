// What a backend does for a window: its native window and controls, and nothing of the rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/design.h"
#include "platform/form.h"
#include "platform/property.h"

namespace pennon {

// How a window is to be shown: `first` at its first show since its load, `place` when nothing
// has placed it yet (the view centres it on the screen or on its owner).
struct ShowRequest {
  ShowMode mode = ShowMode::Modeless;
  const Form* owner = nullptr;
  bool first = false;
  bool place = false;
};

// The narrow side of a window that each backend supplies to a `FormModel`. The model holds every
// property and decides every rule; the view reads the model's state when it creates the native
// window and when it is told that one property changed, and reports what the user did through
// the model's `On…` calls.
class FormView {
 public:
  virtual ~FormView() = default;

  // Twips per pixel where the window is shown (15 at 96 dpi).
  virtual double TwipsPerPixel() const = 0;
  // The outer width or height, in twips, of a window whose client area has this size.
  virtual double OuterTwips(Prop side, double clientTwips) const = 0;

  // Creates the native window and its controls from the model's state.
  virtual void Create() = 0;
  // Destroys them. A handler of the window may have asked for it: a backend may finish the
  // destruction once control is back in its event loop.
  virtual void Destroy() = 0;
  // Puts one changed property of the window (empty name), a control, a menu or a menu item on
  // the screen.
  virtual void Apply(std::string_view name, Prop prop) = 0;

  virtual void Show(const ShowRequest& request) = 0;
  virtual void Hide() = 0;
  virtual void BringToFront() = 0;
  // Runs the event loop until `done` holds; a loop that needs waking is woken by Hide and Destroy.
  virtual void RunModal(const std::function<bool()>& done) = 0;
  // Shows the visible items of a menu at the pointer and answers the chosen item's name.
  virtual std::optional<std::string> PopupMenu(const MenuDesign& menu) = 0;
  // Decodes a picture file into the window's background (empty name) or a picture box; raises
  // error 53 for a missing file and 481 for one that is no picture.
  virtual void LoadPicture(std::string_view control, const std::string& path) = 0;
  // The native handle of the window or of a control, 0 for a control that has none.
  virtual std::int64_t Handle(std::string_view control) const = 0;
  virtual void Refresh(std::string_view control) = 0;
  // Where the window is on the screen (Left or Top), in twips.
  virtual double WindowPosition(Prop prop) const = 0;
};

}  // namespace pennon
