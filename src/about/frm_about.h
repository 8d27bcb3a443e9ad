// The program's about box: fixed content, three links to the maker's pages, an OK button.
#pragma once

#include <memory>
#include <string_view>

#include "platform/platform.h"

namespace pennon {

const FormDesign& FrmAboutDesign();

class FrmAbout : public FormEvents {
 public:
  explicit FrmAbout(const Platform& platform);

  Form& form() { return *form_; }

  void Click(std::string_view control) override;

 private:
  Platform platform_;
  std::unique_ptr<Form> form_;
};

}  // namespace pennon
