// Painting of the client area: background colour and picture, then the windowless controls
// (labels, shapes, lines, images) from back to front.
#include <algorithm>

#include "platform/win32/win32_form.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_units.h"

namespace pennon {
namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

void Win32Form::PaintClient(HDC dc) const {
  const State& state = Current();
  RECT client;
  GetClientRect(state.window, &client);
  Fill(dc, client,
       design_.backColour ? ToColorRef(*design_.backColour) : GetSysColor(COLOR_BTNFACE));
  state.background.Draw(dc, 0, 0);
  // Controls listed first lie in front, so they are painted last.
  for (auto it = design_.controls.rbegin(); it != design_.controls.rend(); ++it) {
    const Control& control = state.controls.at(it->name);
    if (control.visible && control.window == nullptr) PaintControl(dc, control);
  }
}

void Win32Form::PaintControl(HDC dc, const Control& control) const {
  const ControlDesign& design = *control.design;
  const RECT rect = PixelRect(control);
  switch (design.kind) {
    case ControlKind::Label: {
      if (design.backColour) Fill(dc, rect, ToColorRef(*design.backColour));
      if (control.caption.empty()) return;
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(
          dc, control.foreColour ? ToColorRef(*control.foreColour) : GetSysColor(COLOR_BTNTEXT));
      HGDIOBJ old = SelectObject(dc, control.fontHandle);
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
