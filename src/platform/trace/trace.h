// The tracing decorator: one line per platform call, as the core made it, for authors and tests.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/trace/forwarding.h"

namespace pennon {

// A text in double quotes, escaped as in C: \\ \" \r \n \t, \xHH for other bytes below 0x20 and
// for 0x7F; other characters as they are.
std::string TraceQuote(std::string_view text);

// Wraps every interface of a platform. Calls that show, hide, unload, pop up, play, open, load a
// picture or end are written before they run; calls with a result (message boxes, the multimedia
// device) when they return. Property reads and writes are state, not calls, and are not written.
class TracingPlatform : private ForwardingUi,
                        private ForwardingRunTime,
                        private ForwardingShell,
                        private ForwardingSound,
                        private ForwardingMci {
 public:
  // Each line, without its line end, goes to `write` at once.
  using LineWriter = std::function<void(const std::string& line)>;
  TracingPlatform(const Platform& inner, LineWriter write);
  // Lines written to a stream, flushed one by one. Inline, so that a program that writes its
  // trace elsewhere links no stream code (it is most of a small Windows program's size).
  TracingPlatform(const Platform& inner, std::ostream& out)
      : TracingPlatform(inner, [&out](const std::string& line) {
          out << line << '\n';
          out.flush();
        }) {}
  Platform platform() { return Platform{*this, *this, *this, *this, *this}; }

 private:
  void Line(const std::string& line);

  // Ui
  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  // RunTime
  [[noreturn]] void End() override;
  [[noreturn]] void Fail(const RuntimeError& error) override;
  // Shell
  void ShellOpen(const Form& owner, const std::string& verb, const std::string& file,
                 const std::string& parameters, const std::string& directory, int show) override;
  // Sound; reading ahead is no action of the program: passed on, not written.
  void PlaySoundFile(const std::string& file, int flags) override;
  // Mci
  MciReply SendString(const std::string& command) override;

  Platform inner_;
  LineWriter write_;

  friend class TracingForm;
};

}  // namespace pennon
