// The process-wide values that every window module reads: set at start-up, kept by Program.
#pragma once

#include <string>

namespace pennon {

// They live as long as the process.
struct AutoRunState {
  // The menu file in use; replaced only by a "SETFILE=" command.
  std::string CurrentMenuFile;
  // Set by "/debug" and never cleared.
  bool DebugMode = false;
};

}  // namespace pennon
