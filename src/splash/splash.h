// The splash screen: a borderless panel laid out from its own pass over the menu file, closed by
// its timer or a click.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/auto_run_state.h"
#include "platform/platform.h"

namespace pennon {

const FormDesign& SplashDesign();

class Splash : public FormEvents {
 public:
  // `showMain` shows the menu window; the timer calls it after closing the splash.
  Splash(const Platform& platform, const AutoRunState& autoRun, std::function<void()> showMain);

  Form& form() { return *form_; }

  void Load() override;
  void Timer(std::string_view control) override;
  void Click(std::string_view control) override;

 private:
  void ApplyItem(std::string_view item);

  Platform platform_;
  const AutoRunState& autoRun_;
  std::function<void()> showMain_;
  std::unique_ptr<Form> form_;
};

}  // namespace pennon
