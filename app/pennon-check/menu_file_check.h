// Checks one menu file the way the menu window's load would read it, item by item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "diagnostic.h"
#include "disc_files.h"

namespace pennon {

// The settings a load does not reset that change what pennon-check reports: a file reached
// through "SETFILE=" starts with what the file before it left.
struct CarriedSettings {
  // A PlayIntroMovie= value that turned the movie on, and the file it stands in.
  struct Movie {
    std::string value;
    std::string from;
  };
  bool showSplash = false;
  std::string splashFrom;  // the file of the last ShowSplash= line
  std::optional<Movie> movie;
  bool havePicture = false;
  bool fullScreen = false;
  bool exitCommandSet = false;
};

// A "SETFILE=" button command found in the file.
struct SwitchCommand {
  int button = 0;
  std::string target;  // as written
  int line = 0;
  int column = 0;
};

struct MenuFileResult {
  bool opened = false;
  std::string encoding;  // the name of the encoding it was read in, once opened
  CarriedSettings after;
  std::vector<SwitchCommand> switches;
};

// Reads `path` (as the program names it) and appends what it finds to `out`, each diagnostic
// under the name `display`.
MenuFileResult CheckMenuFile(DiscRunTime& disc, const std::string& path, const std::string& display,
                             const CarriedSettings& before, std::vector<Diagnostic>& out);

// A host path as it is best shown: relative to the current directory when below it.
std::string ShownPath(const std::string& hostPath);

}  // namespace pennon
