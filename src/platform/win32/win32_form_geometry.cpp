// A window's geometry: twips held, pixels at the monitor's DPI put on the screen.
#include <algorithm>

#include "platform/win32/win32_form.h"
#include "platform/win32/win32_units.h"

namespace pennon {

int Win32Form::Pixels(double twips) const {
  return TwipsToPixels(twips, loaded_->dpi);
}

RECT Win32Form::PixelRect(const Control& control) const {
  const int x = Pixels(control.left), y = Pixels(control.top);
  if (control.design->kind == ControlKind::Line) {
    const int x2 = Pixels(control.width), y2 = Pixels(control.height);
    const int pen = std::max(control.design->borderWidth, 1);
    return RECT{std::min(x, x2), std::min(y, y2), std::max(x, x2) + pen, std::max(y, y2) + pen};
  }
  return RECT{x, y, x + Pixels(control.width), y + Pixels(control.height)};
}

// The outer size, frame and menu bar included, as the design and the menu files give it. It is
// put on the window in its normal state only.
void Win32Form::ApplyWindowGeometry() {
  if (loaded_->windowState != kStateNormal) return;
  SetWindowPos(loaded_->window, nullptr, 0, 0, Pixels(loaded_->width), Pixels(loaded_->height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form::PlaceControl(Control& control) {
  const RECT rect = PixelRect(control);
  if (control.window != nullptr) {
    SetWindowPos(control.window, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ApplyToolTip(control);
  Invalidate(control);
}

// Centres the window, frame included, in the work area of its monitor or on its owner.
void Win32Form::PlaceWindow(const Form* owner) {
  RECT area{};
  HWND ownerWindow =
      owner != nullptr ? reinterpret_cast<HWND>(static_cast<intptr_t>(owner->Handle(""))) : nullptr;
  if (design_.start == StartPosition::CenterOwner && ownerWindow != nullptr &&
      IsWindowVisible(ownerWindow)) {
    GetWindowRect(ownerWindow, &area);
  } else {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(
        MonitorFromWindow(ownerWindow ? ownerWindow : loaded_->window, MONITOR_DEFAULTTOPRIMARY),
        &monitor);
    area = monitor.rcWork;
  }
  const int width = Pixels(loaded_->width), height = Pixels(loaded_->height);
  SetWindowPos(loaded_->window, nullptr, (area.left + area.right - width) / 2,
               (area.top + area.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  loaded_->placed = true;
}

void Win32Form::ApplyWindowState(int state) {
  if (state < kStateNormal || state > kStateMaximised) {
    throw RuntimeError::InvalidProperty("WindowState " + std::to_string(state));
  }
  if (state == loaded_->windowState) return;
  loaded_->windowState = state;  // before the size message, which then raises nothing more
  if (IsWindowVisible(loaded_->window)) {
    static constexpr int kShow[] = {SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE};
    ShowWindow(loaded_->window, kShow[state]);
  }
  ApplyWindowGeometry();
  Raise([this] { events_.Resize(); });
}

double Win32Form::ToScale(double twips) const {
  return loaded_->scaleMode == kScalePixels ? twips * loaded_->dpi / 1440.0 : twips;
}

double Win32Form::FromScale(double value) const {
  return loaded_->scaleMode == kScalePixels ? value * 1440.0 / loaded_->dpi : value;
}

// The window moved to a monitor of another DPI: the same twips in that monitor's pixels.
void Win32Form::ChangeDpi(int dpi, const RECT& suggested) {
  loaded_->dpi = dpi;
  SetWindowPos(loaded_->window, nullptr, suggested.left, suggested.top,
               suggested.right - suggested.left, suggested.bottom - suggested.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  for (auto& [name, control] : loaded_->controls) {
    if (control.design->kind == ControlKind::Timer) continue;
    ApplyFont(control);
    PlaceControl(control);
  }
}

}  // namespace pennon
