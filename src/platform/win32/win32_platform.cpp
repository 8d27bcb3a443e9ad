// The native Windows backend's platform: COM for pictures and the shell, common controls.
#include "platform/win32/win32_platform.h"

#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <ole2.h>

#include <utility>

namespace pennon {
Win32Platform::SystemStart::SystemStart() {
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

Win32Platform::SystemStart::~SystemStart() {
  OleUninitialize();
}

Win32Platform::Win32Platform() : Win32Platform(std::string(), std::wstring()) {}

Win32Platform::Win32Platform(std::string programFolder, std::wstring commandLine)
    : runTime_(ui_, std::move(programFolder), std::move(commandLine)),
      ui_(runTime_),
      sound_(runTime_.ProgramFolder()) {}

}  // namespace pennon
