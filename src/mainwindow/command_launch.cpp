#include "mainwindow/command_launch.h"

#include "base/path_rules.h"
#include "menufile/utf8_text.h"

namespace pennon {

bool HasPathPrefix(const std::string& command) {
  const std::string prefix = LeftChars(command, 5);
  return prefix == "path+" || prefix == "root+";
}

std::string ResolveCommandPath(const std::string& command, RunTime& runTime) {
  const std::string folder =
      LeftChars(command, 5) == "path+" ? runTime.ProgramFolder() : runTime.DriveRoot();
  return JoinDroppingDoubledSeparator(folder, MidChars(command, 6));
}

std::string CommandTarget(const std::string& command, RunTime& runTime) {
  return HasPathPrefix(command) ? ResolveCommandPath(command, runTime) : command;
}

void LaunchCommand(const Platform& platform, const Form& owner, const std::string& command,
                   bool inTerminal) {
  platform.shell.ShellOpen(owner, inTerminal ? kVerbTerminal : kVerbOpen,
                           CommandTarget(command, platform.runTime), "",
                           platform.runTime.ProgramFolder(), 1);
}

}  // namespace pennon
