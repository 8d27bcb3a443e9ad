// The version label's presses and click, the Help menu's keys and its three actions.
#include "base/product.h"
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"

namespace pennon {

void AutoMain::VersionMouseDown(int button) {
  if (button == kLeftButton) {
    ResetVersionLabel();
    peers_.about.Show(ShowMode::Modal, form_.get());
  } else if (button == kRightButton) {
    form_->PopupMenu(kHelpMenu);
  }
}

// F1 and the context-menu key show the Help menu, under the focused control.
void AutoMain::KeyDown(std::string_view /*control*/, Key /*key*/) {
  form_->PopupMenu(kHelpMenu);
}

void AutoMain::VersionClick() {
  settings_.CurrentSound = "click.wav";
  platform_.sound.PlaySoundFile(settings_.CurrentSound, kSndAsync);
  ResetVersionLabel();
}

void AutoMain::HelpClick(std::string_view item) {
  if (item == "About") {
    ResetVersionLabel();
    peers_.about.Show(ShowMode::Modeless, form_.get());
  } else if (item == "AboutCD") {
    ResetVersionLabel();
    peers_.aboutCD.Show(ShowMode::Modal, form_.get());
  } else if (item == "VisitOnline") {
    ResetVersionLabel();
    platform_.shell.ShellOpen(*form_, kVerbOpen, std::string(kMakerWebAddress), "",
                              platform_.runTime.ProgramFolder(), 1);
  }
}

}  // namespace pennon
