#include "render_platform.h"

#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/mci_command.h"
#include "platform/qt/qt_handles.h"

namespace pennon {
namespace {

// A window of the backend that, while a modal Show of it runs, is captured and unloaded from
// inside that Show's loop.
class CapturingForm final : public Form {
 public:
  CapturingForm(std::unique_ptr<Form> inner, const RenderUi::Capture& capture)
      : inner_(std::move(inner)), capture_(capture) {}

  const FormDesign& Design() const override { return inner_->Design(); }
  void Show(ShowMode mode, const Form* owner) override {
    if (mode != ShowMode::Modal) {
      inner_->Show(mode, owner);
      return;
    }
    ++modalShows_;
    CaptureWhenShown(modalShows_);
    inner_->Show(mode, owner);
    ++modalShows_;  // a capture still pending belongs to a Show that has returned
  }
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
  const Form& Underlying() const override { return inner_->Underlying(); }

 private:
  // Runs from the event loop: the Show's own modal loop once the window is visible.
  void CaptureWhenShown(unsigned show) {
    QTimer::singleShot(0, [this, show] {
      if (show != modalShows_ || !inner_->Loaded()) return;
      QWidget* window = WidgetForHandle(inner_->Handle(""));
      if (window == nullptr || !window->isVisible()) {
        CaptureWhenShown(show);  // the load is still running
        return;
      }
      capture_(Name(), *window);
      inner_->Unload();
    });
  }

  std::unique_ptr<Form> inner_;
  const RenderUi::Capture& capture_;
  unsigned modalShows_ = 0;
};

}  // namespace

// Every command names an alias that no open movie has.
MciReply SilentDevices::SendString(const std::string&) {
  return {kMciInvalidDeviceName, {}};
}

std::unique_ptr<Form> RenderUi::CreateForm(const FormDesign& design, FormEvents& events) {
  return std::make_unique<CapturingForm>(inner_.CreateForm(design, events), capture_);
}

void RenderRunTime::End() {
  Stop("pennon would end during its start-up, with nothing more to draw");
}

void RenderRunTime::Fail(const RuntimeError& error) {
  Stop("pennon would stop with this run-time error: " + error.BoxText());
}

void RenderRunTime::Stop(const std::string& why) {
  err_ << "pennon-check: --render: " << why << '\n';
  err_.flush();
  std::fflush(nullptr);
  // The backend's windows are in the middle of their events: leave at once, as pennon does.
  std::_Exit(1);
}

}  // namespace pennon
