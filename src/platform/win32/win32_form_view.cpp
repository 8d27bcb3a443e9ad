// A window of the program: its lifetime, its modal loop and the events it reports.
#include "platform/win32/win32_form_view.h"

#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32/win32_keys.h"
#include "platform/win32/win32_on_demand.h"
#include "platform/win32/win32_ui.h"
#include "platform/win32/win32_units.h"
#include "platform/window_rules.h"

namespace pennon {
namespace {

// Posted to an unloaded window: destroy it now that none of its messages is being handled.
constexpr UINT kRetireMessage = WM_APP + 1;
// Posted by the accessible object: run the click sequence of the control numbered wParam in the
// design.
constexpr UINT kActivateMessage = WM_APP + 2;

int ButtonCode(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return kMiddleButton;
    default:
      return 0;
  }
}

bool IsMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || ButtonCode(message) != 0;
}

bool IsSecondPress(UINT message) {
  return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

bool IsPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         IsSecondPress(message);
}

Win32FormView* ViewOf(HWND window) {
  return reinterpret_cast<Win32FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

struct ModalContext {
  HWND modal;
  std::vector<HWND> disabled;
};

BOOL CALLBACK DisableOther(HWND window, LPARAM context) {
  auto* modal = reinterpret_cast<ModalContext*>(context);
  if (window != modal->modal && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    modal->disabled.push_back(window);
  }
  return TRUE;
}

}  // namespace

void Win32FormView::RegisterClasses() {
  WNDCLASSEXW form{};
  form.cbSize = sizeof(form);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (GetClassInfoExW(instance, kFormClass, &form)) return;
  form.style = CS_DBLCLKS;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.lpszClassName = kFormClass;
  RegisterClassExW(&form);
  WNDCLASSEXW box = form;
  box.lpfnWndProc = PictureBoxProc;
  box.lpszClassName = kPictureBoxClass;
  RegisterClassExW(&box);
}

Win32FormView::Win32FormView(Win32Ui& ui, FormModel& model) : ui_(ui), model_(model) {
  ui_.Register(this);
}

Win32FormView::~Win32FormView() {
  ui_.Unregister(this);
  loaded_.reset();
  retired_.clear();
}

Win32FormView& Win32FormView::Of(const Form& form) {
  return dynamic_cast<Win32FormView&>(dynamic_cast<const FormModel&>(form).View());
}

Win32FormView::Native::~Native() {
  if (window != nullptr) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);  // with its children, its tool tips and its menu bar
  }
  for (auto& [name, control] : controls) {
    if (control.fontHandle != nullptr) DeleteObject(control.fontHandle);
  }
}

void Win32FormView::Show(const ShowRequest& request) {
  HWND window = Current().window;
  if (request.place) PlaceWindow(request.owner);
  static constexpr int kShow[] = {SW_SHOW, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
  HWND active = GetActiveWindow();  // before the window shown takes its place
  if (active != window) Current().activeBefore = active;
  ShowWindow(window, kShow[model_.State().windowState]);
  UpdateWindow(window);
  SetForegroundWindow(window);
  SetFocus(window);  // the window takes the keys; the model's rules move the focus among controls
}

void Win32FormView::BringToFront() {
  SetForegroundWindow(Current().window);
}

// Every other window of the program is disabled until this one is hidden or unloaded.
void Win32FormView::RunModal(const std::function<bool()>& done) {
  HWND window = Current().window;
  // The window that was active before this one comes back, so that the keys go there again.
  HWND previous = Current().activeBefore;
  ModalContext context{window, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOther, reinterpret_cast<LPARAM>(&context));
  while (!done() && ui_.PumpOne()) {
  }
  for (HWND other : context.disabled) {
    if (IsWindow(other)) EnableWindow(other, TRUE);
  }
  if (previous != nullptr && previous != window && IsWindow(previous) &&
      IsWindowVisible(previous)) {
    SetActiveWindow(previous);
  }
}

void Win32FormView::Hide() {
  ShowWindow(Current().window, SW_HIDE);
}

void Win32FormView::Destroy() {
  std::unique_ptr<Native> old = std::move(loaded_);
  for (auto& [name, control] : old->controls) {
    if (control.timerId != 0) KillTimer(old->window, control.timerId);
  }
  HWND capture = GetCapture();
  if (capture != nullptr && (capture == old->window || IsChild(old->window, capture))) {
    ReleasePointer();
  }
  ShowWindow(old->window, SW_HIDE);
  PostMessageW(old->window, kRetireMessage, 0, 0);
  retired_.push_back(std::move(old));
}

// Gives the pointer's capture back without it counting as a press lost to another window.
void Win32FormView::ReleasePointer() {
  releasing_ = true;
  ReleaseCapture();
  releasing_ = false;
}

std::int64_t Win32FormView::Handle(std::string_view control) const {
  HWND window = control.empty() ? Current().window : FindControl(control).window;
  return static_cast<std::int64_t>(reinterpret_cast<intptr_t>(window));
}

void Win32FormView::Refresh(std::string_view control) {
  const Native& native = Current();
  constexpr UINT kNow = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN;
  if (control.empty()) {
    RedrawWindow(native.window, nullptr, nullptr, kNow);
    return;
  }
  const Control& c = FindControl(control);
  if (c.window != nullptr) {
    RedrawWindow(c.window, nullptr, nullptr, kNow);
  } else {
    const RECT rect = PixelRect(control);
    RedrawWindow(native.window, &rect, nullptr, kNow);
  }
}

// Asked for by key, the menu shows under the focused control.
std::optional<std::string> Win32FormView::PopupMenu(const MenuDesign& menu, std::string_view at) {
  HMENU popup = MakeMenu(menu);
  HWND window = Current().window;
  POINT point;
  if (at.empty()) {
    GetCursorPos(&point);
  } else {
    const RECT rect = PixelRect(at);
    point = {rect.left, rect.bottom};
    ClientToScreen(window, &point);
  }
  SetForegroundWindow(window);
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, 0, window, nullptr));
  DestroyMenu(popup);
  PostMessageW(window, WM_NULL, 0, 0);  // lets the menu close properly
  if (chosen < kFirstCommand || !loaded_ || loaded_->window != window) return std::nullopt;
  return loaded_->commands.at(chosen - kFirstCommand);
}

// Keys go to the model's rules before the dialog keys of the child windows. A text box the user
// clicked into keeps the keys that edit and move in it.
bool Win32FormView::TranslateKey(const MSG& message) {
  if (!loaded_) return false;
  const std::optional<KeyPress> key = KeyPressOf(message);
  if (!key) return false;
  if (TextBoxKeepsKey(key->key) && IsTextBox(message.hwnd)) return false;
  model_.OnKey(*key);
  return true;
}

void Win32FormView::ActivateLater(std::string_view control) {
  const auto& controls = model_.Design().controls;
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [control](const ControlDesign& c) { return c.name == control; });
  if (found == controls.end()) return;
  PostMessageW(Current().window, kActivateMessage, static_cast<WPARAM>(found - controls.begin()),
               0);
}

bool Win32FormView::IsTextBox(HWND window) const {
  for (const auto& [name, control] : loaded_->controls) {
    if (control.window == window) return model_.Control(name).design->kind == ControlKind::TextBox;
  }
  return false;
}

double Win32FormView::WindowPosition(Prop prop) const {
  RECT rect;
  GetWindowRect(Current().window, &rect);
  return PixelsToTwips(prop == Prop::Left ? rect.left : rect.top, Dpi());
}

LRESULT CALLBACK Win32FormView::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  Win32FormView* view = ViewOf(window);
  if (view == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == kRetireMessage) {
    std::erase_if(view->retired_,
                  [window](const auto& native) { return native->window == window; });
    return 0;
  }
  if (!view->loaded_ || view->loaded_->window != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return view->OnMessage(window, message, wParam, lParam);
}

LRESULT Win32FormView::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsMouseMessage(message)) {
    OnFormMouse(window, message, lParam);
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      PaintWindow(window);
      return 0;
    case WM_PRINTCLIENT:
      PaintClient(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      if (SetHandCursor(window, reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
      break;
    case WM_CAPTURECHANGED:
      if (!releasing_) model_.OnPointerLost();  // a menu or another window took the pointer
      return 0;
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case WM_TIMER:
      if (OnTimerMessage(wParam)) return 0;
      break;
    case WM_SIZE:
      OnSize(wParam);
      return 0;
    case WM_DPICHANGED:
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:
      model_.Unload();
      return 0;
    case WM_SETFOCUS:
      if (PassFocusToButton()) return 0;
      break;
    case WM_GETOBJECT:
      // The object identifier is a 32-bit number, whatever the width of lParam.
      if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
        return AnswerAccessibility(window, wParam);
      }
      break;
    case kActivateMessage:
      if (wParam < model_.Design().controls.size()) {
        const std::string control = model_.Design().controls[wParam].name;
        model_.OnActivate(control);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A pointer message on the window itself goes to the control under the pointer, or, while a
// button is held, to the control that took the press.
void Win32FormView::OnFormMouse(HWND window, UINT message, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const std::string* pressed = model_.Pressed();
  const std::string control = pressed && !IsPress(message) ? *pressed : ControlAt(point);
  RECT bounds;
  if (control.empty()) {
    GetClientRect(window, &bounds);
  } else {
    bounds = PixelRect(control);
  }
  OnMouse(window, control, message, point, bounds);
}

// Over a windowless control that asks for it, the pointer is a hand; true when it was set.
bool Win32FormView::SetHandCursor(HWND window, HWND over, WORD hitTest) const {
  if (hitTest != HTCLIENT || over != window) return false;
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(window, &point);
  const std::string control = ControlAt(point);
  if (control.empty() || !model_.Control(control).design->handCursor) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

// A timer control's tick; false for a timer that is no control's.
bool Win32FormView::OnTimerMessage(WPARAM timerId) {
  for (const auto& [name, control] : loaded_->controls) {
    if (control.timerId == timerId) {
      const std::string timer = name;
      model_.OnTimer(timer);
      return true;
    }
  }
  return false;
}

// A focused push button draws its own mark: it takes the system's focus on from the window. False
// when the focus stays with the window.
bool Win32FormView::PassFocusToButton() {
  const std::string& focus = model_.Focused();
  HWND child = focus.empty() ? nullptr : FindControl(focus).window;
  if (child == nullptr || !IsWindowVisible(child)) return false;
  SetFocus(child);
  return true;
}

LRESULT Win32FormView::AnswerAccessibility(HWND window, WPARAM flags) {
  UseCom();  // the object is marshalled to the client
  if (!loaded_->accessible) loaded_->accessible = std::make_unique<Win32Accessible>(*this, window);
  return loaded_->accessible->Answer(flags);
}

LRESULT CALLBACK Win32FormView::PictureBoxProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  Win32FormView* view = ViewOf(window);
  const std::string* control = view != nullptr ? view->ControlOfWindow(window) : nullptr;
  if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  const std::string name = *control;
  if (IsMouseMessage(message)) {
    RECT bounds;
    GetClientRect(window, &bounds);
    view->OnMouse(window, name, message, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, bounds);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_PAINT) {
    view->PaintPictureBox(window, name);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// While a button is held, moves and the release belong to the control that took the press (the
// window keeps the pointer's capture). A move to where the pointer already was (the system sends
// such when windows or the capture change) is no move.
void Win32FormView::OnMouse(HWND window, const std::string& control, UINT message, POINT point,
                            const RECT& bounds) {
  POINT onScreen = point;
  ClientToScreen(window, &onScreen);
  const bool moved = onScreen.x != loaded_->pointer.x || onScreen.y != loaded_->pointer.y;
  loaded_->pointer = onScreen;
  if (message == WM_MOUSEMOVE) {
    if (moved) model_.OnPointerMove(control);
    return;
  }
  const int button = ButtonCode(message);
  if (IsPress(message)) {
    HWND target = control.empty() || FindControl(control).window == nullptr
                      ? loaded_->window
                      : FindControl(control).window;
    SetCapture(target);
    model_.OnPointerPress(control, button, IsSecondPress(message));
    return;
  }
  if (model_.Pressed() == nullptr) return;
  const bool inside = PtInRect(&bounds, point) != FALSE;
  ReleasePointer();
  model_.OnPointerRelease(button, inside);
}

void Win32FormView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam != 0) {
    const std::string* control = ControlOfWindow(reinterpret_cast<HWND>(lParam));
    if (control == nullptr) return;
    const std::string name = *control;
    const ControlKind kind = model_.Control(name).design->kind;
    if (kind == ControlKind::Button && HIWORD(wParam) == BN_CLICKED) model_.OnClick(name);
    if (kind == ControlKind::TextBox && HIWORD(wParam) == EN_CHANGE) {
      model_.OnTextEdited(name, CaptionOf(reinterpret_cast<HWND>(lParam)));
    }
    return;
  }
  const UINT_PTR id = LOWORD(wParam);
  if (HIWORD(wParam) != 0 || id < kFirstCommand || id - kFirstCommand >= loaded_->commands.size())
    return;
  const std::string item = loaded_->commands[id - kFirstCommand];
  model_.OnClick(item);
}

// A change of the window's state, also one made by the user, goes to the model.
void Win32FormView::OnSize(WPARAM kind) {
  if (!IsWindowVisible(loaded_->window)) return;
  model_.OnWindowState(kind == SIZE_MINIMIZED   ? kStateMinimised
                       : kind == SIZE_MAXIMIZED ? kStateMaximised
                                                : kStateNormal);
}

std::string Win32FormView::ControlAt(POINT point) const {
  for (const ControlDesign& design : model_.Design().controls) {
    if (design.kind != ControlKind::Label || !model_.Control(design.name).visible) continue;
    const RECT rect = PixelRect(design.name);
    if (PtInRect(&rect, point)) return design.name;
  }
  return {};
}

const std::string* Win32FormView::ControlOfWindow(HWND window) const {
  if (!loaded_) return nullptr;
  for (const auto& [name, control] : loaded_->controls) {
    if (control.window == window) return &name;
  }
  return nullptr;
}

RECT Win32FormView::ControlRect(std::string_view control) const {
  return PixelRect(control);
}

Win32FormView::Native& Win32FormView::Current() const {
  return LoadedPart(loaded_, model_.Name());
}

const Win32FormView::Control& Win32FormView::FindControl(std::string_view name) const {
  return NamedPart(Current().controls, name, model_.Name());
}

Win32FormView::Control& Win32FormView::FindControl(std::string_view name) {
  return NamedPart(Current().controls, name, model_.Name());
}

}  // namespace pennon
