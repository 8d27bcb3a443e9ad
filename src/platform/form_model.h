// The window model every backend builds on: the design table, the lifecycle, each control's
// state, the property rules and the pointer's press sequence, written once and free of toolkits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/form_view.h"
#include "platform/platform.h"

namespace pennon {

// A control as the program sees it; geometry in twips (a line: x1, y1, x2, y2).
struct ControlState {
  const ControlDesign* design = nullptr;
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  std::string toolTip;
  std::string tag;
  std::string picture;
  FontSpec font;
  std::optional<Colour> foreColour;  // unset: the system's text colour
  Alignment alignment = Alignment::Left;
  bool visible = true;
  bool enabled = true;  // timers
};

// A menu or a menu item.
struct MenuState {
  std::string caption;
  bool visible = true;
};

// A loaded window.
struct WindowState {
  std::string caption;
  double left = 0, top = 0;      // the position last asked for, twips
  double width = 0, height = 0;  // outer size, twips
  int windowState = kStateNormal;
  int scaleMode = kScaleTwips;
  bool placed = false;  // given a position, by the program or at its first show
  bool shown = false;   // shown since its load
  bool visible = false;
  std::string picture;
  std::string tag;
  std::string focus;  // the control with the keyboard focus; empty until a navigation key
  std::map<std::string, ControlState, std::less<>> controls;
  std::map<std::string, MenuState, std::less<>> menus;  // menus and their items by name
};

// One window of the program on any backend. `Show` of an unloaded window makes its state from
// the design, lets the view create the native window, raises Load, and at the first show after
// a load raises Resize before a modal loop starts. Every property is read from the model; a
// write is checked, stored and then applied by the view. Events from the view go to the
// window's handlers through Dispatch.
class FormModel final : public Form {
 public:
  using ViewMaker = std::function<std::unique_ptr<FormView>(FormModel&)>;

  FormModel(const FormDesign& design, FormEvents& events, RunTime& runTime,
            const ViewMaker& makeView);
  ~FormModel() override;
  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;

  // The Form interface.
  const FormDesign& Design() const override { return design_; }
  void Show(ShowMode mode, const Form* owner) override;
  void Hide() override;
  void Unload() override;
  bool Loaded() const override { return loaded_ != nullptr; }
  void Set(std::string_view control, Prop prop, const PropValue& value) override;
  PropValue Get(std::string_view control, Prop prop) const override;
  void LoadPicture(std::string_view control, const std::string& path) override;
  void PopupMenu(std::string_view menu) override;
  std::int64_t Handle(std::string_view control) const override;
  void Refresh(std::string_view control) override;

  // What views read. State() and Control() require a loaded window.
  FormView& View() const { return *view_; }
  const WindowState& State() const;
  const ControlState& Control(std::string_view name) const;
  const ControlDesign* FindDesign(std::string_view control) const;
  bool HasControl(std::string_view control) const;
  bool Visible() const { return loaded_ && loaded_->visible; }
  // Whether the pointer can reach the window (empty name) or a control: loaded, shown, visible.
  bool Reachable(std::string_view control) const;
  // The default (Enter) or cancel (Esc) control of the design, empty when there is none.
  std::string KeyButton(bool enter) const;
  // The control with the keyboard focus, empty for none.
  const std::string& Focused() const;
  // The visible controls that take the keyboard focus, in tab order.
  std::vector<std::string> FocusOrder() const;
  // Pixels where the window is shown, as the view rounds them.
  int Pixels(double twips) const;
  // The control that holds the press in progress, if a press is in progress.
  const std::string* Pressed() const;

  // What views report.
  void OnPointerMove(std::string_view control);
  // A press on a control (empty: the background); `second` when it is the second press of a
  // double click.
  void OnPointerPress(std::string_view control, int button, bool second);
  // The release of the press in progress; `inside` when the pointer is over the pressed control.
  void OnPointerRelease(int button, bool inside);
  // The press in progress ended without a release (another window took the pointer).
  void OnPointerLost();
  // A push button or a menu item was chosen, or a timer fired.
  void OnClick(std::string_view control);
  void OnTimer(std::string_view control);
  // A key pressed while the window has the keyboard focus; true when the window's rules used it.
  // Navigation keys move the focus; Enter and Space activate the focused control, and Enter
  // without one the default control; Esc activates the cancel control; F1 and the context-menu
  // key go to the window's KeyDown handler.
  bool OnKey(const KeyPress& key);
  // Runs a control's click sequence as a left click does (a push button's Click), for a key or
  // an assistive technology's default action.
  void OnActivate(std::string_view control);
  // Moves the keyboard focus to a control, as a focus move by key does.
  void OnFocus(std::string_view control);
  // The user or the window manager changed the window's state.
  void OnWindowState(int state);
  // The user edited a text box.
  void OnTextEdited(std::string_view control, std::string text);
  // Runs an event handler of the window through the dispatcher.
  void Raise(const std::function<void(FormEvents&)>& handler);

 private:
  void MakeState();
  bool ActivateKeyControl(bool enter);
  void SetWindowProp(Prop prop, const PropValue& value);
  PropValue GetWindowProp(Prop prop) const;
  void SetControlProp(ControlState& control, Prop prop, const PropValue& value);
  PropValue GetControlProp(const ControlState& control, Prop prop) const;
  MenuState& FindMenu(std::string_view name);
  const MenuState& FindMenu(std::string_view name) const;
  WindowState& Current();
  double ToScale(double twips) const;
  double FromScale(double value) const;
  [[noreturn]] void Fault(const std::string& what) const;

  FormDesign design_;
  FormEvents& events_;
  RunTime& runTime_;
  std::unique_ptr<WindowState> loaded_;
  std::uint64_t generation_ = 0;  // counts loads and unloads
  // The press in progress: the control that took it and whether it was a double click.
  std::optional<std::string> pressed_;
  bool doubleClicked_ = false;
  // Where a pop-up menu shows while a key's handler runs: the focused control.
  std::string popupAt_;
  std::unique_ptr<FormView> view_;  // last: destroyed first, while the model is whole
};

}  // namespace pennon
