#include "mainwindow/auto_main.h"

#include "mainwindow/auto_main_design.h"

namespace pennon {

AutoMain::AutoMain(const Platform& platform, AutoRunState& autoRun)
    : platform_(platform), autoRun_(autoRun) {
  form_ = platform_.ui.CreateForm(AutoMainDesign(), *this);
}

void AutoMain::Resize() {
  const int state = static_cast<int>(form_->GetNumber("", Prop::WindowState));
  if (state == kStateMinimised) return;
  form_->SetNumber("", Prop::WindowState, settings_.FullScreen ? kStateMaximised : kStateNormal);
}

}  // namespace pennon
