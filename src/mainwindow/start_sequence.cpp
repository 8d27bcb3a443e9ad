// The tail of every load: splash, window, version label, intro movie, open command.
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"
#include "mainwindow/command_launch.h"
#include "movie/avi_movie.h"

namespace pennon {

void AutoMain::StartSequence() {
  if (settings_.ShowSplash) peers_.splash.Show(ShowMode::Modal, nullptr);
  form_->ShowModeless();
  const double height = form_->GetNumber("", Prop::Height);
  const bool menusShown = form_->GetBool(kFileMenu, Prop::Visible);
  form_->SetNumber(kVersionLabel, Prop::Top,
                   height - (menusShown ? kVersionLabelRiseWithMenus : kVersionLabelRise));
  // Drawn now, so that the menu is on screen while the intro movie opens and plays.
  form_->Refresh("");
  if (settings_.PlayIntroMovie) {
    form_->SetBool(kMovieBox, Prop::Visible, true);
    MovieBoxDblClick();
  }
  if (!settings_.RunOnOpen.empty())
    LaunchCommand(platform_, *form_, settings_.RunOnOpen, settings_.RunOnOpenTerminal);
}

void AutoMain::MovieBoxDblClick() {
  const std::string file = ResolveMoviePath(settings_.MovieFile, platform_.runTime);
  PlayAviInBox(platform_, *form_, kMovieBox, file);
  form_->SetBool(kMovieBox, Prop::Visible, false);
}

}  // namespace pennon
