#include "menu_tree.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>

#include "disc_files.h"
#include "menu_file_check.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

std::string Identity(const std::string& hostPath) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(hostPath, ec);
  return ec ? hostPath : canonical.string();
}

struct Pending {
  std::size_t file;
  CarriedSettings carried;
};

}  // namespace

TreeReport CheckMenuTrees(const std::vector<std::string>& menuFiles, const TreeOptions& options) {
  TreeReport report;
  std::set<std::string> seen;
  for (const std::string& first : menuFiles) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(first, ec);
    const std::string folder = absolute.parent_path().string();
    const std::string root = options.root.empty() ? options.mountPointOf(folder) : options.root;
    DiscRunTime disc(folder, root);
    if (!seen.insert(Identity(absolute.string())).second) continue;

    std::deque<Pending> queue;
    report.files.push_back({first, folder, disc.DriveRoot(), absolute.string()});
    queue.push_back({report.files.size() - 1, {}});
    while (!queue.empty()) {
      const Pending next = queue.front();
      queue.pop_front();
      const std::size_t begin = report.diagnostics.size();
      const MenuFileResult result =
          CheckMenuFile(disc, report.files[next.file].path, report.files[next.file].display,
                        next.carried, report.diagnostics);
      report.files[next.file].opened = result.opened;
      for (const SwitchCommand& s : result.switches) {
        const FileLookup target = disc.Find(s.target);
        const std::string key = "CommandButton" + std::to_string(s.button) + ".command=";
        auto report_at = [&](Severity severity, const std::string& message) {
          report.diagnostics.push_back(
              {report.files[next.file].display, s.line, s.column, severity, message, key});
        };
        if (target.presence == Presence::Missing) {
          report_at(Severity::Error, "the menu file '" + s.target +
                                         "' cannot be opened (looked for " +
                                         ShownPath(target.hostPath) +
                                         "): a click stops pennon with run-time error 53");
          continue;
        }
        if (target.presence == Presence::OtherCase) {
          report_at(Severity::Warning, "the menu file '" + s.target +
                                           "' is present only in other letter case, as " +
                                           ShownPath(target.hostPath));
        }
        if (!seen.insert(Identity(target.hostPath)).second) continue;
        report.files.push_back({ShownPath(target.hostPath), folder, disc.DriveRoot(), s.target,
                                static_cast<int>(next.file), s.button});
        queue.push_back({report.files.size() - 1, result.after});
      }
      std::stable_sort(report.diagnostics.begin() + static_cast<std::ptrdiff_t>(begin),
                       report.diagnostics.end(), [](const Diagnostic& a, const Diagnostic& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                       });
    }
  }
  return report;
}

}  // namespace pennon
