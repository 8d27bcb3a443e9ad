// What the program needs of a window toolkit, its run time, the shell, sound and the multimedia
// command-string device. Backends implement these; the core sees nothing else.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/machine_facts.h"
#include "platform/operating_system.h"
#include "platform/runtime_error.h"

namespace pennon {

// Message-box styles and answers.
inline constexpr int kMbOk = 0;
inline constexpr int kMbYesNoQuestion = 36;
inline constexpr int kMbStop = 16;
inline constexpr int kMbExclamation = 48;
inline constexpr int kMbInformation = 64;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Sound flags.
inline constexpr int kSndAsync = 1;
inline constexpr int kSndLoop = 8;

class Ui {
 public:
  virtual ~Ui() = default;
  // Makes the window object for a design; it starts unloaded and hidden.
  virtual std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) = 0;
  // Shows a message box and waits for its answer. An empty title shows "Pennon".
  virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
  // The screen's width in twips.
  virtual double ScreenWidth() = 0;
};

class RunTime {
 public:
  virtual ~RunTime() = default;
  // The text after the program's own name.
  virtual std::string CommandLineTail() = 0;
  // The program's folder: no trailing separator except at a drive root.
  virtual std::string ProgramFolder() = 0;
  // The root of the program folder's drive, with its trailing separator: on Windows its first
  // three characters; on POSIX the medium's root (platform/medium_root.h).
  virtual std::string DriveRoot() = 0;
  // The user's preferred interface languages as tags ("de-AT"), most preferred first: the list
  // PENNON_LANGUAGE gives, else the desktop's; empty when neither names one.
  virtual std::vector<std::string> UserLanguages() = 0;
  // The system whose commands the menu's buttons run: the one the program runs on, or the one a
  // checker or simulator assumes.
  virtual OperatingSystem System() = 0;
  // What a button's conditions ask of the machine, answered without starting any program: the
  // system's version and the machine's processor (of the machine, not of this program: a 32-bit
  // program on 64-bit Windows answers x64);
  virtual MachineFacts Machine() = 0;
  // whether a file or folder exists, after the system's variables are expanded (%ProgramFiles%
  // on Windows; ~ and $HOME on Linux) and the path is mapped as every path of the program;
  virtual bool PathExists(const std::string& path) = 0;
  // whether a program of this name lies on the search path;
  virtual bool ProgramOnSearchPath(const std::string& name) = 0;
  // the version of an installed product of this name (Windows' uninstall entries, 64 and 32-bit,
  // for the machine and the user), empty when it gives none; nothing when it is not installed.
  virtual std::optional<std::string> InstalledProduct(const std::string& name) = 0;
  // The existence test of a file with normal attributes.
  virtual bool FileExists(const std::string& path) = 0;
  // The whole content of a file opened for input on channel 1; raises error 53 when it cannot
  // be opened.
  virtual std::string ReadInputFile(const std::string& path) = 0;
  // Handles the events that are waiting.
  virtual void DoEvents() = 0;
  // Ends the process at once with status 0.
  [[noreturn]] virtual void End() = 0;
  // Shows the run-time error box and ends the process with status 1.
  [[noreturn]] virtual void Fail(const RuntimeError& error) = 0;
};

// The verbs of ShellOpen: "Open" opens with the file's handler; "Terminal" does the same, but a
// program that the machine starts itself runs in a terminal window of the desktop, so that what
// it writes and asks reaches the user. Windows gives a console program its console anyway: there
// both are the system's "open".
inline constexpr const char* kVerbOpen = "Open";
inline constexpr const char* kVerbTerminal = "Terminal";

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a file, program or address with its handler; never waits, reports nothing.
  virtual void ShellOpen(const Form& owner, const std::string& verb, const std::string& file,
                         const std::string& parameters, const std::string& directory, int show) = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a WAV file, replacing the sound that plays; 1 returns at once, 8 loops. Failures are
  // silent.
  virtual void PlaySoundFile(const std::string& file, int flags) = 0;
  // Says that a file will be played soon (a button's sound, named at the load), so that a
  // backend may read it ahead. Plays nothing; a file that is missing or changes meanwhile is
  // looked at again when it is played.
  virtual void PrepareSoundFile(const std::string& /*file*/) {}
};

// What the multimedia command-string device answers to one command.
struct MciReply {
  // 0, or the error code (mci_command.h names them).
  int code = 0;
  // The reply text ("where" answers a rectangle); empty for the other commands and on error.
  std::string text;
};

class Mci {
 public:
  virtual ~Mci() = default;
  // Runs one command of the multimedia command-string device.
  virtual MciReply SendString(const std::string& command) = 0;
  // The device's text for an error code; nullopt when there is none.
  virtual std::optional<std::string> ErrorString(int code) = 0;
};

// The platform as the core receives it.
struct Platform {
  Ui& ui;
  RunTime& runTime;
  Shell& shell;
  Sound& sound;
  Mci& mci;
};

}  // namespace pennon

// Declares every method of RunTime in a backend's run time, so that a method added to the
// interface is declared in one place.
#define PENNON_RUN_TIME_OVERRIDES                                                \
  std::string CommandLineTail() override;                                        \
  std::string ProgramFolder() override;                                          \
  std::string DriveRoot() override;                                              \
  std::vector<std::string> UserLanguages() override;                             \
  OperatingSystem System() override;                                             \
  MachineFacts Machine() override;                                               \
  bool PathExists(const std::string& path) override;                             \
  bool ProgramOnSearchPath(const std::string& name) override;                    \
  std::optional<std::string> InstalledProduct(const std::string& name) override; \
  bool FileExists(const std::string& path) override;                             \
  std::string ReadInputFile(const std::string& path) override;                   \
  void DoEvents() override;                                                      \
  [[noreturn]] void End() override;                                              \
  [[noreturn]] void Fail(const RuntimeError& error) override;
