// Windows, message boxes, the screen and the message loop.
#include "platform/win32/win32_ui.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/win32/win32_form_view.h"
#include "platform/win32/win32_on_demand.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_units.h"

namespace pennon {
namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;

void CheckStyle(int style) {
  const int buttons = style & kButtonsMask;
  const int icon = style & kIconMask;
  if ((buttons != MB_OK && buttons != MB_YESNO) || (style & ~(kButtonsMask | kIconMask)) != 0 ||
      (icon != 0 && icon != MB_ICONHAND && icon != MB_ICONQUESTION && icon != MB_ICONEXCLAMATION &&
       icon != MB_ICONASTERISK)) {
    throw std::logic_error("message box style " + std::to_string(style));
  }
}

}  // namespace

Win32Ui::Win32Ui(RunTime& runTime) : runTime_(runTime) {
  Win32FormView::RegisterClasses();
}

Win32Ui::~Win32Ui() {
  if (hiddenOwner_ != nullptr) DestroyWindow(hiddenOwner_);
}

std::unique_ptr<Form> Win32Ui::CreateForm(const FormDesign& design, FormEvents& events) {
  return std::make_unique<FormModel>(design, events, runTime_, [this](FormModel& model) {
    return std::make_unique<Win32FormView>(*this, model);
  });
}

int Win32Ui::MsgBox(const std::string& prompt, int style, const std::string& title) {
  CheckStyle(style);
  FirstWindowOnScreen();
  HWND active = GetActiveWindow();
  const int answer =
      MessageBoxW(nullptr, Wide(prompt).c_str(), Wide(title.empty() ? "Pennon" : title).c_str(),
                  static_cast<UINT>(style) | MB_TASKMODAL | MB_SETFOREGROUND);
  // A box without an owner leaves no window active: the keys go back where they went before.
  if (active != nullptr && IsWindow(active) && IsWindowVisible(active)) SetActiveWindow(active);
  if (answer == IDYES || answer == IDNO) return answer;
  return (style & kButtonsMask) == MB_YESNO ? kAnswerNo : kAnswerOk;
}

double Win32Ui::ScreenWidth() {
  return PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), DpiOf(nullptr));
}

void Win32Ui::Handle(MSG& message) {
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  for (Win32FormView* form : forms_) {
    if (form->Window() != nullptr && form->Window() == root && form->TranslateKey(message)) {
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

bool Win32Ui::PumpOne() {
  FirstWindowOnScreen();
  MSG message;
  const BOOL result = GetMessageW(&message, nullptr, 0, 0);
  if (result == 0) {
    PostQuitMessage(static_cast<int>(message.wParam));  // for the outer loops
    return false;
  }
  if (result > 0) Handle(message);
  return result > 0;
}

void Win32Ui::PumpWaiting() {
  FirstWindowOnScreen();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Handle(message);
  }
}

int Win32Ui::Exec() {
  auto anyLoaded = [this] {
    return std::any_of(forms_.begin(), forms_.end(),
                       [](Win32FormView* f) { return f->Window() != nullptr; });
  };
  while (anyLoaded() && PumpOne()) {
  }
  return 0;
}

void Win32Ui::Painted(HWND window) {
  if (paintObserver_) paintObserver_(window);
  FirstWindowOnScreen();
}

void Win32Ui::WhenFirstWindowIsOnScreen(std::function<void()> work) {
  if (firstWindowOnScreen_) {
    work();
  } else {
    waitingForScreen_.push_back(std::move(work));
  }
}

void Win32Ui::FirstWindowOnScreen() {
  if (firstWindowOnScreen_) return;
  firstWindowOnScreen_ = true;
  for (const auto& work : std::exchange(waitingForScreen_, {})) work();
  UseCom();
  UseCommonControls();
  for (Win32FormView* form : forms_) form->MakeToolTips();
}

void Win32Ui::Register(Win32FormView* form) {
  forms_.push_back(form);
}

void Win32Ui::Unregister(Win32FormView* form) {
  std::erase(forms_, form);
}

HWND Win32Ui::HiddenOwner() {
  if (hiddenOwner_ == nullptr) {
    hiddenOwner_ = CreateWindowExW(0, L"STATIC", L"Pennon", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
  }
  return hiddenOwner_;
}

}  // namespace pennon
