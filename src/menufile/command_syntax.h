// The forms of a command in the menu file: the words it may begin with and what follows them.
// The program and pennon-check both read a command through ClassifyCommand.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pennon {

enum class CommandKind {
  Shell,        // no prefix: the whole text goes to the shell
  ProgramPath,  // "path+": the rest follows the program's folder
  DriveRoot,    // "root+": the rest follows the root of the program's drive
  SwitchMenu,   // "SETFILE=": the rest names the menu file to switch to (a button's only)
  Alert,        // "alert:": the rest is the text of a message box (a button's only)
};

// The kinds that a prefix announces, in the order pennon-check names them.
inline constexpr std::array<CommandKind, 4> kPrefixedCommandKinds = {
    CommandKind::ProgramPath, CommandKind::DriveRoot, CommandKind::SwitchMenu, CommandKind::Alert};

struct CommandForm {
  CommandKind kind = CommandKind::Shell;
  // The text after the prefix; the whole command for CommandKind::Shell.
  std::string rest;
};

// The prefix that announces a kind ("path+", "root+", "SETFILE=", "alert:"); empty for Shell.
std::string_view CommandPrefix(CommandKind kind);

// The command's kind and the text after its prefix. A prefix counts only in its own letter case.
CommandForm ClassifyCommand(std::string_view command);

// True for "path+" and "root+" commands, whose rest is a file placed by the program.
bool IsPathCommand(CommandKind kind);

// The exit button's command: "Exit" ends the program, "ExitConfirm" asks first; any other text
// is an error the button reports before it ends the program. Letter case counts.
enum class ExitCommandKind { Exit, ExitConfirm, Other };
inline constexpr std::string_view kExitWord = "Exit";
inline constexpr std::string_view kExitConfirmWord = "ExitConfirm";
ExitCommandKind ClassifyExitCommand(std::string_view command);

}  // namespace pennon
