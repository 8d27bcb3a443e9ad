// The exit button and the File menu's Exit item.
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"
#include "mainwindow/command_launch.h"
#include "menufile/command_syntax.h"

namespace pennon {
namespace {

// Only a Yes counts as consent; any other answer means stay.
bool ConfirmExit(Ui& ui) {
  return ui.MsgBox("Are you sure you wish to exit?", kMbYesNoQuestion, "Pennon Exit") == kAnswerYes;
}

void WarnBadExitCommand(Ui& ui) {
  ui.MsgBox("SDK Error. Please re-check SDK settings and retry", kMbExclamation, "Pennon");
}

}  // namespace

// Does nothing when the menu file gave no close command. Callers run it before End, which stops
// the program.
void AutoMain::LaunchCloseCommand() {
  if (!settings_.RunOnClose.empty())
    LaunchCommand(platform_, *form_, settings_.RunOnClose, settings_.RunOnCloseTerminal);
}

// Relies on End not returning: the Exit branch has no return of its own, and going on would lead
// to the warning below.
void AutoMain::ExitButtonClick() {
  ClickFeedback(kExitButton);
  const MenuButton& record = settings_.button(kExitButton);
  const ExitCommandKind kind = ClassifyExitCommand(record.command);
  if (kind == ExitCommandKind::Exit) {
    LaunchCloseCommand();
    platform_.runTime.End();
  }
  if (kind == ExitCommandKind::ExitConfirm) {
    if (ConfirmExit(platform_.ui)) {
      LaunchCloseCommand();
      platform_.runTime.End();
    }
    // Reached when the user declines. The exit flag then still ends the program, this time without
    // the close command.
    if (record.exitonclick) platform_.runTime.End();
    return;
  }
  // An unknown exit command is reported, but the program still closes, so a mistake in the menu
  // file cannot keep the user in.
  WarnBadExitCommand(platform_.ui);
  LaunchCloseCommand();
  platform_.runTime.End();
}

// Unlike the exit button, the menu item gives no click feedback, runs no close command and ignores
// the exit flag.
void AutoMain::ExitMenuClick() {
  const ExitCommandKind kind = ClassifyExitCommand(settings_.button(kExitButton).command);
  if (kind == ExitCommandKind::Exit) platform_.runTime.End();
  if (kind == ExitCommandKind::ExitConfirm) {
    if (ConfirmExit(platform_.ui)) platform_.runTime.End();
    return;
  }
  WarnBadExitCommand(platform_.ui);
  platform_.runTime.End();
}

}  // namespace pennon
