#include "platform/medium_root.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace pennon {
namespace fs = std::filesystem;
namespace {

// `folder` with a trailing "/".
std::string AsRoot(const fs::path& folder) {
  std::string root = folder.string();
  if (root.empty() || root.back() != '/') root += '/';
  return root;
}

// The folder's canonical path and the folders above it on the same file system, nearest first.
std::vector<fs::path> FoldersUpToTheMountPoint(const std::string& folder) {
  std::error_code ec;
  fs::path current = fs::canonical(folder, ec);
  struct stat info {};
  if (ec || stat(current.c_str(), &info) != 0) return {"/"};
  std::vector<fs::path> folders{current};
  while (current.has_relative_path()) {
    const fs::path parent = current.parent_path();
    struct stat parentInfo {};
    if (stat(parent.c_str(), &parentInfo) != 0 || parentInfo.st_dev != info.st_dev) break;
    current = parent;
    folders.push_back(current);
  }
  return folders;
}

bool HoldsAutorunInf(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
    std::string name = entry->path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "autorun.inf" && entry->is_regular_file(ec)) return true;
  }
  return false;
}

}  // namespace

std::string MountPointOf(const std::string& folder) {
  return AsRoot(FoldersUpToTheMountPoint(folder).back());
}

std::string MediumRootOf(const std::string& folder) {
  const std::vector<fs::path> folders = FoldersUpToTheMountPoint(folder);
  const auto marked = std::find_if(folders.begin(), folders.end(), HoldsAutorunInf);
  return AsRoot(marked != folders.end() ? *marked : folders.back());
}

}  // namespace pennon
