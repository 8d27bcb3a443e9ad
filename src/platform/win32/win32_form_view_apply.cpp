// A changed property of the model put on the window and its controls.
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <cmath>

#include "platform/win32/win32_form_view.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_units.h"

namespace pennon {
namespace {

// Line breaks ("\r\n" or "\n") written as `newline`.
std::string WithNewlines(std::string_view text, std::string_view newline) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "\r" right before "\n" is dropped and the "\n" then writes `newline`, so "a\r\nb" and
    // "a\nb" give the same result. A "\r" on its own is kept as text.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out += newline;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// Edit controls break lines at "\r\n"; the program writes and reads "\n".
void Win32FormView::SetCaptionOf(HWND window, const std::string& text) {
  SetWindowTextW(window, Wide(WithNewlines(text, "\r\n")).c_str());
}

std::string Win32FormView::CaptionOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // The length does not count the closing null, but the size given to GetWindowTextW must, hence
  // the extra character above. Cutting to the count it returns removes the null again, and an
  // empty window or a failed call gives an empty string.
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return WithNewlines(Utf8(text), "\n");
}

void Win32FormView::ApplyTitle() {
  SetWindowTextW(Current().window, Wide(model_.State().caption).c_str());
}

void Win32FormView::ApplyMenu(std::string_view /*name*/) {
  BuildMenuBar();
}

// A push button with the focus draws its own mark and holds the system's focus; otherwise the
// window holds it, also when a text box the user clicked into had it, and paints the mark.
void Win32FormView::ApplyFocus(std::string_view previous) {
  // Both the control that loses the focus and the one that gains it are repainted, so the old mark
  // goes as the new one appears.
  if (!previous.empty()) Invalidate(previous);
  const std::string& focus = model_.Focused();
  if (!focus.empty()) Invalidate(focus);
  HWND window = Current().window;
  HWND button = focus.empty() ? nullptr : FindControl(focus).window;
  // SetFocus on a window that is not active would also activate it, so a focus change made in a
  // background window stays in the model and on the screen only.
  if (GetActiveWindow() == window) SetFocus(button != nullptr ? button : window);
  if (button != nullptr)
    SendMessageW(button, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  NotifyFocus(window, model_);
}

void Win32FormView::ApplyText(std::string_view name) {
  const ControlState& control = model_.Control(name);
  HWND window = FindControl(name).window;
  // The text is written to an edit control only when it differs, because setting it moves the
  // caret to the start and drops the selection. CaptionOf reads it back with "\n", so the line
  // break forms compare equal.
  if (control.design->kind == ControlKind::Button) {
    SetWindowTextW(window, Wide(control.caption).c_str());
  } else if (control.design->kind == ControlKind::TextBox && CaptionOf(window) != control.caption) {
    SetCaptionOf(window, control.caption);
  }
  Invalidate(name);
}

void Win32FormView::ApplyColour(std::string_view name) {
  Invalidate(name);
}

void Win32FormView::ApplyAlignment(std::string_view name) {
  Invalidate(name);
}

void Win32FormView::ApplyVisible(std::string_view name) {
  const bool visible = model_.Control(name).visible;
  // SW_SHOWNA shows the control without activating it.
  if (HWND window = FindControl(name).window) ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
  ApplyToolTip(name);
  Invalidate(name);
}

void Win32FormView::ApplyTimer(std::string_view name) {
  const ControlState& control = model_.Control(name);
  const UINT_PTR timer = FindControl(name).timerId;
  // SetTimer with an id already in use on this window replaces that timer, so a repeated call
  // starts the interval afresh. An interval of 0 counts as stopped.
  if (control.enabled && control.design->interval > 0) {
    SetTimer(loaded_->window, timer, static_cast<UINT>(control.design->interval), nullptr);
  } else {
    KillTimer(loaded_->window, timer);
  }
}

void Win32FormView::ApplyFont(std::string_view name) {
  const FontSpec& wanted = model_.Control(name).font;
  Control& control = FindControl(name);
  if (control.fontHandle != nullptr) DeleteObject(control.fontHandle);
  LOGFONTW font{};
  // A height of 0 would make Windows choose its default size, so sizes of 0 or less become 1
  // point.
  const double points = wanted.size > 0 ? wanted.size : 1.0;
  // A negative height asks for the character height without internal leading. 12 points at 96 DPI
  // give 12 * 96 / 72 = 16, stored as -16; at 144 DPI it is -24.
  font.lfHeight = -static_cast<LONG>(std::lround(points * loaded_->dpi / 72.0));
  font.lfWeight = wanted.bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = wanted.underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  // The name is cut to leave room for the closing null, which `copy` does not write; it comes from
  // the zeroed LOGFONTW.
  const std::wstring face = Wide(wanted.name).substr(0, LF_FACESIZE - 1);
  face.copy(font.lfFaceName, face.size());
  control.fontHandle = CreateFontIndirectW(&font);
  if (control.window != nullptr) {
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.fontHandle), TRUE);
  }
  Invalidate(name);
}

// A label's tip covers its box while it is visible. Before the tool tip control is made the text
// and the place wait in the model.
void Win32FormView::ApplyToolTip(std::string_view name) {
  const Control& native = FindControl(name);
  if (native.toolId == 0 || loaded_->toolTips == nullptr) return;
  const ControlState& control = model_.Control(name);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // The window and the id together identify the tool, so both must be chosen as MakeToolTips chose
  // them when adding it.
  tool.hwnd = native.window != nullptr ? native.window : loaded_->window;
  tool.uId = native.toolId;
  if (native.window != nullptr) {
    // A hidden label skips both branches and keeps the empty rectangle, so the pointer cannot hit
    // its tip.
    GetClientRect(native.window, &tool.rect);
  } else if (control.visible) {
    tool.rect = PixelRect(name);
  }
  SendMessageW(loaded_->toolTips, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  std::wstring text = Wide(control.toolTip);
  tool.lpszText = text.data();
  SendMessageW(loaded_->toolTips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32FormView::Invalidate(std::string_view name) {
  HWND window = FindControl(name).window;
  // A control without a window of its own repaints the form's whole client area. FALSE leaves out
  // erasing the background first.
  InvalidateRect(window != nullptr ? window : loaded_->window, nullptr, FALSE);
}

void Win32FormView::LoadPicture(std::string_view control, const std::string& path) {
  Native& native = Current();
  // An empty control name means the picture behind the whole window.
  if (control.empty()) {
    const FormDesign& design = model_.Design();
    const COLORREF back =
        design.backColour ? ToColorRef(*design.backColour) : GetSysColor(COLOR_BTNFACE);
    native.background = ReadPictureFile(path, back, native.dpi);
    InvalidateRect(native.window, nullptr, FALSE);
    return;
  }
  Control& c = FindControl(control);
  c.pictureImage = ReadPictureFile(path, GetSysColor(COLOR_BTNFACE), native.dpi);
  InvalidateRect(c.window, nullptr, FALSE);
}

}  // namespace pennon
