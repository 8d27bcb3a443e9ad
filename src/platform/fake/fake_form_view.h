// The recording backend's side of a window: shows nothing, records what the model asked of it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_model.h"
#include "platform/form_view.h"
#include "platform/platform.h"

namespace pennon {

class FakeUi;

// Pictures are checked by their first bytes, pop-up menus answered from the script's queue,
// modal loops run by the script. Every call of the model is written to `Calls()` ("Create",
// "ApplyText Label1", "Show first place", "Hide", "Destroy", …).
class FakeFormView final : public FormView {
 public:
  FakeFormView(FakeUi& ui, RunTime& runTime, FormModel& model);
  ~FakeFormView() override;
  FakeFormView(const FakeFormView&) = delete;
  FakeFormView& operator=(const FakeFormView&) = delete;

  PENNON_FORM_VIEW_OVERRIDES

  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  FakeUi& ui_;
  RunTime& runTime_;
  void Record(std::string call, std::string_view name = {});

  FormModel& model_;
  std::vector<std::string> calls_;
};

}  // namespace pennon
