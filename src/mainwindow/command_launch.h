// The path rules and the launch shared by the buttons, the open command and the close command.
#pragma once

#include <string>

#include "platform/platform.h"

namespace pennon {

// The file or address the shell is given for a command: a "path+" or "root+" command names the
// program's folder, or the root of its drive, followed directly by the rest (one separator is
// dropped where both would stand); any other text as written.
std::string CommandTarget(const std::string& command, RunTime& runTime);

// Opens a command through the shell: a "path+" or "root+" command resolved first, any other text
// as written; the program's folder is the working directory. With `inTerminal`, a program runs in
// the desktop's terminal window (the shell's "Terminal" verb). Never waits, reports nothing.
void LaunchCommand(const Platform& platform, const Form& owner, const std::string& command,
                   bool inTerminal = false);

}  // namespace pennon
