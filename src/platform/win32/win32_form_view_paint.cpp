// Painting of the client area: background colour and picture, then the windowless controls
// (labels, shapes, lines, images) from back to front.
#include <algorithm>

#include "platform/win32/win32_form_view.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_ui.h"
#include "platform/win32/win32_units.h"

namespace pennon {
namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

// The window is drawn into a picture first and shown in one step, so that it never flickers.
void Win32FormView::PaintWindow(HWND window) {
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
  ui_.Painted(window);
}

void Win32FormView::PaintClient(HDC dc) const {
  const Native& native = Current();
  const FormDesign& form = model_.Design();
  RECT client;
  GetClientRect(native.window, &client);
  Fill(dc, client, form.backColour ? ToColorRef(*form.backColour) : GetSysColor(COLOR_BTNFACE));
  native.background.Draw(dc, 0, 0);
  // Controls listed first lie in front, so they are painted last.
  for (auto it = form.controls.rbegin(); it != form.controls.rend(); ++it) {
    if (model_.Control(it->name).visible && FindControl(it->name).window == nullptr) {
      PaintControl(dc, it->name);
    }
  }
  PaintFocus(dc);
}

// The focus mark: a border of black and white dots just inside the focused label, which shows on
// a dark background as on a light one. A control with a window of its own draws its mark itself.
void Win32FormView::PaintFocus(HDC dc) const {
  const std::string& focus = model_.Focused();
  if (focus.empty() || !model_.Control(focus).visible || FindControl(focus).window != nullptr) {
    return;
  }
  static constexpr WORD kDots[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  HBITMAP dots = CreateBitmap(8, 8, 1, 1, kDots);
  HBRUSH brush = CreatePatternBrush(dots);
  // A brush of one bit per pixel paints its zeros in the text colour and its ones in the back.
  const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
  const RECT r = PixelRect(focus);
  const LONG w = std::max(1, MulDiv(1, loaded_->dpi, 96));
  const RECT sides[] = {{r.left, r.top, r.right, r.top + w},
                        {r.left, r.bottom - w, r.right, r.bottom},
                        {r.left, r.top + w, r.left + w, r.bottom - w},
                        {r.right - w, r.top + w, r.right, r.bottom - w}};
  for (const RECT& side : sides) FillRect(dc, &side, brush);
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  DeleteObject(brush);
  DeleteObject(dots);
}

// A picture box: the window's back colour, then the picture loaded into it or its built-in one.
void Win32FormView::PaintPictureBox(HWND window, const std::string& name) const {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const FormDesign& form = model_.Design();
  Fill(dc, client, form.backColour ? ToColorRef(*form.backColour) : GetSysColor(COLOR_BTNFACE));
  const Picture& picture = FindControl(name).pictureImage;
  const ControlDesign& design = *model_.Control(name).design;
  if (!picture.Empty()) {
    picture.Draw(dc, 0, 0);
  } else if (!design.image.empty()) {
    const int size = MulDiv(32, loaded_->dpi, 96);
    DrawIconEx(dc, 0, 0, BuiltInIcon(design.image, size), size, size, 0, nullptr, DI_NORMAL);
  }
  EndPaint(window, &paint);
}

void Win32FormView::PaintControl(HDC dc, std::string_view name) const {
  const ControlState& control = model_.Control(name);
  const ControlDesign& design = *control.design;
  const HFONT fontHandle = FindControl(name).fontHandle;
  const RECT rect = PixelRect(name);
  switch (design.kind) {
    case ControlKind::Label: {
      if (design.backColour) Fill(dc, rect, ToColorRef(*design.backColour));
      if (control.caption.empty()) return;
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(
          dc, control.foreColour ? ToColorRef(*control.foreColour) : GetSysColor(COLOR_BTNTEXT));
      HGDIOBJ old = SelectObject(dc, fontHandle);
      const UINT align = control.alignment == Alignment::Right    ? DT_RIGHT
                         : control.alignment == Alignment::Center ? DT_CENTER
                                                                  : DT_LEFT;
      RECT box = rect;
      const std::wstring text = Wide(control.caption);
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                DT_TOP | DT_WORDBREAK | DT_NOPREFIX | align);
      SelectObject(dc, old);
      return;
    }
    case ControlKind::Shape: {
      if (design.fillColour) Fill(dc, rect, ToColorRef(*design.fillColour));
      const int w = std::min({design.borderWidth, static_cast<int>(rect.right - rect.left),
                              static_cast<int>(rect.bottom - rect.top)});
      if (w <= 0) return;
      const COLORREF border = design.borderColour ? ToColorRef(*design.borderColour) : 0;
      Fill(dc, RECT{rect.left, rect.top, rect.right, rect.top + w}, border);
      Fill(dc, RECT{rect.left, rect.bottom - w, rect.right, rect.bottom}, border);
      Fill(dc, RECT{rect.left, rect.top, rect.left + w, rect.bottom}, border);
      Fill(dc, RECT{rect.right - w, rect.top, rect.right, rect.bottom}, border);
      return;
    }
    case ControlKind::Line: {
      const int width = std::max(design.borderWidth, 1);
      const int half = (width - 1) / 2;
      LOGBRUSH brush{BS_SOLID, design.borderColour ? ToColorRef(*design.borderColour) : 0, 0};
      HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE, static_cast<DWORD>(width),
                              &brush, 0, nullptr);
      HGDIOBJ old = SelectObject(dc, pen);
      MoveToEx(dc, Pixels(control.left) + half, Pixels(control.top) + half, nullptr);
      LineTo(dc, Pixels(control.width) + half, Pixels(control.height) + half);
      SelectObject(dc, old);
      DeleteObject(pen);
      return;
    }
    case ControlKind::Image: {
      const int size = MulDiv(32, loaded_->dpi, 96);
      DrawIconEx(dc, rect.left, rect.top, BuiltInIcon(design.image, size), size, size, 0, nullptr,
                 DI_NORMAL);
      return;
    }
    default:
      return;
  }
}

}  // namespace pennon
