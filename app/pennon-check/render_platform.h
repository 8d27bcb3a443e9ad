// The platform that --render runs the program on: the Qt backend's windows, with nothing opened,
// played or waited for, and no window or box left waiting for a person.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/trace/forwarding.h"

class QWidget;

namespace pennon {

// Opens nothing and plays nothing; the multimedia device opens nothing either, so an intro movie
// is skipped and the window is drawn as it stands before the movie starts.
class SilentDevices final : public Shell, public Sound, public Mci {
 public:
  void ShellOpen(const Form&, const std::string&, const std::string&, const std::string&,
                 const std::string&, int) override {}
  void PlaySoundFile(const std::string&, int) override {}
  MciReply SendString(const std::string&) override;
  std::optional<std::string> ErrorString(int) override { return std::nullopt; }
};

// The backend's windows, with every message box answered OK at once. A window shown modal is
// handed to `capture` as soon as it is on the screen and then unloaded, which ends its Show.
// Once `Release` is called, boxes and modal windows wait for a person again.
class RenderUi final : public ForwardingUi {
 public:
  using Capture = std::function<void(const std::string& formName, QWidget& window)>;
  RenderUi(Ui& inner, Capture capture) : ForwardingUi(inner), capture_(std::move(capture)) {}

  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    return capturing_ ? kAnswerOk : ForwardingUi::MsgBox(prompt, style, title);
  }
  void Release() { capturing_ = false; }

 private:
  Capture capture_;
  bool capturing_ = true;
};

// The backend's run time on the disc root that the check used. Where pennon would stop with its
// run-time error box there is nothing more to draw: a line on `err` (after `prefix`, naming the
// option) and status 1. Where it would end, the same during --render; a window shown to the
// author (`endIsNormal`) just ends, with status 0.
class RenderRunTime final : public ForwardingRunTime {
 public:
  RenderRunTime(RunTime& inner, std::string driveRoot, std::ostream& err, std::string prefix,
                bool endIsNormal = false)
      : ForwardingRunTime(inner),
        driveRoot_(std::move(driveRoot)),
        err_(err),
        prefix_(std::move(prefix)),
        endIsNormal_(endIsNormal) {}

  // The user's languages a menu of the tree is drawn for, in place of the desktop's: each
  // language variant is drawn from its own file, and the default files from theirs.
  void SetUserLanguages(std::vector<std::string> languages) { languages_ = std::move(languages); }
  // The system drawn for, in place of the one pennon-check runs on.
  void SetSystem(OperatingSystem system) { system_ = system; }

  std::string DriveRoot() override { return driveRoot_; }
  std::vector<std::string> UserLanguages() override {
    return languages_ ? *languages_ : ForwardingRunTime::UserLanguages();
  }
  OperatingSystem System() override { return system_ ? *system_ : ForwardingRunTime::System(); }
  [[noreturn]] void End() override;
  [[noreturn]] void Fail(const RuntimeError& error) override;

 private:
  [[noreturn]] void Stop(const std::string& why, int status);

  std::string driveRoot_;
  std::ostream& err_;
  std::string prefix_;
  bool endIsNormal_;
  std::optional<std::vector<std::string>> languages_;
  std::optional<OperatingSystem> system_;
};

}  // namespace pennon
