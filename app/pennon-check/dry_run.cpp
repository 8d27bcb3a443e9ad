/*
 * Lists what a menu does by running the program on it and printing the logs. Each opened file of
 * the tree is run once without a click, which also yields its buttons, and then once for each
 * visible button. A run that asked a question is repeated with the other answer.
 */
#include "dry_run.h"

#include "diagnostic.h"
#include "mainwindow/auto_main_design.h"
#include "menu_file_check.h"
#include "menufile/command_syntax.h"
#include "menufile/key_table.h"
#include "platform/form.h"
#ifndef _WIN32
#include "platform/medium_root.h"
#endif
#include "program_run.h"
#include "startup/program.h"

namespace pennon {
namespace {

struct Button {
  std::string caption;
  bool visible = false;
  std::string command;
};

// The buttons 1..13 of the menu window as the program holds them; none when it is not loaded.
std::vector<Button> ButtonsOf(Program& program) {
  std::vector<Button> buttons;
  Form& form = program.autoMain().form();
  // Yields either all kExitButton entries or none, which lets PrintDryRun test empty() once and
  // then index freely.
  for (int b = 1; b <= kExitButton && form.Loaded(); ++b) {
    buttons.push_back({PropText(form.Get(ButtonLabel(b), Prop::Caption)),
                       PropBool(form.Get(ButtonLabel(b), Prop::Visible)),
                       program.autoMain().settings().button(b).command});
  }
  return buttons;
}

// Where root+ commands start when pennon runs from `folder` as it lies here, by the rule the
// program applies: the drive's root on Windows, the medium's root on POSIX.
std::string RootWhenRunFrom(const std::string& folder) {
#ifdef _WIN32
  // The drive with its separator: "D:\" from "D:\menus".
  return folder.substr(0, 3);
#else
  return MediumRootOf(folder);
#endif
}

// Entries "a" and "b" become "a; then b"; an empty log gives `none`.
std::string Joined(const std::vector<std::string>& log, const std::string& none) {
  std::string text;
  for (const std::string& line : log) text += (text.empty() ? "" : "; then ") + line;
  return EscapeControls(text.empty() ? none : text);
}

}  // namespace

void PrintDryRun(const TreeReport& tree, std::ostream& out) {
  for (std::size_t i = 0; i < tree.files.size(); ++i) {
    const TreeFile& file = tree.files[i];
    if (!file.opened) continue;
    out << EscapeControls(file.display);
    if (file.parent >= 0) {
      out << " (from " << EscapeControls(tree.files[file.parent].display) << ", button "
          << file.viaButton << ")";
    }
    out << '\n';
    out << "  read as: " << file.encoding << '\n';
    std::vector<Button> buttons;
    // No button is pressed here. The callback copies the buttons out while it has the Program at
    // hand.
    const ProgramRun opened =
        RunProgram(tree, i, std::nullopt, true,
                   [&](Program& program, const ProgramRun&) { buttons = ButtonsOf(program); });
    out << "  on open: " << Joined(opened.log, "nothing") << '\n';
    // Without a loaded window, or after a load whose last entry says it stops, there is nothing to
    // click.
    if (buttons.empty() || (!opened.log.empty() && opened.log.back().starts_with("stops"))) {
      continue;
    }
    bool rootNoted = false;
    for (int b = 1; b <= kExitButton; ++b) {
      const Button& button = buttons[b - 1];
      if (!button.visible) continue;
      const ProgramRun yes = RunProgram(tree, i, b, true);
      std::string does = Joined(yes.log, "nothing");
      // A switch is described from the command itself, with the log appended only if it holds
      // something. The exit button is left out of this.
      if (const CommandForm form = ClassifyCommand(button.command);
          b != kExitButton && form.kind == CommandKind::SwitchMenu) {
        does =
            "switches to " + EscapeControls(form.rest) + (yes.log.empty() ? "" : "; then " + does);
      }
      out << "  " << (b == kExitButton ? std::string("exit") : "button " + std::to_string(b))
          << " \"" << EscapeControls(button.caption) << "\": " << does << '\n';
      // The checked folder need not lie where the medium will: say where root+ starts there and
      // where pennon, run from here, starts it.
      if (!rootNoted && ClassifyCommand(button.command).kind == CommandKind::DriveRoot) {
        // The answer depends on the file's folder alone, so the first such button settles it for
        // the whole menu.
        rootNoted = true;
        const std::string here = RootWhenRunFrom(file.programFolder);
        if (here != file.root) {
          out << "    note: root+ starts at " << EscapeControls(ShownPath(file.root))
              << " on the medium; pennon run from this folder starts it at "
              << EscapeControls(ShownPath(here))
              << " (a medium's root is the folder with its autorun.inf)\n";
        }
      }
      if (yes.asked) {
        const ProgramRun no = RunProgram(tree, i, b, false);
        // Only the last entry tells how the run finished; an empty log means the menu is still
        // open.
        const bool ends = !no.log.empty() && (no.log.back() == "ends the program" ||
                                              no.log.back().starts_with("stops"));
        out << "    if No: " << Joined(no.log, "nothing") << (ends ? "" : "; the menu stays open")
            << '\n';
      }
    }
  }
}

}  // namespace pennon
