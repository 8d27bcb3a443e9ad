#include "mainwindow/command_launch.h"

#include "base/path_rules.h"
#include "menufile/command_syntax.h"

namespace pennon {

std::string CommandTarget(const std::string& command, RunTime& runTime) {
  const CommandForm form = ClassifyCommand(command);
  if (!IsPathCommand(form.kind)) return command;
  const std::string folder =
      form.kind == CommandKind::ProgramPath ? runTime.ProgramFolder() : runTime.DriveRoot();
  return JoinDroppingDoubledSeparator(folder, form.rest);
}

void LaunchCommand(const Platform& platform, const Form& owner, const std::string& command,
                   bool inTerminal) {
  platform.shell.ShellOpen(owner, inTerminal ? kVerbTerminal : kVerbOpen,
                           CommandTarget(command, platform.runTime), "",
                           platform.runTime.ProgramFolder(), 1);
}

}  // namespace pennon
