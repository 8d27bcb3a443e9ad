// Windows, message boxes, the screen and the message loop on Windows.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace pennon {

class Win32FormView;

class Win32Ui final : public Ui {
 public:
  // Registers the window classes. `runTime` runs the handlers' errors (it is only stored here).
  explicit Win32Ui(RunTime& runTime);
  ~Win32Ui() override;
  Win32Ui(const Win32Ui&) = delete;
  Win32Ui& operator=(const Win32Ui&) = delete;

  std::unique_ptr<Form> CreateForm(const FormDesign& design, FormEvents& events) override;
  // The style's values are those of MessageBoxW (0, 16, 36, 48, 64 and their parts); the box is
  // modal to every window of the program.
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  double ScreenWidth() override;

  // Waits for one message and handles it; false once the program was asked to quit.
  bool PumpOne();
  // Handles the messages that are waiting.
  void PumpWaiting();
  // Runs the message loop until no window is loaded; the process's exit status.
  int Exec();

  // The forms register themselves so that the loop can give them their keys.
  void Register(Win32FormView* form);
  void Unregister(Win32FormView* form);
  // A hidden window that owns the windows kept out of the task bar.
  HWND HiddenOwner();
  // `observer` is called with each window of the program once it has painted its client area,
  // for start-up measurements.
  void ObservePaints(std::function<void(HWND)> observer) { paintObserver_ = std::move(observer); }
  // Called by the forms once a window has painted its client area.
  void Painted(HWND window);
  // Runs `work` once the program's first window is on screen: when a window has first painted,
  // or else when the program first waits for messages or shows a message box; at once after that.
  void WhenFirstWindowIsOnScreen(std::function<void()> work);
  bool FirstWindowIsOnScreen() const { return firstWindowOnScreen_; }

 private:
  void Handle(MSG& message);
  // The first window is on screen, or the program waits: the work that waited for it runs, then
  // COM, the common controls and the loaded windows' tool tips are set up.
  void FirstWindowOnScreen();

  RunTime& runTime_;
  std::vector<Win32FormView*> forms_;
  HWND hiddenOwner_ = nullptr;
  std::function<void(HWND)> paintObserver_;
  bool firstWindowOnScreen_ = false;
  std::vector<std::function<void()>> waitingForScreen_;
};

}  // namespace pennon
