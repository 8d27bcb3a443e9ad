#include "platform/path_mapper.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace pennon {
namespace fs = std::filesystem;
namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Finds each component of `relative` below `base`, exactly where it exists, otherwise the one
// entry whose name matches ignoring case; components that match nothing stay as written.
fs::path ResolveIgnoringCase(const fs::path& base, const fs::path& relative) {
  fs::path current = base;
  bool found = true;
  for (const fs::path& part : relative) {
    fs::path exact = current / part;
    std::error_code ec;
    if (!found || part == "." || part == ".." || fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    fs::path match;
    for (fs::directory_iterator it(current.empty() ? fs::path(".") : current, ec), end;
         !ec && it != end; it.increment(ec)) {
      if (EqualsIgnoringCase(it->path().filename().string(), part.string())) {
        match = it->path().filename();
        break;
      }
    }
    if (match.empty()) {
      found = false;
      current = exact;
    } else {
      current /= match;
    }
  }
  return current;
}

}  // namespace

void PathMapper::MapDrive(char letter, const std::string& hostFolder) {
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = hostFolder;
}

std::string PathMapper::ToHost(const std::string& path) const {
  std::string rest = path;
  fs::path base;
  if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
    auto drive = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0]))));
    if (drive != drives_.end()) {
      base = drive->second;
      rest = rest.substr(2);
      while (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest.erase(0, 1);
    }
  }
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  if (base.empty()) {
    if (!rest.empty() && rest[0] == '/') {
      base = "/";
      rest.erase(0, 1);
    } else {
      base = cwd_;
    }
  }
  if (rest.empty()) return base.empty() ? std::string() : base.string();
  std::error_code ec;
  fs::path direct = base / rest;
  if (fs::exists(direct, ec)) return direct.string();
  return ResolveIgnoringCase(base, fs::path(rest)).string();
}

}  // namespace pennon
