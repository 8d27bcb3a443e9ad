#include "mainwindow/command_launch.h"

#include "menufile/utf8_text.h"

namespace pennon {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

bool HasPathPrefix(const std::string& command) {
  const std::string prefix = LeftChars(command, 5);
  return prefix == "path+" || prefix == "root+";
}

std::string ResolveCommandPath(const std::string& command, RunTime& runTime) {
  const std::string folder =
      LeftChars(command, 5) == "path+" ? runTime.ProgramFolder() : runTime.DriveRoot();
  std::string rest = MidChars(command, 6);
  if (!folder.empty() && IsSeparator(folder.back()) && !rest.empty() && IsSeparator(rest[0])) {
    rest.erase(0, 1);
  }
  return folder + rest;
}

void LaunchCommand(const Platform& platform, const Form& owner, const std::string& command) {
  const std::string file =
      HasPathPrefix(command) ? ResolveCommandPath(command, platform.runTime) : command;
  platform.shell.ShellOpen(owner, "Open", file, "", platform.runTime.ProgramFolder(), 1);
}

}  // namespace pennon
