/*
 * Holds a window's state and keeps its view in step with it. `Show` builds the state from the
 * design, and `Unload` drops it. A property write is checked, stored and then passed to the view,
 * while the view reports user actions through the `On...` methods, which turn them into handler
 * calls. A handler may hide or unload the window it belongs to, so `generation_` changes at each
 * load and unload, and code that goes on after a handler compares it with the value it saved.
 * Geometry is stored in twips whatever the scale mode.
 */
#include "platform/form_model.h"

#include <cmath>
#include <stdexcept>

#include "platform/dispatch.h"
#include "platform/runtime_error.h"

namespace pennon {
namespace {

// What a control without a colour of its own reports: the system's button-text colour, written
// as the toolkit writes a system colour.
constexpr double kSystemTextColour = 2147483666.0;  // 0x80000012

// Which properties each kind of control has; the window's and the menus' are their own.
bool HasProperty(ControlKind kind, Prop prop, bool write) {
  // The switch has no default label, so a compiler that warns about unhandled enumerators points
  // here when a property is added.
  switch (prop) {
    case Prop::Caption:
      return kind == ControlKind::Label || kind == ControlKind::Button ||
             kind == ControlKind::TextBox;
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height:
    case Prop::ForeColor:
    case Prop::FontName:
    case Prop::FontSize:
    case Prop::FontBold:
    case Prop::FontUnderline:
    case Prop::ToolTipText:
    case Prop::Visible:
      return kind != ControlKind::Timer;
    case Prop::Alignment:
      return kind == ControlKind::Label;
    case Prop::Tag:
      return true;
    case Prop::Picture:
      return kind == ControlKind::PictureBox && !write;  // written by LoadPicture only
    case Prop::Enabled:
      return kind == ControlKind::Timer;
    case Prop::WindowState:
    case Prop::ScaleMode:
    case Prop::Focus:
      // These belong to the window alone and are handled in `SetWindowProp` and `GetWindowProp`.
      return false;
  }
  return false;
}

// A colour is a 32-bit value, signed or not, as the toolkit's Long holds it.
Colour ToColour(double value) {
  // The range is checked first because converting a double that does not fit the integer type is
  // undefined. The 64-bit step then holds both the negative and the large unsigned values.
  if (!std::isfinite(value) || value < -2147483648.0 || value > 4294967295.0) {
    throw RuntimeError::InvalidProperty(FormatPropValue(value));
  }
  return static_cast<Colour>(static_cast<std::int64_t>(value));
}

// A small whole number in [low, high], or error 380 naming the property.
int ToChoice(Prop prop, double value, int low, int high) {
  // Written as a negated test so that NaN fails as well. Fractions are cut off: with a range of 0
  // to 2, 2.9 gives 2 while 3 and -0.5 are refused.
  if (!(value >= low && value < high + 1)) {
    throw RuntimeError::InvalidProperty(std::string(PropName(prop)) + " " + FormatPropValue(value));
  }
  return static_cast<int>(value);
}

}  // namespace

// The view maker receives the model while it is still being constructed, so it may keep the
// reference but should not call the model yet.
FormModel::FormModel(const FormDesign& design, FormEvents& events, RunTime& runTime,
                     const ViewMaker& makeView)
    : design_(design), events_(events), runTime_(runTime), view_(makeView(*this)) {}

FormModel::~FormModel() = default;

// Anything may have happened to the window by the time this returns, including an unload that
// leaves `loaded_` null.
void FormModel::Raise(const std::function<void(FormEvents&)>& handler) {
  Dispatch(runTime_, [&] { handler(events_); });
}

void FormModel::MakeState() {
  // The state is built aside and stored at the end, so a fault on the way leaves the window
  // unloaded, not half loaded.
  auto state = std::make_unique<WindowState>();
  state->caption = design_.caption;
  state->width = design_.width;
  state->height = design_.height;
  if (design_.clientSize) {
    // The view converts the size here before its `Create` has run and while `loaded_` is still
    // null, so `OuterTwips` must not depend on either.
    state->width = view_->OuterTwips(Prop::Width, design_.width);
    state->height = view_->OuterTwips(Prop::Height, design_.height);
  }
  for (const ControlDesign& c : design_.controls) {
    ControlState control;
    // Points into `design_.controls`, so that list must not change while the window is loaded.
    control.design = &c;
    control.left = c.left;
    control.top = c.top;
    control.width = c.width;
    control.height = c.height;
    control.caption = c.caption;
    control.toolTip = c.toolTip;
    control.tag = c.tag;
    control.font = c.font;
    control.foreColour = c.foreColour;
    control.alignment = c.alignment;
    control.visible = c.visible;
    control.enabled = c.enabled;
    if (!state->controls.emplace(c.name, std::move(control)).second) {
      Fault("two controls named " + c.name);
    }
  }
  for (const MenuDesign& menu : design_.menus) {
    state->menus[menu.name] = MenuState{menu.caption, menu.visible};
    for (const MenuItemDesign& item : menu.items) {
      // Menus and their items share one map, so an item is addressed just as a menu is. An item
      // without a name gets no entry and cannot be changed later.
      if (!item.name.empty()) state->menus[item.name] = MenuState{item.caption, item.visible};
    }
  }
  loaded_ = std::move(state);
}

void FormModel::Show(ShowMode mode, const Form* owner) {
  // The Load handler may itself call `Show`. That inner call finds the state in place and shows
  // the window, and the outer one then only brings it to the front.
  if (!loaded_) {
    MakeState();
    const std::uint64_t generation = ++generation_;
    view_->Create();
    Raise([](FormEvents& e) { e.Load(); });
    // Testing `loaded_` would not be enough: a handler that unloads and shows the window again
    // leaves a new state behind. The count then runs from 1 to 2 at the unload and 3 at the
    // reload, so this call still stops.
    if (generation_ != generation) return;  // the load unloaded the window
  }
  // A window already on screen only comes to the front, also when asked for modally.
  if (loaded_->visible) {
    view_->BringToFront();
    return;
  }
  const std::uint64_t generation = generation_;
  const bool first = !loaded_->shown;
  // Setting Left or Top, for instance in the Load handler, has already marked the window as
  // placed, and the request then tells the view so.
  const bool place = !loaded_->placed;
  // The flags are set before the view acts, so a nested `Show` sees a visible window and does not
  // start a second showing.
  loaded_->shown = loaded_->visible = loaded_->placed = true;
  view_->Show(ShowRequest{mode, owner, first, place});
  // A window raises Resize when it is first shown after its load, as the toolkit does.
  if (first) Raise([](FormEvents& e) { e.Resize(); });
  // The generation is compared first: after an unload `loaded_` is null, and the short circuit
  // keeps it from being dereferenced.
  auto gone = [this, generation] { return generation_ != generation || !loaded_->visible; };
  // The Resize handler may already have hidden or unloaded the window, in which case no modal loop
  // is entered.
  if (mode == ShowMode::Modal && !gone()) view_->RunModal(gone);
}

void FormModel::Hide() {
  if (!loaded_) return;
  // The state stays loaded, so a later `Show` raises neither Load nor Resize again. Clearing the
  // flag also ends a modal loop waiting on this window.
  loaded_->visible = false;
  view_->Hide();
}

// The state goes first, so that whatever the view's destruction raises finds no window.
void FormModel::Unload() {
  if (!loaded_) return;
  // The old state is moved to a local and lives until the view is destroyed. A second `Unload`
  // from inside `Destroy` finds nothing loaded and returns.
  const std::unique_ptr<WindowState> old = std::move(loaded_);
  ++generation_;
  pressed_.reset();
  view_->Destroy();
}

const WindowState& FormModel::State() const {
  // The cast lets both versions share one check; the result is handed out as const again.
  return const_cast<FormModel*>(this)->Current();
}

WindowState& FormModel::Current() {
  if (!loaded_) Fault("the window is not loaded");
  return *loaded_;
}

const ControlState& FormModel::Control(std::string_view name) const {
  const WindowState& state = State();
  auto found = state.controls.find(name);
  if (found == state.controls.end()) Fault("no control named " + std::string(name));
  return found->second;
}

MenuState& FormModel::FindMenu(std::string_view name) {
  // `Current` faults when nothing is loaded, which makes the plain use of `loaded_` on the next
  // line valid.
  auto found = Current().menus.find(name);
  if (found == loaded_->menus.end()) Fault("no control or menu named " + std::string(name));
  return found->second;
}

const MenuState& FormModel::FindMenu(std::string_view name) const {
  return const_cast<FormModel*>(this)->FindMenu(name);
}

const ControlDesign* FormModel::FindDesign(std::string_view control) const {
  // Searches the design rather than the state, so it also works while the window is unloaded. It
  // gives null for a menu or an unknown name.
  for (const ControlDesign& c : design_.controls) {
    if (c.name == control) return &c;
  }
  return nullptr;
}

bool FormModel::HasControl(std::string_view control) const {
  if (!loaded_) return false;
  return control.empty() || loaded_->controls.count(control) != 0 ||
         loaded_->menus.count(control) != 0;
}

bool FormModel::Reachable(std::string_view control) const {
  if (!Visible() || !HasControl(control)) return false;
  if (control.empty()) return true;
  if (auto found = loaded_->controls.find(control); found != loaded_->controls.end()) {
    return found->second.visible;
  }
  // `HasControl` has already found the name, so if it is no control it must be in the menu map and
  // the iterator is valid.
  return loaded_->menus.find(control)->second.visible;
}

std::string FormModel::KeyButton(bool enter) const {
  for (const ControlDesign& c : design_.controls) {
    // Only the design's flag counts, not whether the button is visible now. The first flagged
    // button wins, and an empty name means there is none.
    if (enter ? c.isDefault : c.isCancel) return c.name;
  }
  return {};
}

int FormModel::Pixels(double twips) const {
  // Rounds to the nearest pixel: at 15 twips a pixel, 100 twips are 6.67 pixels and give 7.
  return static_cast<int>(std::lround(twips / view_->TwipsPerPixel()));
}

double FormModel::ToScale(double twips) const {
  // At 15 twips a pixel, a stored 1500 reads as 100 in pixel mode; `FromScale` is the inverse.
  // Changing the mode therefore needs no conversion of stored values.
  return loaded_->scaleMode == kScalePixels ? twips / view_->TwipsPerPixel() : twips;
}

double FormModel::FromScale(double value) const {
  return loaded_->scaleMode == kScalePixels ? value * view_->TwipsPerPixel() : value;
}

// ---- Properties ----

void FormModel::Set(std::string_view control, Prop prop, const PropValue& value) {
  // Faults on an unloaded window, which the helpers below rely on when they use `loaded_`
  // unchecked. Names are looked up among the controls first and then among the menus, so a control
  // hides a menu of the same name.
  WindowState& state = Current();
  if (control.empty()) return SetWindowProp(prop, value);
  if (auto found = state.controls.find(control); found != state.controls.end()) {
    return SetControlProp(found->second, prop, value);
  }
  MenuState& menu = FindMenu(control);
  if (prop == Prop::Caption) {
    menu.caption = PropText(value);
  } else if (prop == Prop::Visible) {
    menu.visible = PropBool(value);
  } else {
    Fault("no property " + std::string(PropName(prop)) + " for menu " + std::string(control));
  }
  view_->ApplyMenu(control);
}

PropValue FormModel::Get(std::string_view control, Prop prop) const {
  const WindowState& state = State();
  if (control.empty()) return GetWindowProp(prop);
  if (auto found = state.controls.find(control); found != state.controls.end()) {
    return GetControlProp(found->second, prop);
  }
  const MenuState& menu = FindMenu(control);
  if (prop == Prop::Caption) return menu.caption;
  if (prop == Prop::Visible) return menu.visible;
  Fault("no property " + std::string(PropName(prop)) + " for menu " + std::string(control));
}

void FormModel::SetWindowProp(Prop prop, const PropValue& value) {
  WindowState& state = *loaded_;
  switch (prop) {
    case Prop::Caption:
      state.caption = PropText(value);
      return view_->ApplyTitle();
    case Prop::Left:
    case Prop::Top:
      CheckMeasure(prop, PropNumber(value));
      (prop == Prop::Left ? state.left : state.top) = PropNumber(value);
      // Keeps a later `Show` from asking the view to choose a place and so overriding this one.
      state.placed = true;
      return view_->ApplyPosition(prop);
    case Prop::Width:
    case Prop::Height: {
      CheckMeasure(prop, PropNumber(value));
      double& side = prop == Prop::Width ? state.width : state.height;
      // Compared in whole pixels and before the old value is overwritten. At 15 twips a pixel,
      // going from 3000 to 3005 stays at 200 pixels and raises no Resize, though the exact number
      // is stored.
      const bool changed = Pixels(side) != Pixels(PropNumber(value));
      side = PropNumber(value);
      view_->ApplySize();
      if (changed) Raise([](FormEvents& e) { e.Resize(); });
      return;
    }
    case Prop::WindowState: {
      const int windowState = ToChoice(prop, PropNumber(value), kStateNormal, kStateMaximised);
      if (windowState == state.windowState) return;
      // If the view reports the change back through `OnWindowState`, the values are already equal
      // there and Resize is raised once, by the line below.
      state.windowState = windowState;  // before the view's change, which then raises nothing
      view_->ApplyWindowState();
      Raise([](FormEvents& e) { e.Resize(); });
      return;
    }
    case Prop::ScaleMode: {
      const double mode = PropNumber(value);
      if (mode != kScaleTwips && mode != kScalePixels) Fault("scale mode " + FormatPropValue(mode));
      state.scaleMode = static_cast<int>(mode);
      return;
    }
    case Prop::Visible:
      // Goes through the full `Show` and `Hide`, so the flag, the view and the Resize of a first
      // showing stay consistent.
      if (PropBool(value)) {
        Show(ShowMode::Modeless, nullptr);
      } else {
        Hide();
      }
      return;
    case Prop::Tag:
      state.tag = PropText(value);
      return;
    default:
      Fault("no property " + std::string(PropName(prop)) + " to set for the window");
  }
}

PropValue FormModel::GetWindowProp(Prop prop) const {
  const WindowState& state = *loaded_;
  switch (prop) {
    case Prop::Caption:
      return state.caption;
    case Prop::Left:
    case Prop::Top:
      // The view is asked because `state.left` and `state.top` hold only what was last set through
      // `Set`.
      return view_->WindowPosition(prop);
    case Prop::Width:
      return state.width;
    case Prop::Height:
      return state.height;
    case Prop::WindowState:
      return static_cast<double>(state.windowState);
    case Prop::ScaleMode:
      return static_cast<double>(state.scaleMode);
    case Prop::Visible:
      return state.visible;
    case Prop::Picture:
      return state.picture;
    case Prop::Tag:
      return state.tag;
    case Prop::Focus:
      return state.focus;
    default:
      Fault("no property " + std::string(PropName(prop)) + " to read for the window");
  }
}

void FormModel::SetControlProp(ControlState& control, Prop prop, const PropValue& value) {
  // This is the design's string, not the state's, so it remains valid when the focus name is
  // cleared further down.
  const std::string& name = control.design->name;
  if (!HasProperty(control.design->kind, prop, true)) {
    Fault("no property " + std::string(PropName(prop)) + " to set for " + name);
  }
  switch (prop) {
    case Prop::Caption:
      control.caption = PropText(value);
      return view_->ApplyText(name);
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height: {
      // Converted before the check, so the limits apply to twips in either mode: at 15 twips a
      // pixel, a Left of 10 pixels is checked and stored as 150.
      const double twips = FromScale(PropNumber(value));
      CheckMeasure(prop, twips);
      (prop == Prop::Left    ? control.left
       : prop == Prop::Top   ? control.top
       : prop == Prop::Width ? control.width
                             : control.height) = twips;
      return view_->ApplyPlace(name);
    }
    case Prop::ForeColor:
      control.foreColour = ToColour(PropNumber(value));
      return view_->ApplyColour(name);
    case Prop::FontName:
      control.font.name = PropText(value);
      return view_->ApplyFont(name);
    case Prop::FontSize:
      CheckFontSize(PropNumber(value));
      control.font.size = PropNumber(value);
      return view_->ApplyFont(name);
    case Prop::FontBold:
      control.font.bold = PropBool(value);
      return view_->ApplyFont(name);
    case Prop::FontUnderline:
      control.font.underline = PropBool(value);
      return view_->ApplyFont(name);
    case Prop::ToolTipText:
      control.toolTip = PropText(value);
      return view_->ApplyToolTip(name);
    case Prop::Visible:
      control.visible = PropBool(value);
      view_->ApplyVisible(name);
      // A hidden control gives up the focus; the next navigation key starts afresh.
      if (!control.visible && loaded_->focus == name) {
        loaded_->focus.clear();
        view_->ApplyFocus(name);
      }
      return;
    case Prop::Alignment:
      control.alignment = static_cast<Alignment>(ToChoice(prop, PropNumber(value), 0, 2));
      return view_->ApplyAlignment(name);
    case Prop::Tag:
      control.tag = PropText(value);
      return;
    case Prop::Enabled:
      control.enabled = PropBool(value);
      return view_->ApplyTimer(name);
    // Not reached for the listed properties: `HasProperty` has already turned down those without a
    // case here, Picture among them.
    default:
      return;
  }
}

PropValue FormModel::GetControlProp(const ControlState& control, Prop prop) const {
  if (!HasProperty(control.design->kind, prop, false)) {
    Fault("no property " + std::string(PropName(prop)) + " to read for " + control.design->name);
  }
  switch (prop) {
    case Prop::Caption:
      return control.caption;
    case Prop::Left:
      return ToScale(control.left);
    case Prop::Top:
      return ToScale(control.top);
    case Prop::Width:
      return ToScale(control.width);
    case Prop::Height:
      return ToScale(control.height);
    case Prop::ForeColor:
      // An unset colour is kept apart from a chosen one, so a control that never had a colour
      // reports the system's and not black.
      return control.foreColour ? static_cast<double>(*control.foreColour) : kSystemTextColour;
    case Prop::FontName:
      return control.font.name;
    case Prop::FontSize:
      return control.font.size;
    case Prop::FontBold:
      return control.font.bold;
    case Prop::FontUnderline:
      return control.font.underline;
    case Prop::ToolTipText:
      return control.toolTip;
    case Prop::Visible:
      return control.visible;
    case Prop::Alignment:
      return static_cast<double>(control.alignment);
    case Prop::Tag:
      return control.tag;
    case Prop::Picture:
      return control.picture;
    case Prop::Enabled:
      return control.enabled;
    default:
      Fault("no property " + std::string(PropName(prop)) + " to read for " + control.design->name);
  }
}

// ---- Pictures, menus, handles ----

void FormModel::LoadPicture(std::string_view control, const std::string& path) {
  WindowState& state = Current();
  if (control.empty()) {
    // The path is recorded only after the view has loaded the file, so a load that throws leaves
    // the previous picture's path in place. The control branch below keeps the same order.
    view_->LoadPicture(control, path);
    state.picture = path;
    return;
  }
  auto found = state.controls.find(control);
  if (found == state.controls.end()) Fault("no control named " + std::string(control));
  if (found->second.design->kind != ControlKind::PictureBox) {
    Fault("no picture for " + std::string(control));
  }
  view_->LoadPicture(control, path);
  found->second.picture = path;
}

// A hidden menu of the menu bar still pops up; the chosen item's Click runs before this returns.
void FormModel::PopupMenu(std::string_view menu) {
  // Called only for its fault on an unloaded window.
  Current();
  const MenuDesign* found = nullptr;
  for (const MenuDesign& m : design_.menus) {
    if (m.name == menu) found = &m;
  }
  if (found == nullptr) Fault("no menu named " + std::string(menu));
  const std::uint64_t generation = generation_;
  const std::optional<std::string> item = view_->PopupMenu(*found, popupAt_);
  // The window may be unloaded while the menu is open; the choice then belongs to a state that is
  // gone, and its Click is dropped.
  if (item && generation == generation_) OnClick(*item);
}

std::int64_t FormModel::Handle(std::string_view control) const {
  // An unloaded window answers 0 without a fault, whereas a loaded one faults when the view has no
  // handle for the control.
  if (!loaded_) return 0;
  if (!control.empty()) Control(control);
  const std::int64_t handle = view_->Handle(control);
  if (handle == 0) Fault("no handle for " + std::string(control));
  return handle;
}

void FormModel::Refresh(std::string_view control) {
  State();
  if (!control.empty()) Control(control);
  view_->Refresh(control);
}

// ---- Events from the view ----

const std::string* FormModel::Pressed() const {
  return pressed_ ? &*pressed_ : nullptr;
}

void FormModel::OnPointerMove(std::string_view control) {
  // Copied because the handler may unload the window and with it destroy the text that the view's
  // `control` refers to. The other event methods copy for the same reason.
  const std::string name(control);
  Raise([&](FormEvents& e) { e.MouseMove(name); });
}

// One press gives MouseDown, then on release MouseUp and (left button, released inside) Click;
// the second press of a double click with the left button gives DblClick instead of MouseDown,
// and its release no Click. Moves and the release belong to the control that took the press.
void FormModel::OnPointerPress(std::string_view control, int button, bool second) {
  if (button == 0) return;
  pressed_ = std::string(control);
  // A full double click thus gives MouseDown, MouseUp, Click, DblClick, MouseUp. A second press
  // with another button is an ordinary MouseDown.
  doubleClicked_ = second && button == kLeftButton;
  const std::string name(control);
  if (doubleClicked_) {
    Raise([&](FormEvents& e) { e.DblClick(name); });
  } else {
    Raise([&](FormEvents& e) { e.MouseDown(name, button); });
  }
}

void FormModel::OnPointerRelease(int button, bool inside) {
  if (!pressed_ || button == 0) return;
  // The press is taken out before any handler runs, so a handler that opens a modal window leaves
  // no stale press for the nested loop to find.
  const std::string name = std::move(*pressed_);
  pressed_.reset();
  const bool click = button == kLeftButton && !doubleClicked_ && inside;
  const std::uint64_t generation = generation_;
  Raise([&](FormEvents& e) { e.MouseUp(name, button); });
  // A MouseUp handler that unloads the window changes the generation, so Click is not raised on a
  // window that is gone or was loaded anew.
  if (click && generation == generation_) Raise([&](FormEvents& e) { e.Click(name); });
}

void FormModel::OnPointerLost() {
  // A release that arrives after this finds no press and raises nothing, so the control gets
  // neither MouseUp nor Click.
  pressed_.reset();
}

void FormModel::OnClick(std::string_view control) {
  const std::string name(control);
  Raise([&](FormEvents& e) { e.Click(name); });
}

void FormModel::OnTimer(std::string_view control) {
  const std::string name(control);
  Raise([&](FormEvents& e) { e.Timer(name); });
}

void FormModel::OnWindowState(int state) {
  if (!loaded_ || state == loaded_->windowState) return;
  loaded_->windowState = state;
  Raise([](FormEvents& e) { e.Resize(); });
}

void FormModel::OnTextEdited(std::string_view control, std::string text) {
  if (!loaded_) return;
  if (auto found = loaded_->controls.find(control); found != loaded_->controls.end()) {
    // Stored without calling `ApplyText`, since the text came from the view and writing it back
    // would be redundant. An unknown name is ignored.
    found->second.caption = std::move(text);
  }
}

void FormModel::Fault(const std::string& what) const {
  // Faults are `std::logic_error`, apart from the `RuntimeError` thrown for bad values. The
  // script's `get` relies on this when it reports a property that a control does not have.
  throw std::logic_error(design_.name + ": " + what);
}

}  // namespace pennon
