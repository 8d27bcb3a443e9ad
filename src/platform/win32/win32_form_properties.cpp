// A window's properties, read and written by control name.
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <cmath>

#include "platform/win32/win32_form.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_units.h"

namespace pennon {
namespace {

// What a control without a colour of its own reports: the system's button-text colour, as the
// toolkit writes a system colour.
constexpr double kSystemTextColour = 2147483666.0;  // 0x80000012

// Line breaks ("\r\n" or "\n") written as `newline`.
std::string WithNewlines(std::string_view text, std::string_view newline) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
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
void Win32Form::SetCaptionOf(HWND window, const std::string& text) {
  SetWindowTextW(window, Wide(WithNewlines(text, "\r\n")).c_str());
}

std::string Win32Form::CaptionOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return WithNewlines(Utf8(text), "\n");
}

void Win32Form::Set(std::string_view control, Prop prop, const PropValue& value) {
  Current();
  if (control.empty()) return SetFormProp(prop, value);
  if (auto found = loaded_->controls.find(control); found != loaded_->controls.end()) {
    return SetControlProp(found->second, prop, value);
  }
  SetMenuProp(control, prop, value);
}

PropValue Win32Form::Get(std::string_view control, Prop prop) const {
  Current();
  if (control.empty()) return GetFormProp(prop);
  if (auto found = loaded_->controls.find(control); found != loaded_->controls.end()) {
    return GetControlProp(found->second, prop);
  }
  auto menu = loaded_->menus.find(control);
  if (menu == loaded_->menus.end()) Fault("no control or menu named " + std::string(control));
  if (prop == Prop::Caption) return menu->second.caption;
  if (prop == Prop::Visible) return menu->second.visible;
  Fault("no property " + std::string(PropName(prop)) + " for menu " + std::string(control));
}

// Menus are rebuilt from their state: Windows menus have no hidden items.
void Win32Form::SetMenuProp(std::string_view name, Prop prop, const PropValue& value) {
  auto menu = loaded_->menus.find(name);
  if (menu == loaded_->menus.end()) Fault("no control or menu named " + std::string(name));
  if (prop == Prop::Caption) {
    menu->second.caption = PropText(value);
  } else if (prop == Prop::Visible) {
    menu->second.visible = PropBool(value);
  } else {
    Fault("no property " + std::string(PropName(prop)) + " for menu " + std::string(name));
  }
  BuildMenuBar();
}

void Win32Form::SetFormProp(Prop prop, const PropValue& value) {
  State& state = *loaded_;
  RECT rect;
  GetWindowRect(state.window, &rect);
  switch (prop) {
    case Prop::Caption:
      state.caption = PropText(value);
      SetWindowTextW(state.window, Wide(state.caption).c_str());
      return;
    case Prop::Left:
    case Prop::Top: {
      const int pixels = Pixels(PropNumber(value));
      SetWindowPos(state.window, nullptr, prop == Prop::Left ? pixels : rect.left,
                   prop == Prop::Top ? pixels : rect.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      state.placed = true;
      return;
    }
    case Prop::Width:
    case Prop::Height: {
      double& side = prop == Prop::Width ? state.width : state.height;
      const bool changed = Pixels(side) != Pixels(PropNumber(value));
      side = PropNumber(value);
      ApplyWindowGeometry();
      if (changed) Raise([this] { events_.Resize(); });
      return;
    }
    case Prop::WindowState:
      ApplyWindowState(static_cast<int>(PropNumber(value)));
      return;
    case Prop::ScaleMode: {
      const int mode = static_cast<int>(PropNumber(value));
      if (mode != kScaleTwips && mode != kScalePixels) Fault("scale mode " + std::to_string(mode));
      state.scaleMode = mode;
      return;
    }
    case Prop::Visible:
      if (PropBool(value)) {
        Show(ShowMode::Modeless, nullptr);
      } else {
        Hide();
      }
      return;
    case Prop::Tag:
      state.tag = PropText(value);
      return;
    default:
      Fault("no property " + std::string(PropName(prop)) + " for the window");
  }
}

PropValue Win32Form::GetFormProp(Prop prop) const {
  const State& state = *loaded_;
  RECT rect;
  GetWindowRect(state.window, &rect);
  switch (prop) {
    case Prop::Caption:
      return state.caption;
    case Prop::Left:
      return PixelsToTwips(rect.left, state.dpi);
    case Prop::Top:
      return PixelsToTwips(rect.top, state.dpi);
    case Prop::Width:
      return state.width;
    case Prop::Height:
      return state.height;
    case Prop::WindowState:
      return static_cast<double>(state.windowState);
    case Prop::ScaleMode:
      return static_cast<double>(state.scaleMode);
    case Prop::Visible:
      return IsWindowVisible(state.window) != FALSE;
    case Prop::Picture:
      return state.picture;
    case Prop::Tag:
      return state.tag;
    default:
      Fault("no property " + std::string(PropName(prop)) + " for the window");
  }
}

void Win32Form::SetControlProp(Control& control, Prop prop, const PropValue& value) {
  const ControlKind kind = control.design->kind;
  const bool isTimer = kind == ControlKind::Timer;
  switch (prop) {
    case Prop::Caption:
      if (kind != ControlKind::Label && kind != ControlKind::Button &&
          kind != ControlKind::TextBox) {
        break;
      }
      control.caption = PropText(value);
      if (kind == ControlKind::Button)
        SetWindowTextW(control.window, Wide(control.caption).c_str());
      if (kind == ControlKind::TextBox) SetCaptionOf(control.window, control.caption);
      return Invalidate(control);
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height: {
      if (isTimer) break;
      double& field = prop == Prop::Left    ? control.left
                      : prop == Prop::Top   ? control.top
                      : prop == Prop::Width ? control.width
                                            : control.height;
      field = FromScale(PropNumber(value));
      return PlaceControl(control);
    }
    case Prop::ForeColor:
      if (isTimer) break;
      control.foreColour = static_cast<Colour>(PropNumber(value));
      return Invalidate(control);
    case Prop::FontName:
    case Prop::FontSize:
    case Prop::FontBold:
    case Prop::FontUnderline:
      if (isTimer) break;
      if (prop == Prop::FontName) control.font.name = PropText(value);
      if (prop == Prop::FontSize) control.font.size = PropNumber(value);
      if (prop == Prop::FontBold) control.font.bold = PropBool(value);
      if (prop == Prop::FontUnderline) control.font.underline = PropBool(value);
      return ApplyFont(control);
    case Prop::ToolTipText:
      if (isTimer) break;
      control.toolTip = PropText(value);
      return ApplyToolTip(control);
    case Prop::Visible:
      if (isTimer) break;
      control.visible = PropBool(value);
      if (control.window != nullptr)
        ShowWindow(control.window, control.visible ? SW_SHOWNA : SW_HIDE);
      ApplyToolTip(control);
      return Invalidate(control);
    case Prop::Alignment: {
      if (kind != ControlKind::Label) break;
      const int alignment = static_cast<int>(PropNumber(value));
      if (alignment < 0 || alignment > 2) {
        throw RuntimeError::InvalidProperty("Alignment " + std::to_string(alignment));
      }
      control.alignment = static_cast<Alignment>(alignment);
      return Invalidate(control);
    }
    case Prop::Tag:
      control.tag = PropText(value);
      return;
    case Prop::Enabled:
      if (!isTimer) break;
      control.enabled = PropBool(value);
      if (control.enabled && control.design->interval > 0) {
        SetTimer(loaded_->window, control.timerId, static_cast<UINT>(control.design->interval),
                 nullptr);
      } else {
        KillTimer(loaded_->window, control.timerId);
      }
      return;
    default:
      break;
  }
  Fault("no property " + std::string(PropName(prop)) + " to set for " + control.design->name);
}

PropValue Win32Form::GetControlProp(const Control& control, Prop prop) const {
  const ControlKind kind = control.design->kind;
  const bool isTimer = kind == ControlKind::Timer;
  switch (prop) {
    case Prop::Caption:
      if (kind == ControlKind::TextBox) return CaptionOf(control.window);
      if (kind == ControlKind::Label || kind == ControlKind::Button) return control.caption;
      break;
    case Prop::Left:
      if (isTimer) break;
      return ToScale(control.left);
    case Prop::Top:
      if (isTimer) break;
      return ToScale(control.top);
    case Prop::Width:
      if (isTimer) break;
      return ToScale(control.width);
    case Prop::Height:
      if (isTimer) break;
      return ToScale(control.height);
    case Prop::ForeColor:
      if (isTimer) break;
      return control.foreColour ? static_cast<double>(*control.foreColour) : kSystemTextColour;
    case Prop::FontName:
      if (isTimer) break;
      return control.font.name;
    case Prop::FontSize:
      if (isTimer) break;
      return control.font.size;
    case Prop::FontBold:
      if (isTimer) break;
      return control.font.bold;
    case Prop::FontUnderline:
      if (isTimer) break;
      return control.font.underline;
    case Prop::ToolTipText:
      if (isTimer) break;
      return control.toolTip;
    case Prop::Visible:
      if (isTimer) break;
      return control.visible;
    case Prop::Alignment:
      if (kind != ControlKind::Label) break;
      return static_cast<double>(control.alignment);
    case Prop::Tag:
      return control.tag;
    case Prop::Picture:
      if (kind != ControlKind::PictureBox) break;
      return control.picture;
    case Prop::Enabled:
      if (!isTimer) break;
      return control.enabled;
    default:
      break;
  }
  Fault("no property " + std::string(PropName(prop)) + " to read for " + control.design->name);
}

void Win32Form::ApplyFont(Control& control) {
  if (control.fontHandle != nullptr) DeleteObject(control.fontHandle);
  LOGFONTW font{};
  const double points = control.font.size > 0 ? control.font.size : 1.0;
  font.lfHeight = -static_cast<LONG>(std::lround(points * loaded_->dpi / 72.0));
  font.lfWeight = control.font.bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = control.font.underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = Wide(control.font.name).substr(0, LF_FACESIZE - 1);
  face.copy(font.lfFaceName, face.size());
  control.fontHandle = CreateFontIndirectW(&font);
  if (control.window != nullptr) {
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.fontHandle), TRUE);
  }
  Invalidate(control);
}

// A label's tip covers its box while it is visible.
void Win32Form::ApplyToolTip(const Control& control) {
  if (control.toolId == 0) return;
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = control.window != nullptr ? control.window : loaded_->window;
  tool.uId = control.toolId;
  if (control.window != nullptr) {
    GetClientRect(control.window, &tool.rect);
  } else if (control.visible) {
    tool.rect = PixelRect(control);
  }
  SendMessageW(loaded_->toolTips, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  std::wstring text = Wide(control.toolTip);
  tool.lpszText = text.data();
  SendMessageW(loaded_->toolTips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Form::Invalidate(const Control& control) {
  InvalidateRect(control.window != nullptr ? control.window : loaded_->window, nullptr, FALSE);
}

void Win32Form::LoadPicture(std::string_view control, const std::string& path) {
  State& state = Current();
  if (control.empty()) {
    const COLORREF back =
        design_.backColour ? ToColorRef(*design_.backColour) : GetSysColor(COLOR_BTNFACE);
    state.background = ReadPictureFile(path, back, state.dpi);
    state.picture = path;
    InvalidateRect(state.window, nullptr, FALSE);
    return;
  }
  Control& c = FindControl(control);
  if (c.design->kind != ControlKind::PictureBox) Fault("no picture for " + c.design->name);
  c.pictureImage = ReadPictureFile(path, GetSysColor(COLOR_BTNFACE), state.dpi);
  c.picture = path;
  InvalidateRect(c.window, nullptr, FALSE);
}

}  // namespace pennon
