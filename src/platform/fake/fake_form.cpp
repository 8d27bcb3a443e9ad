#include "platform/fake/fake_form.h"

#include <stdexcept>

#include "platform/dispatch.h"
#include "platform/fake/fake_platform.h"

namespace pennon {
namespace {

// The toolkit's default text colour (the system's window-text colour), as a label reports it
// until something sets its colour.
constexpr double kDefaultForeColor = 2147483666.0;  // 0x80000012
constexpr double kTwipsPerPixel = 15.0;

bool LooksLikePicture(const std::string& bytes) {
  auto starts = [&](std::string_view magic) { return bytes.rfind(magic, 0) == 0; };
  return starts("BM") || starts("\xFF\xD8\xFF") || starts("GIF8") || starts("\x89PNG") ||
         starts(std::string_view("\0\0\1\0", 4));
}

}  // namespace

FakeForm::FakeForm(FakeUi& ui, RunTime& runTime, const FormDesign& design, FormEvents& events)
    : ui_(ui), runTime_(runTime), design_(design), events_(events) {}

FakeForm::~FakeForm() {
  ui_.Forget(this);
}

void FakeForm::Raise(const std::function<void()>& handler) {
  Dispatch(runTime_, handler);
}

void FakeForm::CreateControls() {
  state_.clear();
  State& form = state_[""];
  form[Prop::Caption] = design_.caption;
  form[Prop::Width] = design_.width;
  form[Prop::Height] = design_.height;
  form[Prop::WindowState] = 0.0;
  form[Prop::Picture] = std::string();
  form[Prop::ScaleMode] = static_cast<double>(kScaleTwips);
  form[Prop::Visible] = false;
  for (const ControlDesign& c : design_.controls) {
    State& s = state_[c.name];
    s[Prop::Caption] = c.caption;
    s[Prop::Left] = c.left;
    s[Prop::Top] = c.top;
    s[Prop::Width] = c.width;
    s[Prop::Height] = c.height;
    s[Prop::ForeColor] = c.foreColour ? static_cast<double>(*c.foreColour) : kDefaultForeColor;
    s[Prop::FontName] = c.font.name;
    s[Prop::FontSize] = c.font.size;
    s[Prop::FontBold] = c.font.bold;
    s[Prop::FontUnderline] = c.font.underline;
    s[Prop::ToolTipText] = c.toolTip;
    s[Prop::Visible] = c.visible;
    s[Prop::Alignment] = static_cast<double>(c.alignment);
    s[Prop::Tag] = c.tag;
    s[Prop::Picture] = std::string();
    s[Prop::Enabled] = c.enabled;
  }
  for (const MenuDesign& m : design_.menus) {
    state_[m.name] = State{{Prop::Caption, m.caption}, {Prop::Visible, m.visible}};
    for (const MenuItemDesign& item : m.items) {
      if (item.name.empty()) continue;
      state_[item.name] = State{{Prop::Caption, item.caption}, {Prop::Visible, item.visible}};
    }
  }
}

void FakeForm::Show(ShowMode mode, const Form* /*owner*/) {
  if (!loaded_) {
    CreateControls();
    loaded_ = true;
    Raise([this] { events_.Load(); });
    if (!loaded_) return;
  }
  // A window already on screen only comes to the front, also when asked for modally.
  if (visible_) return;
  const bool firstShow = !shownSinceLoad_;
  visible_ = true;
  shownSinceLoad_ = true;
  state_[""][Prop::Visible] = true;
  // A window raises Resize when it is first shown after its load, as the toolkit does.
  if (firstShow) Raise([this] { events_.Resize(); });
  if (!loaded_ || !visible_) return;
  if (mode == ShowMode::Modal) ui_.RunModal([this] { return !loaded_ || !visible_; });
}

void FakeForm::Hide() {
  visible_ = false;
  if (loaded_) state_[""][Prop::Visible] = false;
}

void FakeForm::Unload() {
  loaded_ = false;
  visible_ = false;
  shownSinceLoad_ = false;
  state_.clear();
}

bool FakeForm::HasControl(std::string_view control) const {
  return state_.find(control) != state_.end();
}

const ControlDesign* FakeForm::FindDesign(std::string_view control) const {
  for (const ControlDesign& c : design_.controls) {
    if (c.name == control) return &c;
  }
  return nullptr;
}

bool FakeForm::Reachable(std::string_view control) const {
  if (!loaded_ || !visible_ || !HasControl(control)) return false;
  return control.empty() || PropBool(StateOf(control).at(Prop::Visible));
}

std::string FakeForm::KeyButton(bool enter) const {
  for (const ControlDesign& c : design_.controls) {
    if (c.kind == ControlKind::Button && (enter ? c.isDefault : c.isCancel)) return c.name;
  }
  return {};
}

FakeForm::State& FakeForm::StateOf(std::string_view control) {
  auto it = state_.find(control);
  if (!loaded_ || it == state_.end()) {
    throw std::logic_error("no control " + Name() + "." + std::string(control));
  }
  return it->second;
}

const FakeForm::State& FakeForm::StateOf(std::string_view control) const {
  return const_cast<FakeForm*>(this)->StateOf(control);
}

bool FakeForm::IsControlGeometry(std::string_view control, Prop prop) const {
  const bool geometry =
      prop == Prop::Left || prop == Prop::Top || prop == Prop::Width || prop == Prop::Height;
  return geometry && !control.empty() &&
         PropNumber(StateOf("").at(Prop::ScaleMode)) == kScalePixels;
}

void FakeForm::Set(std::string_view control, Prop prop, const PropValue& value) {
  State& s = StateOf(control);
  if (s.find(prop) == s.end() || prop == Prop::Picture) {
    throw std::logic_error("no property " + std::string(PropName(prop)) + " of " + Name() + "." +
                           std::string(control));
  }
  PropValue stored = value;
  if (IsControlGeometry(control, prop)) stored = PropNumber(value) * kTwipsPerPixel;
  const bool changed = s[prop] != stored;
  s[prop] = stored;
  const bool resizes = prop == Prop::WindowState || prop == Prop::Width || prop == Prop::Height;
  if (control.empty() && resizes && changed) Raise([this] { events_.Resize(); });
}

PropValue FakeForm::Get(std::string_view control, Prop prop) const {
  const State& s = StateOf(control);
  auto it = s.find(prop);
  if (it == s.end()) {
    throw std::logic_error("no property " + std::string(PropName(prop)) + " of " + Name() + "." +
                           std::string(control));
  }
  if (IsControlGeometry(control, prop)) return PropNumber(it->second) / kTwipsPerPixel;
  return it->second;
}

void FakeForm::LoadPicture(std::string_view control, const std::string& path) {
  State& s = StateOf(control);
  if (!LooksLikePicture(runTime_.ReadInputFile(path))) throw RuntimeError::InvalidPicture(path);
  s[Prop::Picture] = path;
}

void FakeForm::PopupMenu(std::string_view menu) {
  StateOf(menu);
  std::optional<std::string> choice = ui_.NextChoice();
  if (!choice) return;
  for (const MenuDesign& m : design_.menus) {
    if (m.name != menu) continue;
    for (const MenuItemDesign& item : m.items) {
      if (!item.name.empty() && item.name == *choice) {
        Raise([this, &item] { events_.Click(item.name); });
        return;
      }
    }
  }
  throw ScriptError("the pop-up menu " + std::string(menu) + " has no item " + *choice);
}

std::int64_t FakeForm::Handle(std::string_view control) const {
  std::int64_t index = 0;
  if (!control.empty()) {
    for (const ControlDesign& c : design_.controls) {
      ++index;
      if (c.name == control) break;
    }
  }
  return ui_.HandleBase(Name()) + index;
}

}  // namespace pennon
