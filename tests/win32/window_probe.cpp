// pennon-window-probe: where a window of another process lies, for tests of the real pennon.exe.
//   pennon-window-probe TITLE [SECONDS]
// Waits (10 s unless told) for a visible top-level window titled TITLE and prints its client
// area on the screen as "client LEFT TOP WIDTH HEIGHT", then one line for each of its child
// windows: "child CLASS LEFT TOP WIDTH HEIGHT VISIBLE" (in the window's client pixels; VISIBLE
// is 1 or 0). Exits 0, or 1 when no such window came.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/win32/win32_text.h"
#include "window_tool.h"

namespace {

using pennon::test::PrintLine;

std::string Numbers(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
}

BOOL CALLBACK PrintChild(HWND child, LPARAM parent) {
  HWND window = reinterpret_cast<HWND>(parent);
  if (GetParent(child) != window) return TRUE;  // only the window's own children
  wchar_t className[64];
  GetClassNameW(child, className, 64);
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  PrintLine("child " + pennon::Utf8(className) + " " + Numbers(r) + " " +
            (IsWindowVisible(child) ? "1" : "0"));
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintLine("usage: pennon-window-probe TITLE [SECONDS]");
    return 2;
  }
  const std::wstring title = pennon::Wide(argv[1]);
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  return pennon::test::Poll(seconds, argv[1], [&] {
    HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr || !IsWindowVisible(window)) return false;
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    PrintLine("client " + Numbers(client));
    EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(window));
    return true;
  });
}
