// The tail of every load: what brings the menu on screen once the file has been read.
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"

namespace pennon {

void AutoMain::StartSequence() {
  form_->ShowModeless();
  const double height = form_->GetNumber("", Prop::Height);
  const bool menusShown = form_->GetBool(kFileMenu, Prop::Visible);
  form_->SetNumber(kVersionLabel, Prop::Top, height - (menusShown ? 1000 : 780));
}

}  // namespace pennon
