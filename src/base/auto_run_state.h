// The process-wide values that every window module reads: set at start-up, kept by Program.
#pragma once

#include <string>
#include <vector>

namespace pennon {

// They live as long as the process.
struct AutoRunState {
  // The menu file in use; replaced only by a "SETFILE=" command.
  std::string CurrentMenuFile;
  // Set by "/debug" and never cleared.
  bool DebugMode = false;
  // The user's preferred languages, read once at start-up: the menu file and "SETFILE=" targets
  // prefer their variants in these (base/language_variants.h).
  std::vector<std::string> Languages;
};

}  // namespace pennon
