#include "render_platform.h"

#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/mci_command.h"
#include "platform/qt/qt_handles.h"
#include "platform/trace/forwarding.h"

namespace pennon {
namespace {

// A window of the backend that, while a modal Show of it runs, is captured and unloaded from
// inside that Show's loop.
class CapturingForm final : public ForwardingForm {
 public:
  CapturingForm(std::unique_ptr<Form> inner, const RenderUi::Capture& capture,
                const bool& capturing)
      : ForwardingForm(std::move(inner)), capture_(capture), capturing_(capturing) {}

  void Show(ShowMode mode, const Form* owner) override {
    if (mode != ShowMode::Modal || !capturing_) {
      ForwardingForm::Show(mode, owner);
      return;
    }
    ++modalShows_;
    CaptureWhenShown(modalShows_);
    ForwardingForm::Show(mode, owner);
    ++modalShows_;  // a capture still pending belongs to a Show that has returned
  }

 private:
  // Runs from the event loop: the Show's own modal loop once the window is visible.
  void CaptureWhenShown(unsigned show) {
    QTimer::singleShot(0, [this, show] {
      if (show != modalShows_ || !Loaded()) return;
      QWidget* window = WidgetForHandle(Handle(""));
      if (window == nullptr || !window->isVisible()) {
        CaptureWhenShown(show);  // the load is still running
        return;
      }
      capture_(Name(), *window);
      Unload();
    });
  }

  const RenderUi::Capture& capture_;
  const bool& capturing_;
  unsigned modalShows_ = 0;
};

}  // namespace

// Every command names an alias that no open movie has.
MciReply SilentDevices::SendString(const std::string&) {
  return {kMciInvalidDeviceName, {}};
}

std::unique_ptr<Form> RenderUi::CreateForm(const FormDesign& design, FormEvents& events) {
  return std::make_unique<CapturingForm>(ForwardingUi::CreateForm(design, events), capture_,
                                         capturing_);
}

void RenderRunTime::End() {
  if (endIsNormal_) Stop("", 0);
  Stop("pennon would end during its start-up, with nothing more to draw", 1);
}

void RenderRunTime::Fail(const RuntimeError& error) {
  Stop("pennon would stop with this run-time error: " + error.BoxText(), 1);
}

void RenderRunTime::Stop(const std::string& why, int status) {
  if (!why.empty()) err_ << "pennon-check: " << prefix_ << why << '\n';
  err_.flush();
  std::fflush(nullptr);
  // The backend's windows are in the middle of their events: leave at once, as pennon does.
  std::_Exit(status);
}

}  // namespace pennon
