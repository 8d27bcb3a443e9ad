// The recording backend's window: holds every property as state, shows nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/form.h"
#include "platform/platform.h"

namespace pennon {

class FakeUi;

class FakeForm : public Form {
 public:
  FakeForm(FakeUi& ui, RunTime& runTime, const FormDesign& design, FormEvents& events);
  ~FakeForm() override;
  FakeForm(const FakeForm&) = delete;
  FakeForm& operator=(const FakeForm&) = delete;

  const FormDesign& Design() const override { return design_; }
  void Show(ShowMode mode, const Form* owner) override;
  void Hide() override;
  void Unload() override;
  bool Loaded() const override { return loaded_; }
  void Set(std::string_view control, Prop prop, const PropValue& value) override;
  PropValue Get(std::string_view control, Prop prop) const override;
  void LoadPicture(std::string_view control, const std::string& path) override;
  void PopupMenu(std::string_view menu) override;
  std::int64_t Handle(std::string_view control) const override;
  void Refresh(std::string_view /*control*/) override {}

  // What the script driver needs: whether a control exists and can take the pointer, and the
  // events it raises.
  bool HasControl(std::string_view control) const;
  bool Reachable(std::string_view control) const;
  const ControlDesign* FindDesign(std::string_view control) const;
  FormEvents& events() { return events_; }
  bool Visible() const { return visible_; }
  // The default or cancel button, for Enter and Esc.
  std::string KeyButton(bool enter) const;
  // Raises an event through the dispatcher.
  void Raise(const std::function<void()>& handler);

 private:
  using State = std::map<Prop, PropValue>;
  void CreateControls();
  State& StateOf(std::string_view control);
  const State& StateOf(std::string_view control) const;
  bool IsControlGeometry(std::string_view control, Prop prop) const;

  FakeUi& ui_;
  RunTime& runTime_;
  FormDesign design_;
  FormEvents& events_;
  bool loaded_ = false;
  bool visible_ = false;
  bool shownSinceLoad_ = false;
  std::map<std::string, State, std::less<>> state_;
};

}  // namespace pennon
