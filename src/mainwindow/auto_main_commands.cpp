// Button commands: the click feedback, then the command by its form, then the exit flag.
#include "base/language_variants.h"
#include "mainwindow/auto_main.h"
#include "mainwindow/auto_main_design.h"
#include "mainwindow/command_launch.h"
#include "menufile/command_syntax.h"

namespace pennon {

void AutoMain::ClickFeedback(int n) {
  const MenuButton& record = settings_.button(n);
  const std::string label = ButtonLabel(n);
  SetColour(label, record.color);
  if (settings_.UnderLine) form_->SetUnderline(label, false);
  settings_.CurrentSound = record.clicksound;
  if (settings_.PlaySound) {
    platform_.sound.PlaySoundFile(settings_.CurrentSound, kSndAsync);
    settings_.hover.OverSoundPlayed = true;
  }
}

void AutoMain::ButtonClick(int n) {
  ClickFeedback(n);
  const std::string command = settings_.button(n).command;
  const bool inTerminal = settings_.button(n).terminal;
  const CommandForm form = ClassifyCommand(command);
  switch (form.kind) {
    case CommandKind::SwitchMenu:
      autoRun_.CurrentMenuFile =
          ChooseLanguageVariant(platform_.runTime, form.rest, autoRun_.Languages);
      form_->Unload();
      form_->ShowModeless();
      break;
    case CommandKind::Alert:
      platform_.ui.MsgBox(form.rest, kMbOk, "");
      break;
    case CommandKind::ProgramPath:
    case CommandKind::DriveRoot:
    case CommandKind::Shell:
      LaunchCommand(platform_, *form_, command, inTerminal);
      break;
  }
  // After a switch of menu file this is the flag the reloaded window holds.
  if (settings_.button(n).exitonclick) platform_.runTime.End();
}

}  // namespace pennon
