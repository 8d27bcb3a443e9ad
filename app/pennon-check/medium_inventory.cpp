#include "medium_inventory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "checker_text.h"
#include "menu_file_check.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

std::string Separator() {
  return std::string(1, static_cast<char>(fs::path::preferred_separator));
}

// The names at the root that belong to the program rather than to the menus, in lower case.
std::set<std::string> ProgramFiles(const fs::path& root) {
  std::set<std::string> names = {"autorun",          "autorun.inf",  "autorun.sh",   "pennon",
                                 "pennon.exe",       "pennon64.exe", "pennon-check", "qt.conf",
                                 "pennon-check.exe", "lib",          "plugins"};
  std::ifstream inf(root / "autorun.inf");
  for (std::string line; std::getline(inf, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (AsciiLower(line.substr(0, 5)) == "icon=") {
      std::string icon = line.substr(5);
      if (const std::size_t comma = icon.find(','); comma != std::string::npos) icon.resize(comma);
      names.insert(AsciiLower(icon));
    }
  }
  return names;
}

class Inventory {
 public:
  explicit Inventory(const std::set<std::string>& reached) : reached_(reached) {}

  void Visit(const fs::path& folder, const std::set<std::string>& skipped) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) entries.push_back(e);
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".") || skipped.contains(AsciiLower(name))) continue;
      const std::string path = Canonical(entry.path());
      if (reached_.contains(path)) continue;
      if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
        if (HoldsReached(path)) {
          Visit(entry.path(), {});
        } else {
          const std::size_t files = FilesIn(entry.path());
          notes.push_back({ShownPath(entry.path().string()) + "/", 0, 0, Severity::Note,
                           files == 1 ? "no menu reaches this folder or the file in it"
                                      : "no menu reaches this folder or any of the " +
                                            std::to_string(files) + " files in it",
                           ""});
        }
      } else {
        notes.push_back({ShownPath(entry.path().string()), 0, 0, Severity::Note,
                         "no menu reaches this file", ""});
      }
    }
  }

  std::vector<Diagnostic> notes;

 private:
  static std::string Canonical(const fs::path& path) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? path.string() : canonical.string();
  }
  bool HoldsReached(const std::string& folder) const {
    const auto it = reached_.lower_bound(folder + Separator());
    return it != reached_.end() && it->starts_with(folder + Separator());
  }
  static std::size_t FilesIn(const fs::path& folder) {
    std::size_t count = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file(ec)) ++count;
    }
    return count;
  }

  const std::set<std::string>& reached_;
};

}  // namespace

std::vector<Diagnostic> UnreachedFiles(const std::string& root,
                                       const std::set<std::string>& reached) {
  Inventory inventory(reached);
  inventory.Visit(fs::path(root), ProgramFiles(fs::path(root)));
  return inventory.notes;
}

}  // namespace pennon
