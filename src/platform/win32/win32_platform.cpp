// The native Windows backend's platform: the DLL search, COM for pictures and the shell, common
// controls.
#include "platform/win32/win32_platform.h"

#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <ole2.h>

#include <utility>

namespace pennon {
namespace {

// A system DLL that is not on Windows' list of known DLLs is otherwise looked for first in the
// program's own folder and the current one, which on a downloaded image or a shared stick anyone
// may write to. Those that Pennon uses (winmm, comctl32, oleacc) are delay-loaded, so this is in
// force before they load. Windows 7 without its 2011 loader update lacks the call: there the
// current folder at least is left out.
void LoadDllsFromSystemFolderOnly() {
  using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
  const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (!setDefault || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
}

}  // namespace

Win32Platform::SystemStart::SystemStart() {
  LoadDllsFromSystemFolderOnly();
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
      sound_(runTime_.ProgramFolder(), nullptr, [this](std::function<void()> work) {
        ui_.WhenFirstWindowIsOnScreen(std::move(work));
      }) {}

}  // namespace pennon
