/*
 * Writes a line for the platform calls it observes and passes each of them to the wrapped
 * platform. CreateForm wraps in both directions: calls on the window go through TracingForm, and
 * events from the window come back through TracingEvents, which dispatches them with the tracing
 * run time. Windows and run time thus share one TracingPlatform and its line writer. That object
 * must outlive the windows it creates, since they keep references to it.
 */
#include "platform/trace/trace.h"

#include "platform/dispatch.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace pennon {

std::string TraceQuote(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // Where char is signed, the bytes of UTF-8 sequences are negative and would pass the test for
    // control characters below. As unsigned values they are 0x80 or more and are copied unchanged.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          // Room for the backslash, the x, two hex digits and the ending null: byte 0x07 becomes
          // \x07.
          char buf[5];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

// Raises a window's events through the dispatcher with the tracing run time, so that a run-time
// error in a handler is written to the trace before the backend's own dispatcher could see it.
class TracingEvents : public FormEvents {
 public:
  // Both objects are borrowed and must outlive this one. Each event below hands Dispatch a lambda
  // that refers to the event's arguments, so it is valid only until that event method returns.
  TracingEvents(RunTime& runTime, FormEvents& inner) : runTime_(runTime), inner_(inner) {}
  void Load() override {
    Dispatch(runTime_, [&] { inner_.Load(); });
  }
  void Resize() override {
    Dispatch(runTime_, [&] { inner_.Resize(); });
  }
  void MouseMove(std::string_view c) override {
    Dispatch(runTime_, [&] { inner_.MouseMove(c); });
  }
  void MouseDown(std::string_view c, int b) override {
    Dispatch(runTime_, [&] { inner_.MouseDown(c, b); });
  }
  void MouseUp(std::string_view c, int b) override {
    Dispatch(runTime_, [&] { inner_.MouseUp(c, b); });
  }
  void Click(std::string_view c) override {
    Dispatch(runTime_, [&] { inner_.Click(c); });
  }
  void DblClick(std::string_view c) override {
    Dispatch(runTime_, [&] { inner_.DblClick(c); });
  }
  void Timer(std::string_view c) override {
    Dispatch(runTime_, [&] { inner_.Timer(c); });
  }
  void KeyDown(std::string_view c, Key k) override {
    Dispatch(runTime_, [&] { inner_.KeyDown(c, k); });
  }

 private:
  RunTime& runTime_;
  FormEvents& inner_;
};

// Holds a window's TracingEvents for as long as the backend's window that raises them: as the
// first base of TracingForm it outlives the window, which its second base holds.
struct TracingEventsHolder {
  std::unique_ptr<TracingEvents> tracingEvents;
};

// A window whose Show, Hide, Unload, LoadPicture and PopupMenu are written to the trace. Its
// events reach the module through TracingEvents, made before the backend's window is.
class TracingForm : private TracingEventsHolder, public ForwardingForm {
 public:
  // `events` must be the object that `inner` was created with; the window keeps raising its events
  // there.
  TracingForm(TracingPlatform& trace, std::unique_ptr<TracingEvents> events,
              std::unique_ptr<Form> inner)
      : TracingEventsHolder{std::move(events)}, ForwardingForm(std::move(inner)), trace_(trace) {}

  void Show(ShowMode mode, const Form* owner) override {
    // Written before the call, so that lines caused while the window is being shown, or while a
    // modal one is open, follow this one.
    trace_.Line("Show " + Name() + (mode == ShowMode::Modal ? " modal" : " modeless"));
    ForwardingForm::Show(mode, owner);
  }
  void Hide() override {
    trace_.Line("Hide " + Name());
    ForwardingForm::Hide();
  }
  void Unload() override {
    trace_.Line("Unload " + Name());
    ForwardingForm::Unload();
  }
  void LoadPicture(std::string_view control, const std::string& path) override {
    // An empty control name stands for the window itself; otherwise the target is the window and
    // the control joined by a dot, such as Main.Logo.
    std::string target = control.empty() ? Name() : Name() + "." + std::string(control);
    trace_.Line("LoadPicture " + target + " " + TraceQuote(path));
    ForwardingForm::LoadPicture(control, path);
  }
  void PopupMenu(std::string_view menu) override {
    trace_.Line("PopupMenu " + Name() + " " + std::string(menu));
    ForwardingForm::PopupMenu(menu);
  }

 private:
  TracingPlatform& trace_;
};

// The bases and inner_ refer to the same wrapped objects. The bases serve the calls that are not
// overridden here, and inner_ serves those that are.
TracingPlatform::TracingPlatform(const Platform& inner, LineWriter write)
    : ForwardingUi(inner.ui),
      ForwardingRunTime(inner.runTime),
      ForwardingShell(inner.shell),
      ForwardingSound(inner.sound),
      ForwardingMci(inner.mci),
      inner_(inner),
      write_(std::move(write)) {}

void TracingPlatform::Line(const std::string& line) {
  // Runs the writer within the traced call, so an exception from it reaches the caller, and for
  // lines written beforehand the inner call is then not made.
  write_(line);
}

std::unique_ptr<Form> TracingPlatform::CreateForm(const FormDesign& design, FormEvents& events) {
  // RunTime is a private base, so this conversion works only inside the class. Through it, an
  // error that Dispatch reports arrives at the Fail below and is written.
  RunTime& tracingRunTime = *this;
  // Made first because the inner CreateForm needs it and may already raise events. Moving the
  // unique_ptr afterwards leaves the object where it is, so the window's reference stays valid.
  auto tracingEvents = std::make_unique<TracingEvents>(tracingRunTime, events);
  std::unique_ptr<Form> inner = inner_.ui.CreateForm(design, *tracingEvents);
  return std::make_unique<TracingForm>(*this, std::move(tracingEvents), std::move(inner));
}

int TracingPlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
  // The answer is part of the line, so lines written while the box is open come before it.
  const int answer = inner_.ui.MsgBox(prompt, style, title);
  Line("MsgBox " + TraceQuote(prompt) + " " + std::to_string(style) + " " + TraceQuote(title) +
       " -> " + std::to_string(answer));
  return answer;
}

void TracingPlatform::End() {
  // Nothing after the inner call would run, so the line has to come first.
  Line("End");
  inner_.runTime.End();
  std::terminate();  // the inner End never returns
}

void TracingPlatform::Fail(const RuntimeError& error) {
  // An error numbered 53 with the text File not found is written as: Error 53 "File not found".
  Line("Error " + std::to_string(error.number()) + " " + TraceQuote(error.description()));
  inner_.runTime.Fail(error);
  std::terminate();  // the inner Fail never returns
}

void TracingPlatform::ShellOpen(const Form& owner, const std::string& verb, const std::string& file,
                                const std::string& parameters, const std::string& directory,
                                int show) {
  Line("ShellOpen " + owner.Name() + " " + TraceQuote(verb) + " " + TraceQuote(file) + " " +
       TraceQuote(parameters) + " " + TraceQuote(directory) + " " + std::to_string(show));
  inner_.shell.ShellOpen(owner, verb, file, parameters, directory, show);
}

void TracingPlatform::PlaySoundFile(const std::string& file, int flags) {
  Line("PlaySound " + TraceQuote(file) + " " + std::to_string(flags));
  inner_.sound.PlaySoundFile(file, flags);
}

MciReply TracingPlatform::SendString(const std::string& command) {
  // The reply must be there before the line can be written. Only its code goes into the trace; the
  // caller gets the whole reply.
  MciReply reply = inner_.mci.SendString(command);
  Line("Mci " + TraceQuote(command) + " -> " + std::to_string(reply.code));
  return reply;
}

}  // namespace pennon
