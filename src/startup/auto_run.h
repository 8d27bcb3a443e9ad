// Program entry: chooses the menu file from the command line and shows the menu window.
#pragma once

#include <string>

#include "platform/platform.h"

namespace pennon {

// The process-wide values of the start-up module; they live as long as the process.
struct AutoRunState {
  // The menu file in use; replaced only by a "SETFILE=" command.
  std::string CurrentMenuFile;
  // Set by "/debug" and never cleared.
  bool DebugMode = false;
};

// The menu file the command-line tail chooses, and whether it asks for debug mode.
AutoRunState ChooseMenuFile(const std::string& tail, const std::string& programFolder);

// True when the path ends in ".pmf" (case-sensitive).
bool HasMenuFileExtension(const std::string& path);

}  // namespace pennon
