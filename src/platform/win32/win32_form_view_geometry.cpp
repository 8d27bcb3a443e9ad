// A window's geometry: the model's twips put on the screen in pixels at the monitor's DPI.
#include <algorithm>

#include "platform/win32/win32_form_view.h"
#include "platform/win32/win32_units.h"

namespace pennon {

// The DPI of the window's monitor; before the window exists, the system's.
int Win32FormView::Dpi() const {
  return loaded_ ? loaded_->dpi : DpiOf(nullptr);
}

double Win32FormView::TwipsPerPixel() const {
  return 1440.0 / Dpi();
}

int Win32FormView::Pixels(double twips) const {
  return TwipsToPixels(twips, Dpi());
}

double Win32FormView::OuterTwips(Prop side, double clientTwips) const {
  const int pixels = Pixels(clientTwips);
  const SIZE outer = OuterSize(SIZE{pixels, pixels}, Style(), ExStyle(), false, Dpi());
  return PixelsToTwips(side == Prop::Width ? outer.cx : outer.cy, Dpi());
}

RECT Win32FormView::PixelRect(std::string_view name) const {
  const ControlState& control = model_.Control(name);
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
void Win32FormView::ApplySize() {
  const WindowState& state = model_.State();
  if (state.windowState != kStateNormal) return;
  SetWindowPos(loaded_->window, nullptr, 0, 0, Pixels(state.width), Pixels(state.height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormView::ApplyWindowState() {
  if (IsWindowVisible(loaded_->window)) {
    static constexpr int kShow[] = {SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE};
    ShowWindow(loaded_->window, kShow[model_.State().windowState]);
  }
  ApplySize();
}

void Win32FormView::ApplyPosition(Prop prop) {
  RECT rect;
  GetWindowRect(loaded_->window, &rect);
  const WindowState& state = model_.State();
  SetWindowPos(loaded_->window, nullptr, prop == Prop::Left ? Pixels(state.left) : rect.left,
               prop == Prop::Top ? Pixels(state.top) : rect.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormView::ApplyPlace(std::string_view name) {
  const RECT rect = PixelRect(name);
  if (HWND window = FindControl(name).window) {
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ApplyToolTip(name);
  Invalidate(name);
}

// Centres the window, frame included, in the work area of its monitor or on its owner.
void Win32FormView::PlaceWindow(const Form* owner) {
  RECT area{};
  HWND ownerWindow =
      owner != nullptr ? reinterpret_cast<HWND>(static_cast<intptr_t>(owner->Handle(""))) : nullptr;
  if (model_.Design().start == StartPosition::CenterOwner && ownerWindow != nullptr &&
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
  const int width = Pixels(model_.State().width), height = Pixels(model_.State().height);
  SetWindowPos(loaded_->window, nullptr, (area.left + area.right - width) / 2,
               (area.top + area.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window moved to a monitor of another DPI: the same twips in that monitor's pixels.
void Win32FormView::ChangeDpi(int dpi, const RECT& suggested) {
  loaded_->dpi = dpi;
  SetWindowPos(loaded_->window, nullptr, suggested.left, suggested.top,
               suggested.right - suggested.left, suggested.bottom - suggested.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  for (const ControlDesign& design : model_.Design().controls) {
    if (design.kind == ControlKind::Timer) continue;
    ApplyFont(design.name);
    ApplyPlace(design.name);
  }
}

}  // namespace pennon
