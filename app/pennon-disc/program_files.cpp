#include "program_files.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/version.h"

#ifndef PENNON_SOURCE_DIR
#define PENNON_SOURCE_DIR ""
#endif

namespace pennon {
namespace fs = std::filesystem;
namespace {

bool IsExecutableFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) &&
         (fs::status(path, ec).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

// A Windows program begins with the "MZ" of its DOS header.
bool IsWindowsExe(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {};
  return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

// A bundle holds the program and the launchers the Linux desktop starts from the medium's root:
// autorun, and autorun.sh, which the desktop runs through /bin/sh where the medium keeps no exec
// bits (a FAT stick the files are copied to).
bool IsBundle(const fs::path& folder) {
  std::error_code ec;
  return IsExecutableFile(folder / "pennon") && IsExecutableFile(folder / "autorun") &&
         fs::is_regular_file(folder / "autorun.sh", ec);
}

struct Wanted {
  const char* what;
  const char* option;
  const char* script;
  bool (*valid)(const fs::path&);
};

// The file or folder given, else the first candidate that is one. A part that is not required
// and found nowhere is an empty path.
std::optional<fs::path> Find(const Wanted& wanted, const fs::path& given,
                             const std::vector<fs::path>& candidates, bool required,
                             std::ostream& err) {
  if (!given.empty()) {
    if (wanted.valid(given)) return given;
    err << "pennon-disc: " << given.string() << " is not " << wanted.what << " (" << wanted.script
        << " makes it)\n";
    return std::nullopt;
  }
  for (const fs::path& candidate : candidates) {
    if (!candidate.empty() && wanted.valid(candidate)) return candidate;
  }
  if (!required) return fs::path();
  err << "pennon-disc: " << wanted.what << " was not found; " << wanted.script
      << " makes it, or give " << wanted.option << ". Looked for:\n";
  for (const fs::path& candidate : candidates) {
    if (!candidate.empty()) err << "  " << candidate.string() << '\n';
  }
  return std::nullopt;
}

}  // namespace

ProgramPlaces DefaultProgramPlaces() {
  ProgramPlaces places;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) places.dataFolder = self.parent_path().parent_path() / PENNON_DISC_DATA_DIR;
  places.sourceTree = PENNON_SOURCE_DIR;
  return places;
}

std::optional<ProgramFiles> FindProgramFiles(const ProgramFiles& given, const ProgramPlaces& places,
                                             std::ostream& err) {
  const auto in = [](const fs::path& base, const fs::path& rest) {
    return base.empty() ? fs::path() : base / rest;
  };
  const std::string bundleName = "pennon-" + std::string(kVersionNumber) + "-linux-x86_64";
  const Wanted windows{"the 32-bit pennon.exe", "--windows FILE", "scripts/build-windows",
                       IsWindowsExe};
  const Wanted windows64{"the 64-bit pennon.exe", "--windows64 FILE", "scripts/build-windows",
                         IsWindowsExe};
  const Wanted linux{"the Linux bundle", "--linux DIR", "scripts/bundle", IsBundle};
  const std::optional<fs::path> exe =
      Find(windows, given.windowsExe,
           {in(places.dataFolder, kWindowsProgram),
            in(places.sourceTree, "build-win32/app/pennon-win/pennon.exe")},
           true, err);
  const bool only32 = !given.windowsExe.empty() && given.windowsExe64.empty();
  const std::optional<fs::path> exe64 =
      only32 ? fs::path()
             : Find(windows64, given.windowsExe64,
                    {in(places.dataFolder, kWindows64Program),
                     in(places.sourceTree, "build-win64/app/pennon-win/pennon.exe")},
                    false, err);
  const std::optional<fs::path> bundle = Find(
      linux, given.linuxBundle,
      {in(places.dataFolder, "linux"), in(places.sourceTree, "dist/" + bundleName)}, true, err);
  if (!exe || !exe64 || !bundle) return std::nullopt;
  return ProgramFiles{*exe, *exe64, *bundle};
}

}  // namespace pennon
