// The whole program on a platform: its process-wide values and its windows.
#pragma once

#include "about/frm_about.h"
#include "about/frm_about_cd.h"
#include "mainwindow/auto_main.h"
#include "platform/platform.h"
#include "splash/splash.h"
#include "startup/auto_run.h"

namespace pennon {

class Program {
 public:
  explicit Program(const Platform& platform);

  // The start-up procedure: picks the menu file and shows the menu window, whose whole load runs
  // inside. Run it through the dispatcher.
  void Main();

  AutoRunState& state() { return state_; }
  AutoMain& autoMain() { return autoMain_; }
  FrmAboutCD& aboutCD() { return aboutCD_; }

 private:
  Platform platform_;
  AutoRunState state_;
  Splash splash_;
  FrmAbout about_;
  FrmAboutCD aboutCD_;
  AutoMain autoMain_;
};

}  // namespace pennon
