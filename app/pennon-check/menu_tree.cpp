#include "menu_tree.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "base/language_variants.h"
#include "disc_files.h"
#include "language_variant_check.h"
#include "medium_inventory.h"
#include "medium_reference.h"
#include "menu_file_check.h"
#include "menufile/key_table.h"
#include "window_check.h"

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

// Adds the language variants of a file to the tree, each reached the way the file is and run
// with its own language; `queue` is told the index of each.
void QueueLanguageVariants(TreeReport& report, std::size_t file, const std::string& hostPath,
                           std::set<std::string>& seen,
                           const std::function<void(std::size_t added)>& queue) {
  for (const LanguageVariant& variant : FindLanguageVariants(hostPath)) {
    if (!seen.insert(Identity(variant.hostPath)).second) continue;
    TreeFile added = report.files[file];
    added.display = ShownPath(variant.hostPath);
    added.path = variant.hostPath;
    added.languages = {variant.tag};
    added.variantOf = static_cast<int>(file);
    report.files.push_back(std::move(added));
    queue(report.files.size() - 1);
  }
}

// The warnings where a variant in the tree from `start` on differs from its file.
void CompareLanguageVariants(TreeReport& report, std::size_t start, DiscRunTime& disc) {
  for (std::size_t i = start; i < report.files.size(); ++i) {
    const TreeFile& variant = report.files[i];
    if (variant.variantOf < 0 || !variant.opened) continue;
    const TreeFile& base = report.files[static_cast<std::size_t>(variant.variantOf)];
    CompareLanguageVariant(disc, base.path, base.display, {variant.path, variant.languages[0]},
                           variant.display, report.diagnostics);
  }
}

// Diagnostics file by file in the tree's order, each file's in line order; notes about the
// medium's other files after them.
void SortByFileAndLine(TreeReport& report) {
  std::map<std::string, std::size_t> order;
  for (std::size_t i = 0; i < report.files.size(); ++i) order.emplace(report.files[i].display, i);
  auto rank = [&](const Diagnostic& d) {
    const auto it = order.find(d.file);
    return it == order.end() ? report.files.size() : it->second;
  };
  std::stable_sort(report.diagnostics.begin(), report.diagnostics.end(),
                   [&](const Diagnostic& a, const Diagnostic& b) {
                     if (rank(a) != rank(b)) return rank(a) < rank(b);
                     return a.line != b.line ? a.line < b.line : a.column < b.column;
                   });
}

}  // namespace

TreeReport CheckMenuTrees(const std::vector<std::string>& menuFiles, const TreeOptions& options) {
  TreeReport report;
  std::set<std::string> seen;
  std::map<std::string, std::set<std::string>> reachedByRoot;
  for (const std::string& first : menuFiles) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(first, ec);
    const std::string folder = absolute.parent_path().string();
    const std::string root =
        options.root.empty() ? folder : fs::absolute(options.root, ec).string();
    DiscRunTime disc(folder, root);
    std::string path = absolute.string();
    std::string display = first;
    if (options.languages) {
      const std::string chosen = ChooseLanguageVariant(disc, path, *options.languages);
      if (chosen != path) display = ShownPath(disc.Find(chosen).hostPath);
      path = chosen;
    }
    if (!seen.insert(Identity(disc.Find(path).hostPath)).second) continue;
    disc.MarkReached(disc.Find(path).hostPath);
    // The file named stays the menu of the users of other languages.
    if (options.languages) disc.MarkReached(absolute.string());

    const std::size_t treeBegin = report.files.size();
    std::deque<Pending> queue;
    report.files.push_back({display, folder, disc.DriveRoot(), path});
    report.files.back().languages = options.languages.value_or(std::vector<std::string>{});
    queue.push_back({report.files.size() - 1, {}});
    while (!queue.empty()) {
      const Pending next = queue.front();
      queue.pop_front();
      const MenuFileResult result =
          CheckMenuFile(disc, report.files[next.file].path, report.files[next.file].display,
                        next.carried, report.diagnostics);
      report.files[next.file].opened = result.opened;
      report.files[next.file].encoding = result.encoding;
      if (!options.languages && report.files[next.file].variantOf < 0) {
        QueueLanguageVariants(report, next.file, disc.Find(report.files[next.file].path).hostPath,
                              seen, [&](std::size_t added) {
                                disc.MarkReached(disc.Find(report.files[added].path).hostPath);
                                queue.push_back({added, next.carried});
                              });
      }
      for (const SwitchCommand& s : result.switches) {
        const std::string targetPath =
            options.languages ? ChooseLanguageVariant(disc, s.target, *options.languages)
                              : s.target;
        const Reference where = Locate(disc, s.target);
        const std::string key = ButtonKeyText(s.button, ButtonField::Command);
        auto report_at = [&](Severity severity, const std::string& message) {
          report.diagnostics.push_back(
              {report.files[next.file].display, s.line, s.column, severity, message, key});
        };
        if (where.place == Place::Outside) {
          report_at(Severity::Error,
                    "the menu file '" + s.target + "' is not on the medium: " + where.why);
          continue;
        }
        const FileLookup target = disc.Find(targetPath);
        if (target.presence == Presence::Missing) {
          report_at(Severity::Error, "the menu file '" + s.target +
                                         "' cannot be opened (looked for " +
                                         ShownPath(target.hostPath) +
                                         "): a click stops pennon with run-time error 53");
          continue;
        }
        disc.MarkReached(target.hostPath);
        if (options.languages) disc.MarkReached(disc.Find(s.target).hostPath);
        if (target.presence == Presence::OtherCase) {
          report_at(Severity::Warning, "the menu file '" + s.target +
                                           "' is present only in other letter case, as " +
                                           ShownPath(target.hostPath));
        }
        if (!seen.insert(Identity(target.hostPath)).second) continue;
        report.files.push_back({ShownPath(target.hostPath), folder, disc.DriveRoot(), targetPath,
                                static_cast<int>(next.file), s.button});
        report.files.back().languages = report.files[next.file].languages;
        queue.push_back({report.files.size() - 1, result.after});
      }
    }
    for (std::size_t i = treeBegin; i < report.files.size(); ++i) {
      if (report.files[i].opened) CheckLoadedWindow(report, i, disc, options.measure);
    }
    if (report.files[treeBegin].opened) {
      reachedByRoot[root].insert(disc.reached().begin(), disc.reached().end());
    }
    CompareLanguageVariants(report, treeBegin, disc);
  }
  // A file is reached when any of the trees on one medium reaches it.
  for (const auto& [root, reached] : reachedByRoot) {
    const std::vector<Diagnostic> notes = UnreachedFiles(root, reached);
    report.diagnostics.insert(report.diagnostics.end(), notes.begin(), notes.end());
  }
  SortByFileAndLine(report);
  return report;
}

}  // namespace pennon
