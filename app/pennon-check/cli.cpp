#include "cli.h"

#include <optional>

#include "dry_run.h"
#include "platform/language_list.h"

namespace pennon {
namespace {

constexpr const char* kUsage =
    "usage: pennon-check [--werror] [--root DIR] [--language LIST] [--dry-run] [--render DIR]\n"
    "                    MENU.pmf...\n"
    "  Checks each menu file and every file its SETFILE= buttons reach, printing\n"
    "  file:line:column: error|warning: message [key]\n"
    "  --werror      count warnings as errors\n"
    "  --root DIR    the folder that is the root of the disc (default: the mount point of the\n"
    "                menu file's folder); root+ commands start there\n"
    "  --language LIST  check what a user with these languages (\"de-AT:de\") gets: each\n"
    "                menu file in its language variant where one exists. Without it, every\n"
    "                variant found beside a menu file (vudur.de.pmf) is checked and compared\n"
    "                with the file\n"
    "  --dry-run     list what each visible button, the exit button and the open command do\n"
    "  --render DIR  draw the menu file's windows as pennon shows them, nothing opened or\n"
    "                played, into DIR: menu.png (the menu window after its load), splash.png\n"
    "                (when the file shows a splash) and about-cd.png (the disc about box);\n"
    "                one menu file only\n"
    "Exit status: 0 no error, 1 an error, 2 bad usage.\n";

struct Arguments {
  bool werror = false;
  bool dryRun = false;
  std::string renderDir;
  std::string root;
  std::optional<std::vector<std::string>> languages;
  std::vector<std::string> files;
};

bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--werror") {
      parsed.werror = true;
    } else if (a == "--dry-run") {
      parsed.dryRun = true;
    } else if (a == "--language" && hasValue) {
      parsed.languages = ParseLanguageList(args[++i]);
    } else if ((a == "--root" || a == "--render") && hasValue) {
      (a == "--root" ? parsed.root : parsed.renderDir) = args[++i];
    } else if (a == "--") {
      parsed.files.insert(parsed.files.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          args.end());
      break;
    } else if (a.starts_with("-")) {
      error = a == "--root" || a == "--render" ? a + " needs a folder"
              : a == "--language"              ? a + " needs a list of languages"
                                               : "unknown option " + a;
      return false;
    } else {
      parsed.files.push_back(a);
    }
  }
  if (parsed.files.empty()) error = "no menu file given";
  if (!parsed.renderDir.empty() && parsed.files.size() > 1) error = "--render draws one menu file";
  return error.empty();
}

}  // namespace

int RunCheck(const std::vector<std::string>& args, const CheckEnvironment& environment,
             std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  Arguments parsed;
  std::string error;
  if (!Parse(args, parsed, error)) {
    err << "pennon-check: " << error << '\n' << kUsage;
    return 2;
  }
  if (!parsed.renderDir.empty() && !environment.render) {
    err << "pennon-check: --render needs a build with the Qt backend\n";
    return 2;
  }
  const TreeReport tree = CheckMenuTrees(
      parsed.files, TreeOptions{parsed.root, environment.mountPointOf, parsed.languages});
  int errors = 0;
  int warnings = 0;
  for (const Diagnostic& d : tree.diagnostics) {
    out << FormatDiagnostic(d) << '\n';
    ++(d.severity == Severity::Error ? errors : warnings);
  }
  if (parsed.dryRun) PrintDryRun(tree, out);
  bool rendered = true;
  if (!parsed.renderDir.empty()) rendered = environment.render(tree, parsed.renderDir, err);
  if (!tree.diagnostics.empty()) {
    err << errors << (errors == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning" : " warnings") << " in " << tree.files.size()
        << (tree.files.size() == 1 ? " menu file\n" : " menu files\n");
  }
  return errors > 0 || (parsed.werror && warnings > 0) || !rendered ? 1 : 0;
}

}  // namespace pennon
