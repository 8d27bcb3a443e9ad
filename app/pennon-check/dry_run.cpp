#include "dry_run.h"

#include <deque>
#include <filesystem>
#include <optional>

#include "disc_files.h"
#include "menu_file_check.h"
#include "menufile/utf8_text.h"
#include "platform/dispatch.h"
#include "platform/form_model.h"
#include "platform/forwarding.h"
#include "startup/program.h"

namespace pennon {
namespace {

constexpr int kExit = 13;

// What a message box, a shell call or an error did during one step, in the user's words.
using Log = std::vector<std::string>;

class DryRunTime : public DiscRunTime {
 public:
  DryRunTime(const std::string& folder, const std::string& root, Log& log)
      : DiscRunTime(folder, root), log_(log) {}
  [[noreturn]] void End() override {
    log_.push_back("ends the program");
    throw FakeExit{0};
  }
  [[noreturn]] void Fail(const RuntimeError& error) override {
    log_.push_back("stops with run-time error " + std::to_string(error.number()) + " (" +
                   error.description() + ")");
    throw FakeExit{1};
  }

 private:
  Log& log_;
};

// Answers message boxes: a Yes/No question from `yesNo`, anything else with OK.
class DryRunUi : public ForwardingUi {
 public:
  DryRunUi(Ui& fake, Log& log, bool yes) : ForwardingUi(fake), log_(log), yes_(yes) {}
  int MsgBox(const std::string& prompt, int style, const std::string&) override {
    if (style == kMbYesNoQuestion) {
      asked = true;
      log_.push_back("asks \"" + prompt + "\", answered " + (yes_ ? "Yes" : "No"));
      return yes_ ? kAnswerYes : kAnswerNo;
    }
    log_.push_back("shows the message \"" + prompt + "\"");
    return kAnswerOk;
  }
  bool asked = false;

 private:
  Log& log_;
  bool yes_;
};

class DryRunShell : public Shell {
 public:
  DryRunShell(DiscRunTime& disc, Log& log) : disc_(disc), log_(log) {}
  void ShellOpen(const Form&, const std::string&, const std::string& file, const std::string&,
                 const std::string&, int) override {
    if (file.find("://") != std::string::npos || file.starts_with("mailto:")) {
      log_.push_back("opens the address " + file);
      return;
    }
    const FileLookup found = disc_.Find(file);
    std::string text = "opens " + ShownPath(found.hostPath);
    if (file.empty())
      text = "opens nothing (an empty command)";
    else if (found.presence == Presence::Missing)
      text += " (missing)";
    log_.push_back(text);
  }

 private:
  DiscRunTime& disc_;
  Log& log_;
};

// One run of the program: start it on the tree's first file, click the buttons of `path`, then
// do `last`. Returns what `last` did and what the program holds after it.
struct Run {
  Log log;
  bool asked = false;
  struct Button {
    std::string caption;
    bool visible = false;
    std::string command;
  };
  std::vector<Button> buttons;  // 1..13 at 0..12
};

Run RunProgram(const TreeFile& first, const std::vector<int>& path, std::optional<int> last,
               bool yes, const std::vector<std::string>& languages) {
  Run run;
  Log log;
  DryRunTime disc(first.programFolder, first.root, log);
  FakeUi fakeUi(disc);
  DryRunUi ui(fakeUi, log, yes);
  DryRunShell shell(disc, log);
  FakeSound sound;
  FakeMci mci(disc);
  const Platform platform{ui, disc, shell, sound, mci};
  disc.SetCommandLineTail(std::filesystem::path(first.path).filename().string());
  disc.SetUserLanguages(languages);
  Program program(platform);
  // The splash closes by its timer, as it would after four seconds.
  fakeUi.SetModalLoop([&](const std::function<bool()>& done) {
    FormModel* splash = fakeUi.FindForm("Splash");
    if (!done() && splash) splash->OnTimer("time");
  });
  auto click = [&](int button) {
    const std::string label = button == kExit ? "exitBut1" : "cmdBut" + std::to_string(button);
    Dispatch(disc, [&] { program.autoMain().Click(label); });
  };
  try {
    Dispatch(disc, [&] { program.Main(); });
    for (int button : path) {
      log.clear();
      click(button);
    }
    if (last) {
      log.clear();
      click(*last);
    }
  } catch (const FakeExit&) {
    // The log says how it ended.
  }
  run.log = log;
  run.asked = ui.asked;
  Form& form = program.autoMain().form();
  for (int b = 1; b <= kExit && form.Loaded(); ++b) {
    const std::string label = b == kExit ? "exitBut1" : "cmdBut" + std::to_string(b);
    run.buttons.push_back({PropText(form.Get(label, Prop::Caption)),
                           PropBool(form.Get(label, Prop::Visible)),
                           program.autoMain().settings().button(b).command});
  }
  return run;
}

std::string Joined(const Log& log, const std::string& none) {
  std::string text;
  for (const std::string& line : log) text += (text.empty() ? "" : "; then ") + line;
  return text.empty() ? none : text;
}

}  // namespace

void PrintDryRun(const TreeReport& tree, std::ostream& out) {
  for (std::size_t i = 0; i < tree.files.size(); ++i) {
    const TreeFile& file = tree.files[i];
    if (!file.opened) continue;
    std::vector<int> path;
    std::size_t first = i;
    for (int at = static_cast<int>(i); tree.files[at].parent >= 0; at = tree.files[at].parent) {
      path.insert(path.begin(), tree.files[at].viaButton);
      first = static_cast<std::size_t>(tree.files[at].parent);
    }
    out << file.display;
    if (file.parent >= 0) {
      out << " (from " << tree.files[file.parent].display << ", button " << file.viaButton << ")";
    }
    out << '\n';
    out << "  read as: " << file.encoding << '\n';
    const Run opened = RunProgram(tree.files[first], path, std::nullopt, true, file.languages);
    out << "  on open: " << Joined(opened.log, "nothing") << '\n';
    if (opened.buttons.empty() || (!opened.log.empty() && opened.log.back().starts_with("stops"))) {
      continue;
    }
    for (int b = 1; b <= kExit; ++b) {
      const Run::Button& button = opened.buttons[b - 1];
      if (!button.visible) continue;
      const Run yes = RunProgram(tree.files[first], path, b, true, file.languages);
      std::string does = Joined(yes.log, "nothing");
      if (b != kExit && LeftChars(button.command, 8) == "SETFILE=") {
        does = "switches to " + MidChars(button.command, 9) +
               (yes.log.empty() ? "" : "; then " + does);
      }
      out << "  " << (b == kExit ? std::string("exit") : "button " + std::to_string(b)) << " \""
          << button.caption << "\": " << does << '\n';
      if (yes.asked) {
        const Run no = RunProgram(tree.files[first], path, b, false, file.languages);
        const bool ends = !no.log.empty() && (no.log.back() == "ends the program" ||
                                              no.log.back().starts_with("stops"));
        out << "    if No: " << Joined(no.log, "nothing") << (ends ? "" : "; the menu stays open")
            << '\n';
      }
    }
  }
}

}  // namespace pennon
