// The bases of the platform's decorators (the trace, pennon-check's renderer): each passes every
// call on to the object it wraps, so that a decorator overrides only the calls it observes and a
// method added to an interface is passed on here, once.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "platform/platform.h"

namespace pennon {

// Unlike the other bases here, this one owns what it wraps: destroying the decorator destroys the
// inner window. The inner pointer must not be null, since each call dereferences it unchecked.
class ForwardingForm : public Form {
 public:
  explicit ForwardingForm(std::unique_ptr<Form> inner) : inner_(std::move(inner)) {}

  const FormDesign& Design() const override { return inner_->Design(); }
  // The owner goes on as it was given. When the caller's windows are decorators, the inner window
  // receives a decorator too, and can rely only on the Form interface of it.
  void Show(ShowMode mode, const Form* owner) override { inner_->Show(mode, owner); }
  void Hide() override { inner_->Hide(); }
  void Unload() override { inner_->Unload(); }
  bool Loaded() const override { return inner_->Loaded(); }
  void Set(std::string_view control, Prop prop, const PropValue& value) override {
    inner_->Set(control, prop, value);
  }
  PropValue Get(std::string_view control, Prop prop) const override {
    return inner_->Get(control, prop);
  }
  void LoadPicture(std::string_view control, const std::string& path) override {
    inner_->LoadPicture(control, path);
  }
  void PopupMenu(std::string_view menu) override { inner_->PopupMenu(menu); }
  std::int64_t Handle(std::string_view control) const override { return inner_->Handle(control); }
  void Refresh(std::string_view control) override { inner_->Refresh(control); }

 protected:
  // For derived decorators that need the wrapped window itself; the pointer stays private, so they
  // cannot replace it or take it away.
  Form& inner() { return *inner_; }
  const Form& inner() const { return *inner_; }

 private:
  std::unique_ptr<Form> inner_;
};

// Holds a reference only, as do the bases below: the wrapped object must outlive the decorator.
class ForwardingUi : public Ui {
 public:
  explicit ForwardingUi(Ui& inner) : inner_(inner) {}

  // The events object reaches the inner Ui unchanged, so the window raises its events past this
  // decorator. One that wants to see them has to override this call and hand over a FormEvents of
  // its own, as TracingPlatform does.
  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override {
    return inner_.CreateForm(design, events);
  }
  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    return inner_.MsgBox(prompt, style, title);
  }
  double ScreenWidth() override { return inner_.ScreenWidth(); }

 protected:
  Ui& inner_;
};

// Answers about the machine, paths and files come from the wrapped run time on each call; nothing
// is cached here, so a change there shows at once.
class ForwardingRunTime : public RunTime {
 public:
  explicit ForwardingRunTime(RunTime& inner) : inner_(inner) {}

  std::string CommandLineTail() override { return inner_.CommandLineTail(); }
  std::string ProgramFolder() override { return inner_.ProgramFolder(); }
  std::string DriveRoot() override { return inner_.DriveRoot(); }
  std::vector<std::string> UserLanguages() override { return inner_.UserLanguages(); }
  OperatingSystem System() override { return inner_.System(); }
  MachineFacts Machine() override { return inner_.Machine(); }
  bool PathExists(const std::string& path) override { return inner_.PathExists(path); }
  bool ProgramOnSearchPath(const std::string& name) override {
    return inner_.ProgramOnSearchPath(name);
  }
  std::optional<std::string> InstalledProduct(const std::string& name) override {
    return inner_.InstalledProduct(name);
  }
  bool FileExists(const std::string& path) override { return inner_.FileExists(path); }
  std::string ReadInputFile(const std::string& path) override { return inner_.ReadInputFile(path); }
  void DoEvents() override { inner_.DoEvents(); }
  // The inner End and Fail never return either.
  [[noreturn]] void End() override {
    inner_.End();
    // A [[noreturn]] function that returns has undefined behaviour. Terminating here keeps the
    // promise of this signature whatever the inner object does.
    std::terminate();
  }
  [[noreturn]] void Fail(const RuntimeError& error) override {
    inner_.Fail(error);
    std::terminate();
  }

 protected:
  // Each base names its reference inner_. A class that derives from several of them finds the
  // plain name ambiguous unless it declares an inner_ of its own, which then hides them all, as in
  // TracingPlatform.
  RunTime& inner_;
};

class ForwardingShell : public Shell {
 public:
  explicit ForwardingShell(Shell& inner) : inner_(inner) {}

  // The owner may be a decorator as well, for the same reason as in ForwardingForm::Show.
  void ShellOpen(const Form& owner, const std::string& verb, const std::string& file,
                 const std::string& parameters, const std::string& directory, int show) override {
    inner_.ShellOpen(owner, verb, file, parameters, directory, show);
  }

 protected:
  Shell& inner_;
};

class ForwardingSound : public Sound {
 public:
  explicit ForwardingSound(Sound& inner) : inner_(inner) {}

  void PlaySoundFile(const std::string& file, int flags) override {
    inner_.PlaySoundFile(file, flags);
  }
  void PrepareSoundFile(const std::string& file) override { inner_.PrepareSoundFile(file); }

 protected:
  Sound& inner_;
};

class ForwardingMci : public Mci {
 public:
  explicit ForwardingMci(Mci& inner) : inner_(inner) {}

  // The reply comes back whole, so that its code can still be handed to ErrorString on the same
  // device.
  MciReply SendString(const std::string& command) override { return inner_.SendString(command); }
  std::optional<std::string> ErrorString(int code) override { return inner_.ErrorString(code); }

 protected:
  Mci& inner_;
};

}  // namespace pennon
