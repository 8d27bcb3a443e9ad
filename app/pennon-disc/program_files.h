// Where the programs that every medium carries come from: the 32-bit pennon.exe and the Linux
// bundle (pennon with its Qt libraries and the launchers autorun and autorun.sh).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace pennon {

struct ProgramFiles {
  std::filesystem::path windowsExe;
  std::filesystem::path linuxBundle;  // a folder whose contents go to the root of the medium
};

// The folders looked in when the command line names neither.
struct ProgramPlaces {
  // An installed package's data folder: <prefix>/lib/<multiarch>/pennon/medium, holding pennon.exe
  // and linux/; empty where the program is not installed.
  std::filesystem::path dataFolder;
  // The source tree the program was built from, with the folders that scripts/build-windows
  // and scripts/bundle fill; empty where there is none.
  std::filesystem::path sourceTree;
};

// The places for this program: the data folder beside its own bin/ folder, and the source tree
// it was built from.
ProgramPlaces DefaultProgramPlaces();

// pennon.exe and the bundle: those given (either may be empty), else the first found in the
// data folder and then in the source tree. A file or folder given that is not one, or one found
// nowhere, is a message on `err` that names the script that makes it; nothing is returned then.
std::optional<ProgramFiles> FindProgramFiles(const ProgramFiles& given, const ProgramPlaces& places,
                                             std::ostream& err);

}  // namespace pennon
