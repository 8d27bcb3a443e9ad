#include "win32_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/win32/win32_text.h"

namespace pennon::test {

FormDesign TestWindow(const std::string& name) {
  FormDesign form;
  form.name = name;
  form.caption = name;
  form.width = 6000;
  form.height = 4000;
  return form;
}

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

// Wine hands SetCursorPos on to the X server only when it changes the position that Wine's own
// server recorded last, and that record goes stale whenever the pointer moves without Wine: Xvfb
// resets when its last client leaves, between two test processes, and so puts the pointer back
// in the middle of the screen, where the windows open. The pointer therefore goes to a
// neighbouring point first. GetCursorPos reads the X pointer only once Wine's record is over
// 100 ms old: the corner counts as reached on such a reading, with messages handled meanwhile.
bool ParkPointer() {
  constexpr ULONGLONG kRecordAge = 150, kLimit = 5000;
  const ULONGLONG start = GetTickCount64();
  ULONGLONG moved = 0;
  while (GetTickCount64() - start < kLimit) {
    const ULONGLONG now = GetTickCount64();
    if (moved == 0) {
      SetCursorPos(1, 1);
      SetCursorPos(0, 0);
      moved = now;
    }
    POINT at;
    if (now - moved > kRecordAge && GetCursorPos(&at)) {
      if (at.x == 0 && at.y == 0) return true;
      moved = 0;  // the display did not take the move: again
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return false;
}

FormTest::FormTest() : platform_(folder_.path(), L"pennon.exe") {
  if (!ParkPointer()) ADD_FAILURE() << "the pointer stays off the screen's top-left corner";
}

Form& FormTest::Make(const FormDesign& design) {
  form_ = platform_.platform().ui.CreateForm(design, events_);
  win32_ = &Win32FormView::Of(*form_);
  return *form_;
}

void FormTest::Pump() {
  platform_.platform().runTime.DoEvents();
}

// The keys go through the system's input queue to the window with the focus; the messages they
// bring are handled until the queue stays empty for a moment.
void FormTest::PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *it;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  for (int quiet = 0; quiet < 3;) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
    quiet = GetQueueStatus(QS_ALLINPUT) == 0 ? quiet + 1 : 0;
    Pump();
  }
}

void FormTest::Post(UINT message, POINT point) {
  PostTo(win32_->Window(), message, point);
}

void FormTest::PostTo(HWND window, UINT message, POINT point) {
  const WPARAM keys = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK ? MK_LBUTTON
                      : message == WM_RBUTTONDOWN                              ? MK_RBUTTON
                      : message == WM_MBUTTONDOWN                              ? MK_MBUTTON
                                                                               : 0;
  POINT onScreen = point;
  ClientToScreen(window, &onScreen);
  SetCursorPos(onScreen.x, onScreen.y);  // as a person's pointer would be
  PostMessageW(window, message, keys, MAKELPARAM(point.x, point.y));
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

std::vector<std::string> MenuItems(HMENU menu) {
  std::vector<std::string> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = L"";
    GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    items.push_back(GetMenuItemID(menu, i) == 0 ? std::string("-") : Utf8(text));
  }
  return items;
}

MenuPresser::MenuPresser(std::vector<WPARAM> keys) : keys_(std::move(keys)) {
  thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

MenuPresser::~MenuPresser() {
  WaitForSingleObject(thread_, 10000);
  CloseHandle(thread_);
}

std::vector<std::string> MenuPresser::Seen() {
  WaitForSingleObject(thread_, 10000);
  return items_;
}

RECT MenuPresser::Place() {
  WaitForSingleObject(thread_, 10000);
  return place_;
}

DWORD WINAPI MenuPresser::Run(void* self) {
  auto* presser = static_cast<MenuPresser*>(self);
  for (int tries = 0; tries < 500; ++tries) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu != nullptr && IsWindowVisible(menu)) {
      presser->items_ = MenuItems(reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0)));
      GetWindowRect(menu, &presser->place_);
      for (WPARAM key : presser->keys_) PostMessageW(menu, WM_KEYDOWN, key, 1);
      return 0;
    }
    Sleep(10);
  }
  return 1;
}

}  // namespace pennon::test
