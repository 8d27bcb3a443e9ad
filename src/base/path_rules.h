// The ways the program joins a folder and a name. They differ on purpose, each keeping what the
// files of its callers are written for, and stand side by side so that the differences stay
// visible. Only `\` and `/` count as separators; a backslash is the one added.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace pennon {

// The folder, a backslash unless the folder already ends in one (a `/` does not count), then the
// name as written. The menu file and the background and splash pictures.
std::string JoinAddingBackslash(std::string_view folder, std::string_view name);

// The folder directly followed by the rest, nothing added; where the folder ends in a separator
// and the rest begins with one, the rest's is dropped. "path+" and "root+" commands.
std::string JoinDroppingDoubledSeparator(std::string_view folder, std::string_view rest);

// The folder, a backslash, then the rest; where the folder ends in a separator and the rest
// begins with one, the rest's is dropped instead of a backslash added. The intro movie's "path+".
std::string JoinAddingOrDroppingSeparator(std::string_view folder, std::string_view rest);

// A name in the program's folder, by JoinAddingBackslash.
std::string InProgramFolder(RunTime& runTime, const std::string& name);

}  // namespace pennon
