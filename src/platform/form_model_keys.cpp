// The window model's keyboard rules: the focus among the controls that take it, and what the
// keys do with it.
#include <algorithm>
#include <utility>

#include "platform/focus_order.h"
#include "platform/form_model.h"

namespace pennon {

const std::string& FormModel::Focused() const {
  static const std::string none;
  return loaded_ ? loaded_->focus : none;
}

std::vector<std::string> FormModel::FocusOrder() const {
  std::vector<const ControlDesign*> order;
  for (const ControlDesign& c : design_.controls) {
    if (c.tabIndex && Reachable(c.name)) order.push_back(&c);
  }
  std::stable_sort(order.begin(), order.end(), [](const ControlDesign* a, const ControlDesign* b) {
    return *a->tabIndex < *b->tabIndex;
  });
  std::vector<std::string> names;
  names.reserve(order.size());
  for (const ControlDesign* c : order) names.push_back(c->name);
  return names;
}

bool FormModel::OnKey(const KeyPress& key) {
  if (!Reachable({})) return false;
  const std::string focus = loaded_->focus;
  switch (key.key) {
    case Key::Enter:
    case Key::Space:
      if (!focus.empty()) {
        OnActivate(focus);
        return true;
      }
      return key.key == Key::Enter && ActivateKeyControl(true);
    case Key::Escape:
      return ActivateKeyControl(false);
    case Key::Help:
    case Key::ContextMenu:
      popupAt_ = focus;
      Raise([&](FormEvents& e) { e.KeyDown(focus, key.key); });
      popupAt_.clear();
      return true;
    default:
      break;
  }
  const std::vector<std::string> order = FocusOrder();
  std::vector<FocusCandidate> candidates;
  std::optional<std::size_t> current;
  for (const std::string& name : order) {
    const ControlState& c = Control(name);
    if (name == focus) current = candidates.size();
    candidates.push_back({c.left, c.top, c.width, c.height, c.caption});
  }
  const std::optional<std::size_t> next = NextFocus(candidates, current, key);
  if (!next) return false;
  if (next != current) OnFocus(order[*next]);
  return true;
}

bool FormModel::ActivateKeyControl(bool enter) {
  const std::string control = KeyButton(enter);
  if (control.empty() || !Reachable(control)) return false;
  OnActivate(control);
  return true;
}

void FormModel::OnActivate(std::string_view control) {
  if (!Reachable(control)) return;
  if (Control(control).design->kind == ControlKind::Button) return OnClick(control);
  OnPointerPress(control, kLeftButton, false);
  OnPointerRelease(kLeftButton, true);
}

// The focus mark moves first; then the pointer's rules run as if it left the old control over
// the background and entered the new one, so that hover feedback follows the focus.
void FormModel::OnFocus(std::string_view control) {
  if (!Reachable(control) || control.empty()) return;
  const std::string previous = std::exchange(loaded_->focus, std::string(control));
  view_->ApplyFocus(previous);
  const std::uint64_t generation = generation_;
  OnPointerMove({});
  if (generation == generation_ && Reachable(control)) OnPointerMove(control);
}

}  // namespace pennon
