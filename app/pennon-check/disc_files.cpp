#include "disc_files.h"

#include <filesystem>
#include <vector>

namespace pennon {
namespace fs = std::filesystem;
namespace {

// The named components of a path, either separator, without a drive prefix or "." parts.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  const std::size_t start = path.size() >= 2 && path[1] == ':' ? 2 : 0;
  for (std::size_t i = start; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      if (!current.empty() && current != ".") parts.push_back(current);
      current.clear();
    } else {
      current += path[i];
    }
  }
  return parts;
}

}  // namespace

DiscRunTime::DiscRunTime(const std::string& programFolder, const std::string& root) : root_(root) {
  if (!root_.empty() && root_.back() != '/') root_ += '/';
  SetProgramFolder(programFolder);
  paths().SetCurrentDirectory(programFolder);
  // On a host without drive letters, a path with one is looked for on the medium; where the
  // host has them (Windows), paths keep theirs.
  const bool hostHasDrives = root_.size() >= 2 && root_[1] == ':';
  for (char letter = 'A'; letter <= 'Z' && !hostHasDrives; ++letter) {
    paths().MapDrive(letter, root_);
  }
}

FileLookup DiscRunTime::Find(const std::string& path) {
  FileLookup lookup;
  lookup.hostPath = paths().ToHost(path);
  std::error_code ec;
  if (path.empty() || !fs::exists(lookup.hostPath, ec)) return lookup;
  // The mapper takes the path as written where it exists; otherwise it matched some component
  // in other letter case, which shows in the trailing components of what it found.
  const std::vector<std::string> asked = Components(path);
  const std::vector<std::string> found = Components(lookup.hostPath);
  bool same = found.size() >= asked.size();
  for (std::size_t i = 0; same && i < asked.size(); ++i) {
    same = asked[asked.size() - 1 - i] == found[found.size() - 1 - i];
  }
  lookup.presence = same ? Presence::Found : Presence::OtherCase;
  return lookup;
}

void DiscRunTime::MarkReached(const std::string& hostPath) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(hostPath, ec);
  reached_.insert(ec ? hostPath : canonical.string());
}

bool LooksLikePictureData(const std::string& bytes) {
  auto starts = [&](std::string_view magic) { return bytes.starts_with(magic); };
  return starts("BM") || starts("\xFF\xD8\xFF") || starts("GIF8") || starts("\x89PNG") ||
         starts(std::string_view("\0\0\1\0", 4));
}

}  // namespace pennon
