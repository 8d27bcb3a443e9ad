// Program entry: chooses the menu file from the command line and shows the menu window.
#pragma once

#include <string>

#include "base/auto_run_state.h"

namespace pennon {

// The menu file the command-line tail chooses, and whether it asks for debug mode.
AutoRunState ChooseMenuFile(const std::string& tail, const std::string& programFolder);

// True when the path ends in ".pmf" (case-sensitive).
bool HasMenuFileExtension(const std::string& path);

}  // namespace pennon
