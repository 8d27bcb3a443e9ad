// The yardstick for pennon.exe's start: a bare Win32 window with the menu window's fourteen labels
// in the same fonts and places, drawn by the window itself as pennon.exe draws its labels, shown
// and painted once. It writes "first-paint-ms N" (N the milliseconds from the process's start to
// the window's first paint) to the standard error handle and exits.
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/win32/win32_first_paint.h"

namespace {

struct Label {
  std::wstring text;
  RECT place;  // in pixels at 96 dots per inch
  double points;
  UINT alignment;
};

std::vector<Label> Labels() {
  std::vector<Label> labels{{L"Halyard Atlas 2027", {0, 8, 593, 49}, 27.75, DT_CENTER}};
  for (int n = 1; n <= 12; ++n) {
    const int row = n <= 6 ? n - 1 : n - 7;
    const int left = n <= 6 ? 24 : (n <= 9 ? 344 : 328);
    const int width = n <= 9 ? 249 : 265;
    const int top = 64 + 48 * row;
    labels.push_back(
        {L"Command Button #" + std::to_wstring(n), {left, top, left + width, top + 33}, 20.25, 0});
  }
  labels.push_back({L"Exit", {416, 352, 585, 385}, 20.25, DT_RIGHT});
  labels.push_back({L"Copyright notice", {16, 348, 249, 365}, 8.25, 0});
  return labels;
}

struct Window {
  std::vector<Label> labels = Labels();
  std::vector<HFONT> fonts;
  pennon::FirstPaintReport report{[this] { return handle; }, true};
  HWND handle = nullptr;
  int dpi = 96;
};

Window* window = nullptr;

void Paint(HWND handle) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(handle, &paint);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (std::size_t i = 0; i < window->labels.size(); ++i) {
    const Label& label = window->labels[i];
    RECT box{MulDiv(label.place.left, window->dpi, 96), MulDiv(label.place.top, window->dpi, 96),
             MulDiv(label.place.right, window->dpi, 96),
             MulDiv(label.place.bottom, window->dpi, 96)};
    HGDIOBJ old = SelectObject(dc, window->fonts[i]);
    DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &box,
              DT_TOP | DT_WORDBREAK | DT_NOPREFIX | label.alignment);
    SelectObject(dc, old);
  }
  EndPaint(handle, &paint);
  window->report.Painted(handle);
}

LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(handle);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(handle, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  Window state;
  window = &state;
  HDC screen = GetDC(nullptr);
  state.dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  for (const Label& label : state.labels) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(std::lround(label.points * state.dpi / 72.0));
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, L"Arial", LF_FACESIZE);
    state.fonts.push_back(CreateFontIndirectW(&font));
  }

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"PennonBaseline";
  RegisterClassExW(&windowClass);
  // The menu window's outer size, 9000 by 6000 twips, with a fixed single frame and no
  // maximise button, in the middle of the screen.
  const int width = MulDiv(600, state.dpi, 96);
  const int height = MulDiv(400, state.dpi, 96);
  state.handle = CreateWindowExW(
      0, windowClass.lpszClassName, L"Baseline", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
      (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
      width, height, nullptr, nullptr, instance, nullptr);
  ShowWindow(state.handle, SW_SHOW);
  UpdateWindow(state.handle);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
