/*
 * Turns a command line into a check of menu trees or into a window on one menu. Parse fills
 * Arguments and refuses contradictory options before a menu file is read; RunCheck then makes sure
 * that the toolkit callback an option needs is present. A plain check builds the tree once, prints
 * its diagnostics and passes the same tree on to the dry run and the renderer. With --show or
 * --preview control goes to the window's callback instead, and its return value becomes the exit
 * status.
 */
#include "cli.h"

#include <filesystem>
#include <optional>

#include "base/version.h"
#include "dry_run.h"
#include "menufile/value_syntax.h"
#include "platform/language_list.h"
#include "program_run.h"

namespace pennon {
namespace {

constexpr const char* kUsage =
    "usage: pennon-check [--werror] [--root DIR] [--language LIST] [--dry-run] [--render DIR]\n"
    "                    MENU.pmf...\n"
    "       pennon-check [--root DIR] [--language LIST] [--menu FILE.pmf] --show | --preview\n"
    "                    MENU.pmf\n"
    "       pennon-check --help | --version\n"
    "  Checks each menu file, every file its SETFILE= buttons reach and the files of the\n"
    "  medium, printing file:line:column: error|warning|note: message [key]\n"
    "  --werror      count warnings as errors\n"
    "  --root DIR    the root of the medium (default: the folder of the menu file); every file\n"
    "                a menu names must lie below it, and root+ commands start there\n"
    "  --language LIST  check what a user with these languages (\"de-AT:de\") gets: each\n"
    "                menu file in its language variant where one exists. Without it, every\n"
    "                variant found beside a menu file (vudur.de.pmf) is checked and compared\n"
    "                with the file\n"
    "  --system SYSTEM  Windows or Linux: check, list and draw what a user of that system gets\n"
    "                (default: this machine's)\n"
    "  --dry-run     list what each visible button, the exit button and the open command do\n"
    "  --render DIR  draw every menu of the tree as pennon shows it, nothing opened or played,\n"
    "                into DIR: NAME.png (the menu window after its load), NAME-splash.png (when\n"
    "                it shows a splash) and NAME-about-cd.png (the disc about box), NAME being\n"
    "                the menu file's name without .pmf; one menu file on the command line\n"
    "  --show        open the menu window on the screen, nothing opened or played\n"
    "  --preview     the same, shown again with a new check whenever a menu file of the tree\n"
    "                changes on disk, on the menu that changed; ends when the window is closed\n"
    "  --menu FILE.pmf  open the window on this menu of the tree, reached by its buttons from\n"
    "                MENU.pmf\n"
    "Exit status: 0 no error, 1 an error, 2 bad usage. See pennon-check(1).\n";

// An empty string stands for an option that was not given, so the later code tests with empty()
// instead of keeping separate flags.
struct Arguments {
  bool werror = false;
  bool dryRun = false;
  bool show = false;
  bool preview = false;
  std::string renderDir;
  std::string root;
  std::string menu;
  std::string languageList;  // as given
  // Unset and set mean different checks: unset looks at every variant beside a menu file, set
  // follows one user's choice. It must therefore stay optional and not become an empty list.
  std::optional<std::vector<std::string>> languages;
  OperatingSystem system = kBuiltForSystem;
  std::vector<std::string> files;
};

// Returns false with `error` filled; `parsed` may then be half filled and must not be used.
// Conflicts between options are looked for after the loop, so the order on the command line does
// not matter.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that needs a value but stands last matches none of the value branches and falls
    // through to the "-" branch, which picks its message. With the single argument "--root", 0 + 1
    // < 1 is false and the error is "--root needs a folder".
    const bool hasValue = i + 1 < args.size();
    if (a == "--werror") {
      parsed.werror = true;
    } else if (a == "--dry-run") {
      parsed.dryRun = true;
    } else if (a == "--language" && hasValue) {
      parsed.languageList = args[++i];
      parsed.languages = ParseLanguageList(parsed.languageList);
    } else if (a == "--system" && hasValue && SystemNamed(args[i + 1])) {
      // The condition looked at args[i + 1] without moving i, so a name SystemNamed does not know
      // ends in the "needs Windows or Linux" error. Only here is the value consumed.
      parsed.system = *SystemNamed(args[++i]);
    } else if (a == "--show") {
      parsed.show = true;
    } else if (a == "--preview") {
      parsed.preview = true;
    } else if ((a == "--root" || a == "--render") && hasValue) {
      (a == "--root" ? parsed.root : parsed.renderDir) = args[++i];
    } else if (a == "--menu" && hasValue) {
      parsed.menu = args[++i];
    } else if (a == "--") {
      // Whatever follows "--" is a menu file, even a name that begins with "-". The + 1 skips the
      // "--" itself; when it stands last, the range is empty.
      parsed.files.insert(parsed.files.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          args.end());
      break;
    } else if (a.starts_with("-")) {
      error = a == "--root" || a == "--render" ? a + " needs a folder"
              : a == "--language"              ? a + " needs a list of languages"
              : a == "--menu"                  ? a + " needs a menu file"
              : a == "--system"                ? a + " needs Windows or Linux"
                                               : "unknown option " + a;
      return false;
    } else {
      parsed.files.push_back(a);
    }
  }
  const bool window = parsed.show || parsed.preview;
  // One chain, so only the first conflict is reported. The later code relies on it: files.front()
  // needs at least one file, and the window branch of RunCheck handles neither --dry-run nor
  // --render.
  if (parsed.files.empty()) {
    error = "no menu file given";
  } else if (!parsed.renderDir.empty() && parsed.files.size() > 1) {
    error = "--render draws one menu file";
  } else if (window && parsed.files.size() > 1) {
    error = "--show and --preview open one menu file";
  } else if (parsed.show && parsed.preview) {
    error = "--show or --preview, not both";
  } else if (window && (parsed.dryRun || !parsed.renderDir.empty())) {
    error = "--show and --preview go without --dry-run and --render";
  } else if (!window && !parsed.menu.empty()) {
    error = "--menu goes with --show or --preview";
  }
  return error.empty();
}

// The host path of a file of the tree, as the preview watches it.
std::string HostPath(const TreeFile& file) {
  // The error_code overload reports a failure through `ec` instead of throwing.
  std::error_code ec;
  return std::filesystem::absolute(file.display, ec).string();
}

// Compares places, not spellings: "menus/../top.pmf" and "top.pmf" are the same file. The paths
// are made absolute first because weakly_canonical can leave a relative path relative when no part
// of it exists.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::weakly_canonical(std::filesystem::absolute(a, ec), ec) ==
         std::filesystem::weakly_canonical(std::filesystem::absolute(b, ec), ec);
}

// The window --show opens on `menu` of the tree: started on the first file of its tree, reached
// by the buttons that reach it, with its languages. Nothing when the tree holds no such menu.
std::optional<ShowRequest> ShowMenuOfTree(const TreeReport& tree, const std::string& menu,
                                          const std::string& root, bool languagesGiven) {
  for (std::size_t i = 0; i < tree.files.size(); ++i) {
    if (!SameFile(HostPath(tree.files[i]), menu)) continue;
    // ButtonsTo takes this by reference. The request opens files[first], where the clicks begin,
    // while the languages below come from file i, where they end.
    std::size_t first = i;
    const std::vector<int> buttons = ButtonsTo(tree, i, first);
    ShowRequest request{tree.files[first].path, root, buttons, std::nullopt};
    // The languages that reach this file rather than another's variant; a top menu of the
    // default language opens as --show opens it.
    if (languagesGiven || !buttons.empty() || tree.files[i].variantOf >= 0) {
      request.languages = tree.files[i].languages;
    }
    return request;
  }
  return std::nullopt;
}

// Prints the diagnostics and their summary, which a clean check prints alone. Returns the number
// of errors and warnings.
std::pair<int, int> PrintDiagnostics(const TreeReport& tree, std::ostream& out) {
  int errors = 0, warnings = 0, notes = 0;
  for (const Diagnostic& d : tree.diagnostics) {
    out << FormatDiagnostic(d) << '\n';
    // The conditional picks one of three int variables, not a copy of its value, so the ++ in
    // front raises the chosen counter.
    ++(d.severity == Severity::Error ? errors : d.severity == Severity::Warning ? warnings : notes);
  }
  out << errors << (errors == 1 ? " error, " : " errors, ") << warnings
      << (warnings == 1 ? " warning" : " warnings");
  // Notes are mentioned only when there are some, and they are left out of the returned pair, so
  // they cannot change the exit status.
  if (notes > 0) out << ", " << notes << (notes == 1 ? " note" : " notes");
  out << " in " << tree.files.size() << (tree.files.size() == 1 ? " menu file\n" : " menu files\n");
  // The preview prints from here while its window stays open, so the text must not wait in a
  // buffer until the program ends.
  out.flush();
  return {errors, warnings};
}

}  // namespace

int RunCheck(const std::vector<std::string>& args, const CheckEnvironment& environment,
             std::ostream& out, std::ostream& err) {
  // Comes before Parse, which would refuse a lone --help for naming no menu file.
  if (AnswerHelpOrVersion(args, "pennon-check", kUsage, out)) return 0;
  Arguments parsed;
  std::string error;
  if (!Parse(args, parsed, error)) {
    err << "pennon-check: " << error << '\n' << kUsage;
    return 2;
  }
  // Pairs each option with whether it was asked for while its callback is empty. Calling an empty
  // std::function throws, so the calls further down depend on this test.
  const std::pair<const char*, bool> needsToolkit[] = {
      {"--render", !parsed.renderDir.empty() && !environment.render},
      {"--show", parsed.show && !environment.show},
      {"--preview", parsed.preview && !environment.preview}};
  for (const auto& [option, missing] : needsToolkit) {
    if (missing) {
      err << "pennon-check: " << option << " needs a build with the Qt backend\n";
      return 2;
    }
  }
  const TreeOptions options{parsed.root, parsed.languages, environment.measure, parsed.system};
  if (parsed.show || parsed.preview) {
    std::error_code ec;
    const std::string file = parsed.files.front();
    // The file is made absolute before its parent is taken, because the parent of a bare
    // "menu.pmf" is empty. Run in /work without --root, "disc/menu.pmf" gives the root /work/disc.
    const std::string root =
        std::filesystem::absolute(parsed.root.empty()
                                      ? std::filesystem::absolute(file, ec).parent_path().string()
                                      : parsed.root,
                                  ec)
            .string();
    if (parsed.show) {
      // With neither a menu to reach nor languages to apply, the file opens directly and no tree
      // has to be built.
      if (parsed.menu.empty() && !parsed.languages) {
        return environment.show({file, root, {}, std::nullopt});
      }
      // The tree as far as its buttons go, without measuring captions: only its paths count.
      const TreeReport tree = CheckMenuTrees(parsed.files, {parsed.root, parsed.languages, {}});
      // Without --menu this point is reached only when --language was given. The target is then
      // the tree's first file, which matches itself, so a failed search always concerns --menu.
      const std::optional<ShowRequest> request =
          ShowMenuOfTree(tree, parsed.menu.empty() ? HostPath(tree.files.front()) : parsed.menu,
                         root, parsed.languages.has_value());
      if (!request) {
        err << "pennon-check: --menu: " << parsed.menu << " is not a menu of the tree\n";
        return 2;
      }
      return environment.show(*request);
    }
    // The lambda captures locals of this function by reference, so the preview may call it only
    // until RunCheck returns.
    return environment.preview({file, root, parsed.languageList, parsed.menu,
                                [&] {
                                  // Built anew at each call, so that a menu file the edited
                                  // buttons newly reach joins the watched ones. The counts
                                  // PrintDiagnostics returns are dropped: findings do not affect
                                  // the preview's exit status.
                                  const TreeReport tree = CheckMenuTrees(parsed.files, options);
                                  PrintDiagnostics(tree, out);
                                  std::vector<std::string> watched;
                                  for (const TreeFile& f : tree.files) {
                                    watched.push_back(HostPath(f));
                                  }
                                  return watched;
                                },
                                &out});
  }
  const TreeReport tree = CheckMenuTrees(parsed.files, options);
  const auto [errors, warnings] = PrintDiagnostics(tree, out);
  if (parsed.dryRun) PrintDryRun(tree, out);
  bool rendered = true;
  // Stays true without --render, so only a drawing that was asked for and failed can raise the
  // exit status.
  if (!parsed.renderDir.empty()) rendered = environment.render(tree, parsed.renderDir, err);
  // The conditional binds last, over the whole chain of ||. No error and two warnings give 0, or 1
  // with --werror.
  return errors > 0 || (parsed.werror && warnings > 0) || !rendered ? 1 : 0;
}

}  // namespace pennon
