#include "menu_tree.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "base/language_variants.h"
#include "disc_files.h"
#include "language_variant_check.h"
#include "medium_inventory.h"
#include "medium_layout.h"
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

// One tree: its top file and every file its buttons switch to, on one medium. Files that an
// earlier tree holds (`seen`) are not checked again.
class TreeWalk {
 public:
  TreeWalk(TreeReport& report, std::set<std::string>& seen, const TreeOptions& options,
           DiscRunTime& disc, std::string folder)
      : report_(report), seen_(seen), options_(options), disc_(disc), folder_(std::move(folder)) {}

  // Adds the file named on the command line as the tree's top file, in the user's language
  // where --language asks for one; none when an earlier tree holds it already.
  std::optional<std::size_t> AddTop(const std::string& named, const std::string& absolute);
  // Checks the files from `top` on in the order they are reached, each once.
  void Walk(std::size_t top);
  // The window each file of the tree loads.
  void CheckWindows(std::size_t top);

 private:
  // Checks one file, then queues its language variants and the files its buttons switch to.
  void CheckFile(const Pending& next);
  // The menu file a button switches to: on the medium and present, or reported; a file not yet
  // in the report is added and queued with the settings the switching file leaves.
  void FollowSwitch(const Pending& from, const SwitchCommand& s, const CarriedSettings& after);

  TreeReport& report_;
  std::set<std::string>& seen_;
  const TreeOptions& options_;
  DiscRunTime& disc_;
  std::string folder_;
  std::deque<Pending> queue_;
};

std::optional<std::size_t> TreeWalk::AddTop(const std::string& named, const std::string& absolute) {
  std::string path = absolute;
  std::string display = named;
  if (options_.languages) {
    const std::string chosen = ChooseLanguageVariant(disc_, path, *options_.languages);
    if (chosen != path) display = ShownPath(disc_.Find(chosen).hostPath);
    path = chosen;
  }
  if (!seen_.insert(Identity(disc_.Find(path).hostPath)).second) return std::nullopt;
  disc_.MarkReached(disc_.Find(path).hostPath);
  // The file named stays the menu of the users of other languages.
  if (options_.languages) disc_.MarkReached(absolute);
  report_.files.push_back({display, folder_, disc_.DriveRoot(), path});
  report_.files.back().languages = options_.languages.value_or(std::vector<std::string>{});
  return report_.files.size() - 1;
}

void TreeWalk::Walk(std::size_t top) {
  queue_.push_back({top, {}});
  while (!queue_.empty()) {
    const Pending next = queue_.front();
    queue_.pop_front();
    CheckFile(next);
  }
}

void TreeWalk::CheckFile(const Pending& next) {
  const MenuFileResult result =
      CheckMenuFile(disc_, report_.files[next.file].path, report_.files[next.file].display,
                    next.carried, report_.diagnostics);
  report_.files[next.file].opened = result.opened;
  report_.files[next.file].encoding = result.encoding;
  if (!options_.languages && report_.files[next.file].variantOf < 0) {
    QueueLanguageVariants(report_, next.file, disc_.Find(report_.files[next.file].path).hostPath,
                          seen_, [&](std::size_t added) {
                            disc_.MarkReached(disc_.Find(report_.files[added].path).hostPath);
                            queue_.push_back({added, next.carried});
                          });
  }
  for (const SwitchCommand& s : result.switches) FollowSwitch(next, s, result.after);
}

void TreeWalk::FollowSwitch(const Pending& from, const SwitchCommand& s,
                            const CarriedSettings& after) {
  const std::string targetPath =
      options_.languages ? ChooseLanguageVariant(disc_, s.target, *options_.languages) : s.target;
  const Reference where = Locate(disc_, s.target);
  const std::string key = ButtonKeyText(s.button, ButtonField::Command);
  auto report_at = [&](Severity severity, const std::string& message) {
    report_.diagnostics.push_back(
        {report_.files[from.file].display, s.line, s.column, severity, message, key});
  };
  if (where.place == Place::Outside) {
    report_at(Severity::Error,
              "the menu file '" + s.target + "' is not on the medium: " + where.why);
    return;
  }
  const FileLookup target = disc_.Find(targetPath);
  if (target.presence == Presence::Missing) {
    report_at(Severity::Error, "the menu file '" + s.target + "' cannot be opened (looked for " +
                                   ShownPath(target.hostPath) +
                                   "): a click stops pennon with run-time error 53");
    return;
  }
  disc_.MarkReached(target.hostPath);
  if (options_.languages) disc_.MarkReached(disc_.Find(s.target).hostPath);
  if (target.presence == Presence::OtherCase) {
    report_at(Severity::Warning, "the menu file '" + s.target +
                                     "' is present only in other letter case, as " +
                                     ShownPath(target.hostPath));
  }
  if (!seen_.insert(Identity(target.hostPath)).second) return;
  report_.files.push_back({ShownPath(target.hostPath), folder_, disc_.DriveRoot(), targetPath,
                           static_cast<int>(from.file), s.button});
  report_.files.back().languages = report_.files[from.file].languages;
  queue_.push_back({report_.files.size() - 1, after});
}

void TreeWalk::CheckWindows(std::size_t top) {
  for (std::size_t i = top; i < report_.files.size(); ++i) {
    if (report_.files[i].opened) CheckLoadedWindow(report_, i, disc_, options_.measure);
  }
}

}  // namespace

TreeReport CheckMenuTrees(const std::vector<std::string>& menuFiles, const TreeOptions& options) {
  TreeReport report;
  report.system = options.system;
  std::set<std::string> seen;
  std::map<std::string, std::set<std::string>> reachedByRoot;
  for (const std::string& first : menuFiles) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(first, ec);
    const std::string folder = absolute.parent_path().string();
    const std::string root =
        options.root.empty() ? folder : fs::absolute(options.root, ec).string();
    DiscRunTime disc(folder, root);
    disc.SetSystem(options.system);
    TreeWalk tree(report, seen, options, disc, folder);
    const std::optional<std::size_t> top = tree.AddTop(first, absolute.string());
    if (!top) continue;
    tree.Walk(*top);
    tree.CheckWindows(*top);
    if (report.files[*top].opened) {
      reachedByRoot[root].insert(disc.reached().begin(), disc.reached().end());
    }
    CompareLanguageVariants(report, *top, disc);
  }
  // A file is reached when any of the trees on one medium reaches it.
  for (const auto& [root, reached] : reachedByRoot) {
    const std::vector<Diagnostic> notes = UnreachedFiles(root, reached);
    report.diagnostics.insert(report.diagnostics.end(), notes.begin(), notes.end());
    // The medium's names and folders, as an image and a stick hold them.
    const std::vector<Diagnostic> layout = MediumLayoutFindings(root);
    report.diagnostics.insert(report.diagnostics.end(), layout.begin(), layout.end());
  }
  SortByFileAndLine(report);
  return report;
}

}  // namespace pennon
