#include "win32_support.h"

#include <filesystem>
#include <fstream>

#include "platform/win32/win32_text.h"

namespace pennon::test {

TempFolder::TempFolder() {
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  wchar_t name[MAX_PATH];
  GetTempFileNameW(base, L"pwt", 0, name);
  DeleteFileW(name);
  CreateDirectoryW(name, nullptr);
  path_ = Utf8(name);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(Wide(path_)), ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = path_ + "\\" + name;
  std::ofstream(std::filesystem::path(Wide(path)), std::ios::binary) << bytes;
  return path;
}

// The pointer is parked away from the windows, which open in the middle of the screen. Wine
// moves the pointer only for a program with an active window: parked again at the end, while
// the window is still there, so that the next test's window does not open under it.
FormTest::FormTest() : platform_(folder_.path(), L"pennon.exe") {
  SetCursorPos(0, 0);
}

FormTest::~FormTest() {
  SetCursorPos(0, 0);
}

Win32Form& FormTest::Make(const FormDesign& design) {
  form_ = platform_.platform().ui.CreateForm(design, events_);
  win32_ = static_cast<Win32Form*>(form_.get());
  return *win32_;
}

void FormTest::Pump() {
  platform_.platform().runTime.DoEvents();
}

void FormTest::Post(UINT message, POINT point) {
  const WPARAM keys = message == WM_LBUTTONDOWN   ? MK_LBUTTON
                      : message == WM_RBUTTONDOWN ? MK_RBUTTON
                                                  : 0;
  POINT onScreen = point;
  ClientToScreen(win32_->Window(), &onScreen);
  SetCursorPos(onScreen.x, onScreen.y);  // as a person's pointer would be
  PostMessageW(win32_->Window(), message, keys, MAKELPARAM(point.x, point.y));
  Pump();
}

POINT FormTest::CentreOf(std::string_view control) const {
  const RECT r = win32_->ControlRect(control);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<COLORREF> FormTest::ClientPixels(SIZE& size) const {
  RECT client;
  GetClientRect(win32_->Window(), &client);
  size = SIZE{client.right, client.bottom};
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  win32_->PaintClient(dc);
  GdiFlush();
  std::vector<COLORREF> pixels(static_cast<size_t>(size.cx * size.cy));
  const auto* source = static_cast<const DWORD*>(bits);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const DWORD bgr = source[i];
    pixels[i] = RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

namespace {

BOOL CALLBACK KeepStaticText(HWND child, LPARAM found) {
  wchar_t buffer[1024];
  GetClassNameW(child, buffer, 1024);
  if (std::wstring(buffer) != L"Static" || GetWindowTextW(child, buffer, 1024) == 0) return TRUE;
  *reinterpret_cast<std::string*>(found) = Utf8(buffer);
  return FALSE;
}

}  // namespace

std::string MessageBoxText(HWND box) {
  std::string text;
  EnumChildWindows(box, KeepStaticText, reinterpret_cast<LPARAM>(&text));
  return text;
}

int CountColour(const std::vector<COLORREF>& pixels, SIZE size, COLORREF colour, RECT rect) {
  if (IsRectEmpty(&rect)) rect = RECT{0, 0, size.cx, size.cy};
  int count = 0;
  for (int y = rect.top; y < rect.bottom && y < size.cy; ++y) {
    for (int x = rect.left; x < rect.right && x < size.cx; ++x) {
      if (pixels[static_cast<size_t>(y * size.cx + x)] == colour) ++count;
    }
  }
  return count;
}

}  // namespace pennon::test
