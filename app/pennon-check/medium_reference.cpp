#include "medium_reference.h"

#include <cctype>
#include <filesystem>

#include "checker_text.h"
#include "mainwindow/command_launch.h"
#include "platform/shell_address.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool SameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// The path with either separator as "/", normalised; a relative one taken from `folder`.
fs::path Normal(const std::string& path, const std::string& folder) {
  std::string slashed = path;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  fs::path p(slashed);
  if (!p.is_absolute() && !slashed.starts_with("/")) p = fs::path(folder) / p;
  return p.lexically_normal();
}

bool Below(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // the trailing separator of a root
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

bool ClimbsWithDots(const std::string& path) {
  std::string slashed = path;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  return ("/" + slashed + "/").find("/../") != std::string::npos;
}

}  // namespace

Reference Locate(DiscRunTime& disc, const std::string& path) {
  Reference reference;
  if (path.empty()) return reference;
  if (IsAddress(path)) {
    reference.place = Place::Address;
    return reference;
  }
  const std::string root = disc.DriveRoot();
  reference.place = Place::Outside;
  if (HasDriveLetter(path) && !(HasDriveLetter(root) && SameLetter(path[0], root[0]))) {
    reference.why = std::string("it names drive ") + path.substr(0, 2) +
                    ", and the medium has a letter of its own on each machine: write root+ "
                    "and the path from the medium's root";
    return reference;
  }
  if (path.starts_with("\\\\") || path.starts_with("//")) {
    reference.why = "it names a network share: put the file on the medium";
    return reference;
  }
  const fs::path where = Normal(path, disc.ProgramFolder());
  if (!Below(where, fs::path(root).lexically_normal())) {
    reference.why = ClimbsWithDots(path)
                        ? "its .. goes above the medium's root: put the file on the medium"
                        : "it is an absolute path off the medium: write path+ or root+ and the "
                          "path on the medium";
    return reference;
  }
  reference.place = Place::Medium;
  reference.file = disc.Find(path);
  if (reference.file.presence != Presence::Missing) disc.MarkReached(reference.file.hostPath);
  return reference;
}

Reference LocateCommand(DiscRunTime& disc, const std::string& command) {
  return Locate(disc, CommandTarget(command, disc));
}

bool IsAddressWithoutScheme(const std::string& command) {
  return AsciiLower(command.substr(0, 4)) == "www.";
}

}  // namespace pennon
