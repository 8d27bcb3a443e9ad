// What a backend does for a window: its native window and controls, and nothing of the rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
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
  // One changed property of the window: its caption, one side of its position (Left or Top),
  // its outer size, its state.
  virtual void ApplyTitle() = 0;
  virtual void ApplyPosition(Prop side) = 0;
  virtual void ApplySize() = 0;
  virtual void ApplyWindowState() = 0;
  // One changed aspect of a control: its caption, place and size, text colour, font, tool tip,
  // visibility, alignment, or (a timer) whether it runs.
  virtual void ApplyText(std::string_view control) = 0;
  virtual void ApplyPlace(std::string_view control) = 0;
  virtual void ApplyColour(std::string_view control) = 0;
  virtual void ApplyFont(std::string_view control) = 0;
  virtual void ApplyToolTip(std::string_view control) = 0;
  virtual void ApplyVisible(std::string_view control) = 0;
  virtual void ApplyAlignment(std::string_view control) = 0;
  virtual void ApplyTimer(std::string_view control) = 0;
  // The caption or the visibility of a menu or a menu item.
  virtual void ApplyMenu(std::string_view name) = 0;
  // The keyboard focus moved from `previous` (empty: none) to the model's focused control: the
  // view draws the focus mark there and tells assistive technology.
  virtual void ApplyFocus(std::string_view previous) = 0;

  virtual void Show(const ShowRequest& request) = 0;
  virtual void Hide() = 0;
  virtual void BringToFront() = 0;
  // Runs the event loop until `done` holds; a loop that needs waking is woken by Hide and Destroy.
  virtual void RunModal(const std::function<bool()>& done) = 0;
  // Shows the visible items of a menu at the pointer, or under the control `at` when one is
  // named (a menu asked for by key), and answers the chosen item's name.
  virtual std::optional<std::string> PopupMenu(const MenuDesign& menu, std::string_view at) = 0;
  // Decodes a picture file into the window's background (empty name) or a picture box; raises
  // error 53 for a missing file and 481 for one that is no picture.
  virtual void LoadPicture(std::string_view control, const std::string& path) = 0;
  // The native handle of the window or of a control, 0 for a control that has none.
  virtual std::int64_t Handle(std::string_view control) const = 0;
  virtual void Refresh(std::string_view control) = 0;
  // Where the window is on the screen (Left or Top), in twips.
  virtual double WindowPosition(Prop prop) const = 0;
};

// A view's native window, or a native part of it by name. Asking for what is not there is a fault
// of the program, named after the window.
template <class Native>
Native& LoadedPart(const std::unique_ptr<Native>& native, const std::string& window) {
  if (!native) throw std::logic_error(window + ": the window is not loaded");
  return *native;
}

template <class Parts>
auto& NamedPart(Parts& parts, std::string_view name, const std::string& window) {
  auto found = parts.find(name);
  if (found == parts.end()) {
    throw std::logic_error(window + ": no control named " + std::string(name));
  }
  return found->second;
}

}  // namespace pennon

// Declares every method of FormView in a backend's view class, so that a method added to the
// interface is declared in one place.
#define PENNON_FORM_VIEW_OVERRIDES                                                            \
  double TwipsPerPixel() const override;                                                      \
  double OuterTwips(Prop side, double clientTwips) const override;                            \
  void Create() override;                                                                     \
  void Destroy() override;                                                                    \
  void ApplyTitle() override;                                                                 \
  void ApplyPosition(Prop side) override;                                                     \
  void ApplySize() override;                                                                  \
  void ApplyWindowState() override;                                                           \
  void ApplyText(std::string_view control) override;                                          \
  void ApplyPlace(std::string_view control) override;                                         \
  void ApplyColour(std::string_view control) override;                                        \
  void ApplyFont(std::string_view control) override;                                          \
  void ApplyToolTip(std::string_view control) override;                                       \
  void ApplyVisible(std::string_view control) override;                                       \
  void ApplyAlignment(std::string_view control) override;                                     \
  void ApplyTimer(std::string_view control) override;                                         \
  void ApplyMenu(std::string_view name) override;                                             \
  void ApplyFocus(std::string_view previous) override;                                        \
  void Show(const ShowRequest& request) override;                                             \
  void Hide() override;                                                                       \
  void BringToFront() override;                                                               \
  void RunModal(const std::function<bool()>& done) override;                                  \
  std::optional<std::string> PopupMenu(const MenuDesign& menu, std::string_view at) override; \
  void LoadPicture(std::string_view control, const std::string& path) override;               \
  std::int64_t Handle(std::string_view control) const override;                               \
  void Refresh(std::string_view control) override;                                            \
  double WindowPosition(Prop prop) const override;
