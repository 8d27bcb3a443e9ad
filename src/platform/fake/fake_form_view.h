// The recording backend's side of a window: shows nothing, records what the model asked of it.
#pragma once

#include <string>
#include <vector>

#include "platform/form_model.h"
#include "platform/form_view.h"
#include "platform/platform.h"

namespace pennon {

class FakeUi;

// Pictures are checked by their first bytes, pop-up menus answered from the script's queue,
// modal loops run by the script. Every call of the model is written to `Calls()` ("Create",
// "Apply Label1.Caption", "Show first place", "Hide", "Destroy", …).
class FakeFormView final : public FormView {
 public:
  FakeFormView(FakeUi& ui, RunTime& runTime, FormModel& model);
  ~FakeFormView() override;
  FakeFormView(const FakeFormView&) = delete;
  FakeFormView& operator=(const FakeFormView&) = delete;

  double TwipsPerPixel() const override { return 15.0; }
  double OuterTwips(Prop /*side*/, double clientTwips) const override { return clientTwips; }
  void Create() override;
  void Destroy() override;
  void Apply(std::string_view name, Prop prop) override;
  void Show(const ShowRequest& request) override;
  void Hide() override;
  void BringToFront() override;
  void RunModal(const std::function<bool()>& done) override;
  std::optional<std::string> PopupMenu(const MenuDesign& menu) override;
  void LoadPicture(std::string_view control, const std::string& path) override;
  std::int64_t Handle(std::string_view control) const override;
  void Refresh(std::string_view control) override;
  double WindowPosition(Prop prop) const override;

  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  FakeUi& ui_;
  RunTime& runTime_;
  FormModel& model_;
  std::vector<std::string> calls_;
};

}  // namespace pennon
