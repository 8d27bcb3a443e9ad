// The recording backend: scripted answers, no screen. Backs the unit tests and pennon-sim.
//
// Supports: forms from design tables with every property held as state (geometry in twips,
// pixels under scale mode 3), Load/Resize raised as a toolkit would, modal windows whose nested
// loop runs the caller's script, message boxes and pop-up menus answered from queues, the
// program's folder and command line as given, drive letters mapped to host folders, files read
// through the path rules, End and run-time errors as exceptions, a multimedia device that opens
// any existing file and plays in no time.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/fake_form_view.h"
#include "platform/form_model.h"
#include "platform/path_mapper.h"
#include "platform/platform.h"

namespace pennon {

// Thrown by End (status 0) and by the run-time error box (status 1): the fake's way of ending
// the process so that tests can observe it.
struct FakeExit {
  int status;
};

// A script line the fake cannot carry out: an unknown command, window, control, property or
// menu item, or an action on something the user could not reach. Ends pennon-sim with status 2.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FakeUi : public Ui {
 public:
  explicit FakeUi(RunTime& runTime) : runTime_(runTime) {}

  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  double ScreenWidth() override { return screenWidth_; }

  void SetScreenWidth(double twips) { screenWidth_ = twips; }
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  // An empty name dismisses the pop-up.
  void QueueChoice(const std::string& item) { choices_.push_back(item); }
  std::optional<std::string> NextChoice();
  // The nested loop of modal windows: runs until `done` holds.
  void SetModalLoop(std::function<void(const std::function<bool()>& done)> loop) {
    modalLoop_ = std::move(loop);
  }
  void RunModal(const std::function<bool()>& done);
  // Windows by name, for the script driver.
  FormModel* FindForm(const std::string& name) const;
  std::int64_t HandleBase(const std::string& formName) const;
  void Forget(const FormModel* form);

 private:
  RunTime& runTime_;
  double screenWidth_ = 19200;
  std::deque<int> answers_;
  std::deque<std::string> choices_;
  std::function<void(const std::function<bool()>&)> modalLoop_;
  std::vector<std::pair<std::string, FormModel*>> forms_;
};

class FakeRunTime : public RunTime {
 public:
  void SetCommandLineTail(std::string tail) { tail_ = std::move(tail); }
  void SetProgramFolder(std::string folder) { folder_ = std::move(folder); }
  // The languages stand for the desktop's and PENNON_LANGUAGE's together: the fake reads no
  // environment.
  void SetUserLanguages(std::vector<std::string> languages) { languages_ = std::move(languages); }
  void SetSystem(OperatingSystem system) { system_ = system; }
  // The machine the conditions are asked of: its facts, the programs on its search path and its
  // installed products with their versions. Its files are those of the mapped drives.
  void SetMachine(MachineFacts facts) { machine_ = std::move(facts); }
  void AddProgram(std::string name) { programs_.insert(std::move(name)); }
  void AddProduct(std::string name, std::string version) {
    products_[std::move(name)] = std::move(version);
  }
  PathMapper& paths() { return paths_; }

  std::string CommandLineTail() override { return tail_; }
  std::string ProgramFolder() override { return folder_; }
  std::string DriveRoot() override;
  std::vector<std::string> UserLanguages() override { return languages_; }
  OperatingSystem System() override { return system_; }
  MachineFacts Machine() override { return machine_; }
  bool PathExists(const std::string& path) override;
  bool ProgramOnSearchPath(const std::string& name) override { return programs_.contains(name); }
  std::optional<std::string> InstalledProduct(const std::string& name) override;
  bool FileExists(const std::string& path) override;
  std::string ReadInputFile(const std::string& path) override;
  void DoEvents() override {}
  [[noreturn]] void End() override { throw FakeExit{0}; }
  [[noreturn]] void Fail(const RuntimeError&) override { throw FakeExit{1}; }

 private:
  std::string tail_;
  std::string folder_;
  std::vector<std::string> languages_;
  OperatingSystem system_ = kBuiltForSystem;
  MachineFacts machine_;
  std::set<std::string> programs_;
  std::map<std::string, std::string> products_;
  PathMapper paths_;
};

class FakeShell : public Shell {
 public:
  void ShellOpen(const Form&, const std::string&, const std::string&, const std::string&,
                 const std::string&, int) override {}
};

class FakeSound : public Sound {
 public:
  void PlaySoundFile(const std::string&, int) override {}
};

// Opens any file that exists under an alias, answers the destination rectangle from the AVI
// header and plays in no time.
class FakeMci : public Mci {
 public:
  explicit FakeMci(RunTime& runTime) : runTime_(runTime) {}
  MciReply SendString(const std::string& command) override;
  std::optional<std::string> ErrorString(int code) override;
  // The next command of `verb` ("open", "play", ...) answers `code` and does nothing, as a device
  // that refuses a file or fails to play it does.
  void QueueRefusal(const std::string& verb, int code);

 private:
  RunTime& runTime_;
  std::map<std::string, std::string> open_;          // alias -> file content
  std::map<std::string, std::deque<int>> refusals_;  // verb -> codes, oldest first
};

// All the fake's parts together.
class FakePlatform {
 public:
  FakePlatform() : ui(runTime), mci(runTime) {}
  Platform platform() { return Platform{ui, runTime, shell, sound, mci}; }

  FakeRunTime runTime;
  FakeUi ui;
  FakeShell shell;
  FakeSound sound;
  FakeMci mci;
};

}  // namespace pennon
