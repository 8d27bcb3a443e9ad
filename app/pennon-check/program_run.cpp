#include "program_run.h"

#include <filesystem>

#include "disc_files.h"
#include "mainwindow/auto_main_design.h"
#include "medium_reference.h"
#include "menu_file_check.h"
#include "platform/dispatch.h"
#include "platform/form_model.h"
#include "platform/trace/forwarding.h"
#include "startup/program.h"

namespace pennon {
namespace {

using Log = std::vector<std::string>;

class DryRunTime : public DiscRunTime {
 public:
  DryRunTime(const std::string& folder, const std::string& root, Log& log)
      : DiscRunTime(folder, root), log_(log) {}
  // The line is logged before the throw because the handler in RunProgram does not look at the
  // exception and learns the cause from the log alone.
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

// Answers message boxes: a Yes/No question from `yes`, anything else with OK.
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

// Says what the shell would be given, located as the checks locate every command.
class DryRunShell : public Shell {
 public:
  DryRunShell(DiscRunTime& disc, Log& log) : disc_(disc), log_(log) {}
  void ShellOpen(const Form&, const std::string& verb, const std::string& file, const std::string&,
                 const std::string&, int) override {
    const Reference where = Locate(disc_, file);
    switch (where.place) {
      case Place::Nothing:
        log_.push_back("opens nothing (an empty command)");
        return;
      case Place::Address:
        log_.push_back("opens the address " + file);
        return;
      case Place::Outside:
        log_.push_back("opens " + file + " (not on the medium)");
        return;
      // Missing files are marked; a file found only in other letter case is logged like one found
      // exactly.
      case Place::Medium:
        log_.push_back("opens " + ShownPath(where.file.hostPath) +
                       (where.file.presence == Presence::Missing ? " (missing)" : "") +
                       (verb == kVerbTerminal ? ", a program in the desktop's terminal" : ""));
        return;
    }
  }

 private:
  DiscRunTime& disc_;
  Log& log_;
};

}  // namespace

std::vector<int> ButtonsTo(const TreeReport& tree, std::size_t file, std::size_t& first) {
  std::vector<int> path;
  first = file;
  // Walks from the file up through its parents, putting each button in front so that the result
  // reads from the top down. If file 2 came from file 1 by button 3, and file 1 from file 0 by
  // button 5, the path is {5, 3} and `first` is 0. A file without a parent gives an empty path and
  // itself as `first`. The parent links must not form a circle, or the walk would not end.
  for (int at = static_cast<int>(file); tree.files[at].parent >= 0; at = tree.files[at].parent) {
    path.insert(path.begin(), tree.files[at].viaButton);
    first = static_cast<std::size_t>(tree.files[at].parent);
  }
  return path;
}

ProgramRun RunProgram(const TreeReport& tree, std::size_t file, std::optional<int> last, bool yes,
                      const std::function<void(Program&, const ProgramRun&)>& inspect) {
  std::size_t firstIndex = file;
  const std::vector<int> path = ButtonsTo(tree, file, firstIndex);
  const TreeFile& first = tree.files[firstIndex];
  ProgramRun run;
  Log log;
  DryRunTime disc(first.programFolder, first.root, log);
  FakeUi fakeUi(disc);
  DryRunUi ui(fakeUi, log, yes);
  DryRunShell shell(disc, log);
  FakeSound sound;
  FakeMci mci(disc);
  const Platform platform{ui, disc, shell, sound, mci};
  disc.SetCommandLineTail(std::filesystem::path(first.path).filename().string());
  // The languages are those of the file to reach, not of the first file, so the whole way there
  // runs as that file's user would see it.
  disc.SetUserLanguages(tree.files[file].languages);
  disc.SetSystem(tree.system);
  Program program(platform);
  // The splash closes by its timer, as it would after four seconds.
  fakeUi.SetModalLoop([&](const std::function<bool()>& done) {
    FormModel* splash = fakeUi.FindForm("Splash");
    if (!done() && splash) splash->OnTimer("time");
  });
  auto click = [&](int button) {
    Dispatch(disc, [&] { program.autoMain().Click(ButtonLabel(button)); });
  };
  // An end or error at any step skips the clicks that remain, and the log keeps the lines of the
  // step that stopped. With no clicks at all, the log holds what the start itself did.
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
    run.stopped = true;  // the log says how it ended
  }
  // Copied before `inspect` runs, so that it receives the finished record and anything it sets off
  // adds no lines to the result.
  run.log = log;
  run.asked = ui.asked;
  if (inspect) inspect(program, run);
  return run;
}

}  // namespace pennon
