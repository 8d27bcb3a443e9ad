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

struct Part {
  const char* what;
  const char* option;
  const char* script;
  bool (*valid)(const fs::path&);
};

std::optional<fs::path> Find(const Part& part, const fs::path& given,
                             const std::vector<fs::path>& candidates, std::ostream& err) {
  if (!given.empty()) {
    if (part.valid(given)) return given;
    err << "pennon-disc: " << given.string() << " is not " << part.what << " (" << part.script
        << " makes it)\n";
    return std::nullopt;
  }
  for (const fs::path& candidate : candidates) {
    if (!candidate.empty() && part.valid(candidate)) return candidate;
  }
  err << "pennon-disc: " << part.what << " was not found; " << part.script << " makes it, or give "
      << part.option << ". Looked for:\n";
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
  const Part windows{"the 32-bit pennon.exe", "--windows FILE", "scripts/build-windows",
                     IsWindowsExe};
  const Part linux{"the Linux bundle", "--linux DIR", "scripts/bundle", IsBundle};
  const std::optional<fs::path> exe =
      Find(windows, given.windowsExe,
           {in(places.dataFolder, "pennon.exe"),
            in(places.sourceTree, "build-win32/app/pennon-win/pennon.exe")},
           err);
  const std::optional<fs::path> bundle =
      Find(linux, given.linuxBundle,
           {in(places.dataFolder, "linux"), in(places.sourceTree, "dist/" + bundleName)}, err);
  if (!exe || !bundle) return std::nullopt;
  return ProgramFiles{*exe, *bundle};
}

}  // namespace pennon
