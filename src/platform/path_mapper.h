// Maps the paths the core makes (Windows style, as disc authors write them) to host paths.
#pragma once

#include <map>
#include <string>

namespace pennon {

// On POSIX a backslash becomes "/", a drive prefix "X:\" is replaced by the host folder mapped to
// it, and a path that does not exist as written is looked up again component by component
// ignoring letter case (discs are authored on case-insensitive file systems).
class PathMapper {
 public:
  // Paths beginning "X:\" (any case of X) live in the host folder `hostFolder`.
  void MapDrive(char letter, const std::string& hostFolder);
  // Relative paths are taken from this host folder; empty: the process's current directory.
  void SetCurrentDirectory(const std::string& hostFolder) { cwd_ = hostFolder; }

  // The host path for a path of the core; an existing entry where one matches ignoring case.
  std::string ToHost(const std::string& path) const;

 private:
  std::map<char, std::string> drives_;
  std::string cwd_;
};

}  // namespace pennon
