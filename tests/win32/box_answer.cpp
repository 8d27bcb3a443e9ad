// pennon-box-answer: answers a window of another process, for tests of the real pennon.exe.
//   pennon-box-answer TITLE ANSWER [SECONDS]
// Waits (10 s unless told) for a visible top-level window titled TITLE, or for any message box
// when TITLE is "*". A message box ("#32770") gets ANSWER (1 OK, 6 Yes, 7 No) after its title
// and text are printed as "Box TITLE: TEXT"; any other window is closed when ANSWER is "close".
// Exits 0 when it answered, 1 when nothing came.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/win32/win32_text.h"
#include "window_tool.h"

namespace {

using pennon::test::PrintLine;

// The box's text is in its static control that has text.
BOOL CALLBACK KeepStaticText(HWND child, LPARAM found) {
  wchar_t buffer[1024];
  GetClassNameW(child, buffer, 1024);
  if (std::wstring(buffer) != L"Static" || GetWindowTextW(child, buffer, 1024) == 0) return TRUE;
  *reinterpret_cast<std::string*>(found) = pennon::Utf8(buffer);
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    PrintLine("usage: pennon-box-answer TITLE ANSWER [SECONDS]");
    return 2;
  }
  const bool anyBox = std::string(argv[1]) == "*";
  const std::wstring title = pennon::Wide(argv[1]);
  const std::string answer = argv[2];
  const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;
  return pennon::test::Poll(seconds, argv[1], [&] {
    HWND window = anyBox ? FindWindowW(L"#32770", nullptr) : FindWindowW(nullptr, title.c_str());
    if (window == nullptr || !IsWindowVisible(window)) return false;
    wchar_t className[64];
    GetClassNameW(window, className, 64);
    if (std::wstring(className) == L"#32770") {
      std::string text;
      EnumChildWindows(window, KeepStaticText, reinterpret_cast<LPARAM>(&text));
      if (text.empty()) return false;  // not filled in yet
      wchar_t boxTitle[256];
      GetWindowTextW(window, boxTitle, 256);
      PrintLine("Box " + pennon::Utf8(boxTitle) + ": " + text);
      PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(std::atoi(answer.c_str())), 0);
      return true;
    }
    if (answer != "close") return false;
    PostMessageW(window, WM_CLOSE, 0, 0);
    return true;
  });
}
