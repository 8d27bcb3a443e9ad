// Where the programs that every medium carries come from: the 32-bit pennon.exe, the 64-bit one
// and the Linux bundle (pennon with its Qt libraries and the launchers autorun and autorun.sh).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace pennon {

// The Windows programs' names at the root of the medium. Both sit beside vudur.pmf, which
// pennon.exe reads from its own folder; 64-bit Windows starts the second through autorun.inf.
inline constexpr const char* kWindowsProgram = "pennon.exe";
inline constexpr const char* kWindows64Program = "pennon64.exe";

struct ProgramFiles {
  std::filesystem::path windowsExe;    // the 32-bit pennon.exe, for every Windows
  std::filesystem::path windowsExe64;  // the 64-bit one; empty where the medium carries none
  std::filesystem::path linuxBundle;   // a folder whose contents go to the root of the medium
};

// The folders looked in when the command line names neither.
struct ProgramPlaces {
  // An installed package's data folder: <prefix>/lib/<multiarch>/pennon/medium, holding pennon.exe,
  // pennon64.exe and linux/; empty where the program is not installed.
  std::filesystem::path dataFolder;
  // The source tree the program was built from, with the folders that scripts/build-windows
  // and scripts/bundle fill; empty where there is none.
  std::filesystem::path sourceTree;
};

// The places for this program: the data folder beside its own bin/ folder, and the source tree
// it was built from.
ProgramPlaces DefaultProgramPlaces();

// The programs: those given (any may be empty), else the first found in the data folder and then
// in the source tree. A file or folder given that is not one, or one found nowhere, is a message
// on `err` that names the script that makes it; nothing is returned then. The 64-bit pennon.exe
// alone may be missing: it is not looked for when only the 32-bit one is given (the medium then
// carries that one alone, as the author asked), and none found leaves it empty.
std::optional<ProgramFiles> FindProgramFiles(const ProgramFiles& given, const ProgramPlaces& places,
                                             std::ostream& err);

}  // namespace pennon
