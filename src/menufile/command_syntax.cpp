#include "menufile/command_syntax.h"

#include "menufile/utf8_text.h"

namespace pennon {

std::string_view CommandPrefix(CommandKind kind) {
  switch (kind) {
    case CommandKind::ProgramPath:
      return "path+";
    case CommandKind::DriveRoot:
      return "root+";
    case CommandKind::SwitchMenu:
      return "SETFILE=";
    case CommandKind::Alert:
      return "alert:";
    case CommandKind::Shell:
      break;
  }
  return {};
}

CommandForm ClassifyCommand(std::string_view command) {
  for (const CommandKind kind : kPrefixedCommandKinds) {
    const std::string_view prefix = CommandPrefix(kind);
    // The prefixes are ASCII, so their characters and their bytes are the same count.
    if (command.starts_with(prefix)) return {kind, std::string(command.substr(prefix.size()))};
  }
  return {CommandKind::Shell, std::string(command)};
}

bool IsPathCommand(CommandKind kind) {
  return kind == CommandKind::ProgramPath || kind == CommandKind::DriveRoot;
}

ExitCommandKind ClassifyExitCommand(std::string_view command) {
  if (command == kExitWord) return ExitCommandKind::Exit;
  if (command == kExitConfirmWord) return ExitCommandKind::ExitConfirm;
  return ExitCommandKind::Other;
}

}  // namespace pennon
