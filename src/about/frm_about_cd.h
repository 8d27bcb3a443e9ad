// The disc about box: the disc maker's name and web address from the menu file, with a link that
// highlights, sounds and opens like the menu's labels.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/auto_run_state.h"
#include "platform/platform.h"

namespace pennon {

const FormDesign& FrmAboutCDDesign();

class FrmAboutCD : public FormEvents {
 public:
  FrmAboutCD(const Platform& platform, const AutoRunState& autoRun);

  Form& form() { return *form_; }

  void Load() override;
  void MouseMove(std::string_view control) override;
  void Click(std::string_view control) override;

 private:
  void LinkHover();
  void LinkReset();

  Platform platform_;
  const AutoRunState& autoRun_;
  std::unique_ptr<Form> form_;
  std::string MakerLink;
  bool LinkHighlighted = false;
};

}  // namespace pennon
