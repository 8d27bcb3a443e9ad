// Names joined to the program's folder, as the background and splash pictures are.
#pragma once

#include <string>

#include "platform/platform.h"

namespace pennon {

// The program's folder, a backslash unless it already ends in one, then the name as written.
std::string InProgramFolder(RunTime& runTime, const std::string& name);

}  // namespace pennon
