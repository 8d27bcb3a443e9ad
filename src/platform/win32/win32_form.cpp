// A window of the program: its lifetime, its modal loop and the events it raises.
#include "platform/win32/win32_form.h"

#include <windowsx.h>

#include <stdexcept>

#include "platform/dispatch.h"
#include "platform/win32/win32_ui.h"

namespace pennon {
namespace {

// Posted to an unloaded window: destroy it now that none of its messages is being handled.
constexpr UINT kRetireMessage = WM_APP + 1;

int ButtonCode(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return kMiddleButton;
    default:
      return 0;
  }
}

bool IsMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || ButtonCode(message) != 0;
}

Win32Form* FormOf(HWND window) {
  return reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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

void Win32Form::RegisterClasses() {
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

Win32Form::Win32Form(Win32Ui& ui, const FormDesign& design, FormEvents& events, RunTime& runTime)
    : ui_(ui), design_(design), events_(events), runTime_(runTime) {
  ui_.Register(this);
}

Win32Form::~Win32Form() {
  ui_.Unregister(this);
  loaded_.reset();
  retired_.clear();
}

Win32Form::State::~State() {
  if (window != nullptr) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);  // with its children, its tool tips and its menu bar
  }
  for (auto& [name, control] : controls) {
    if (control.fontHandle != nullptr) DeleteObject(control.fontHandle);
  }
}

void Win32Form::Show(ShowMode mode, const Form* owner) {
  if (!loaded_) {
    Build();
    const std::uint64_t generation = generation_;
    Raise([this] { events_.Load(); });
    if (generation_ != generation || !loaded_) return;  // the load unloaded the window
  }
  HWND window = loaded_->window;
  if (IsWindowVisible(window)) {
    SetForegroundWindow(window);
    return;
  }
  const bool firstShow = !loaded_->shown;
  loaded_->shown = true;
  if (!loaded_->placed) PlaceWindow(owner);
  static constexpr int kShow[] = {SW_SHOW, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
  ShowWindow(window, kShow[loaded_->windowState]);
  UpdateWindow(window);
  SetForegroundWindow(window);
  for (const ControlDesign& c : design_.controls) {
    if (c.kind == ControlKind::Button && c.isDefault) SetFocus(loaded_->controls.at(c.name).window);
  }
  // A window raises Resize when it is first shown after its load, as the toolkit does.
  if (firstShow) Raise([this] { events_.Resize(); });
  if (!loaded_ || !IsWindowVisible(loaded_->window)) return;
  if (mode == ShowMode::Modal) RunModal();
}

// Every other window of the program is disabled until this one is hidden or unloaded.
void Win32Form::RunModal() {
  HWND window = loaded_->window;
  const std::uint64_t generation = generation_;
  HWND previous = GetActiveWindow();
  ModalContext context{window, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableOther, reinterpret_cast<LPARAM>(&context));
  while (loaded_ && generation_ == generation && IsWindowVisible(window) && ui_.PumpOne()) {
  }
  for (HWND other : context.disabled) {
    if (IsWindow(other)) EnableWindow(other, TRUE);
  }
  if (previous != nullptr && previous != window && IsWindow(previous) &&
      IsWindowVisible(previous)) {
    SetActiveWindow(previous);
  }
}

void Win32Form::Hide() {
  if (!loaded_) return;
  ShowWindow(loaded_->window, SW_HIDE);
}

void Win32Form::Unload() {
  if (!loaded_) return;
  std::unique_ptr<State> old = std::move(loaded_);
  ++generation_;
  for (auto& [name, control] : old->controls) {
    if (control.timerId != 0) KillTimer(old->window, control.timerId);
  }
  if (old->pressing) ReleaseCapture();
  ShowWindow(old->window, SW_HIDE);
  PostMessageW(old->window, kRetireMessage, 0, 0);
  retired_.push_back(std::move(old));
}

std::int64_t Win32Form::Handle(std::string_view control) const {
  if (!loaded_) return 0;
  HWND window = control.empty() ? loaded_->window : FindControl(control).window;
  if (window == nullptr) Fault("no handle for " + std::string(control));
  return static_cast<std::int64_t>(reinterpret_cast<intptr_t>(window));
}

void Win32Form::Refresh(std::string_view control) {
  const State& state = Current();
  constexpr UINT kNow = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN;
  if (control.empty()) {
    RedrawWindow(state.window, nullptr, nullptr, kNow);
    return;
  }
  const Control& c = FindControl(control);
  if (c.window != nullptr) {
    RedrawWindow(c.window, nullptr, nullptr, kNow);
  } else {
    const RECT rect = PixelRect(c);
    RedrawWindow(state.window, &rect, nullptr, kNow);
  }
}

void Win32Form::PopupMenu(std::string_view menu) {
  State& state = Current();
  const MenuDesign* found = nullptr;
  for (const MenuDesign& m : design_.menus) {
    if (m.name == menu) found = &m;
  }
  if (found == nullptr) Fault("no menu named " + std::string(menu));
  HMENU popup = MakeMenu(*found);
  POINT point;
  GetCursorPos(&point);
  HWND window = state.window;
  SetForegroundWindow(window);
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, 0, window, nullptr));
  DestroyMenu(popup);
  PostMessageW(window, WM_NULL, 0, 0);  // lets the menu close properly
  if (chosen < kFirstCommand || !loaded_ || loaded_->window != window) return;
  const std::string item = loaded_->commands.at(chosen - kFirstCommand);
  Raise([&] { events_.Click(item); });
}

bool Win32Form::TranslateKey(const MSG& message) {
  if (!loaded_ || message.message != WM_KEYDOWN) return false;
  if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) return false;
  const bool enter = message.wParam == VK_RETURN;
  for (const ControlDesign& c : design_.controls) {
    if (c.kind != ControlKind::Button || !(enter ? c.isDefault : c.isCancel)) continue;
    if (!FindControl(c.name).visible) continue;
    Raise([&] { events_.Click(c.name); });
    return true;
  }
  return false;
}

void Win32Form::Raise(const std::function<void()>& handler) {
  Dispatch(runTime_, handler);
}

LRESULT CALLBACK Win32Form::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  Win32Form* form = FormOf(window);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == kRetireMessage) {
    std::erase_if(form->retired_, [window](const auto& state) { return state->window == window; });
    return 0;
  }
  if (!form->loaded_ || form->loaded_->window != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return form->OnMessage(window, message, wParam, lParam);
}

LRESULT Win32Form::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  State& state = *loaded_;
  if (IsMouseMessage(message)) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const std::string control = state.pressing && message != WM_LBUTTONDOWN &&
                                        message != WM_RBUTTONDOWN && message != WM_MBUTTONDOWN &&
                                        message != WM_LBUTTONDBLCLK
                                    ? state.pressed
                                    : ControlAt(point);
    RECT bounds;
    if (control.empty()) {
      GetClientRect(window, &bounds);
    } else {
      bounds = PixelRect(FindControl(control));
    }
    OnMouse(window, control, message, point, bounds);
    return 0;
  }
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      HDC buffer = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      HGDIOBJ old = SelectObject(buffer, bitmap);
      PaintClient(buffer);
      BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
      SelectObject(buffer, old);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintClient(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == window) {
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(window, &point);
        const std::string control = ControlAt(point);
        if (!control.empty() && FindControl(control).design->handCursor) {
          SetCursor(LoadCursorW(nullptr, IDC_HAND));
          return TRUE;
        }
      }
      break;
    case WM_CAPTURECHANGED:
      state.pressing = false;  // a menu or another window took the pointer
      return 0;
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case WM_TIMER:
      for (const auto& [name, control] : state.controls) {
        if (control.timerId == wParam) {
          const std::string timer = name;
          Raise([&] { events_.Timer(timer); });
          return 0;
        }
      }
      break;
    case WM_SIZE:
      OnSize(wParam);
      return 0;
    case WM_DPICHANGED:
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:
      Unload();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK Win32Form::PictureBoxProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  Win32Form* form = FormOf(window);
  const Control* control = form != nullptr ? form->ControlOfWindow(window) : nullptr;
  if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (IsMouseMessage(message)) {
    RECT bounds;
    GetClientRect(window, &bounds);
    const std::string name = control->design->name;
    form->OnMouse(window, name, message, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, bounds);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    const COLORREF back =
        form->design_.backColour ? *form->design_.backColour : GetSysColor(COLOR_BTNFACE);
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    if (!control->pictureImage.Empty()) {
      control->pictureImage.Draw(dc, 0, 0);
    } else if (!control->design->image.empty()) {
      const int size = MulDiv(32, form->loaded_->dpi, 96);
      DrawIconEx(dc, 0, 0, BuiltInIcon(control->design->image, size), size, size, 0, nullptr,
                 DI_NORMAL);
    }
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// One press gives MouseDown, then on release MouseUp and (left button, released inside) Click;
// the second press of a double click gives DblClick instead of MouseDown and Click. While a
// button is held, moves and the release belong to the control that took the press. A move to
// where the pointer already was (the system sends such when windows or the capture change) is
// no move.
bool Win32Form::OnMouse(HWND window, const std::string& control, UINT message, POINT point,
                        const RECT& bounds) {
  State& state = *loaded_;
  const std::uint64_t generation = generation_;
  const int button = ButtonCode(message);
  POINT onScreen = point;
  ClientToScreen(window, &onScreen);
  const bool moved = onScreen.x != state.pointer.x || onScreen.y != state.pointer.y;
  state.pointer = onScreen;
  switch (message) {
    case WM_MOUSEMOVE:
      if (moved) Raise([&] { events_.MouseMove(control); });
      return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      HWND target = control.empty() || FindControl(control).window == nullptr
                        ? state.window
                        : FindControl(control).window;
      state.pressed = control;
      state.doubleClicked = message == WM_LBUTTONDBLCLK;
      SetCapture(target);
      state.pressing = true;
      if (message == WM_LBUTTONDBLCLK) {
        Raise([&] { events_.DblClick(control); });
      } else {
        Raise([&] { events_.MouseDown(control, button); });
      }
      return true;
    }
    default: {
      if (!state.pressing) return true;
      const bool click = button == kLeftButton && !state.doubleClicked && PtInRect(&bounds, point);
      state.pressing = false;
      ReleaseCapture();
      Raise([&] { events_.MouseUp(control, button); });
      if (click && generation == generation_) Raise([&] { events_.Click(control); });
      return true;
    }
  }
}

void Win32Form::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam != 0) {
    const Control* control = ControlOfWindow(reinterpret_cast<HWND>(lParam));
    if (control != nullptr && control->design->kind == ControlKind::Button &&
        HIWORD(wParam) == BN_CLICKED) {
      const std::string name = control->design->name;
      Raise([&] { events_.Click(name); });
    }
    return;
  }
  const UINT_PTR id = LOWORD(wParam);
  if (HIWORD(wParam) != 0 || id < kFirstCommand || id - kFirstCommand >= loaded_->commands.size())
    return;
  const std::string item = loaded_->commands[id - kFirstCommand];
  Raise([&] { events_.Click(item); });
}

// A change of the window's state, also one made by the user, raises Resize.
void Win32Form::OnSize(WPARAM kind) {
  if (!IsWindowVisible(loaded_->window)) return;
  const int state = kind == SIZE_MINIMIZED   ? kStateMinimised
                    : kind == SIZE_MAXIMIZED ? kStateMaximised
                                             : kStateNormal;
  if (state == loaded_->windowState) return;
  loaded_->windowState = state;
  Raise([this] { events_.Resize(); });
}

std::string Win32Form::ControlAt(POINT point) const {
  for (const ControlDesign& design : design_.controls) {
    if (design.kind != ControlKind::Label) continue;
    const Control& control = loaded_->controls.at(design.name);
    const RECT rect = PixelRect(control);
    if (control.visible && PtInRect(&rect, point)) return design.name;
  }
  return {};
}

const Win32Form::Control* Win32Form::ControlOfWindow(HWND window) const {
  if (!loaded_) return nullptr;
  for (const auto& [name, control] : loaded_->controls) {
    if (control.window == window) return &control;
  }
  return nullptr;
}

RECT Win32Form::ControlRect(std::string_view control) const {
  return PixelRect(FindControl(control));
}

Win32Form::State& Win32Form::Current() {
  if (!loaded_) Fault("the window is not loaded");
  return *loaded_;
}

const Win32Form::State& Win32Form::Current() const {
  if (!loaded_) Fault("the window is not loaded");
  return *loaded_;
}

Win32Form::Control& Win32Form::FindControl(std::string_view name) {
  auto found = Current().controls.find(name);
  if (found == Current().controls.end()) Fault("no control named " + std::string(name));
  return found->second;
}

const Win32Form::Control& Win32Form::FindControl(std::string_view name) const {
  auto found = Current().controls.find(name);
  if (found == Current().controls.end()) Fault("no control named " + std::string(name));
  return found->second;
}

void Win32Form::Fault(const std::string& what) const {
  throw std::logic_error(design_.name + ": " + what);
}

}  // namespace pennon
