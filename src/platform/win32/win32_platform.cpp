// The native Windows backend's platform: the DLL search first, the parts behind it.
#include "platform/win32/win32_platform.h"

#include <windows.h>

#include <utility>

#include "platform/win32/win32_on_demand.h"

namespace pennon {
namespace {

// A system DLL that is not on Windows' list of known DLLs is otherwise looked for first in the
// program's own folder and the current one, which on a downloaded image or a shared stick anyone
// may write to. The program loads those it calls from the system folder itself
// (win32_system_dlls.h); this covers the DLLs that the system's own code loads on its behalf
// (a device's driver, the shell's handlers). Windows 7 without its 2011 loader update lacks the
// call: there the current folder at least is left out.
void LoadDllsFromSystemFolderOnly() {
  using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
  const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (!setDefault || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
}

}  // namespace

Win32Platform::SystemStart::SystemStart() {
  LoadDllsFromSystemFolderOnly();
}

Win32Platform::SystemStart::~SystemStart() {
  EndCom();
}

Win32Platform::Win32Platform() : Win32Platform(std::string(), std::wstring()) {}

Win32Platform::Win32Platform(std::string programFolder, std::wstring commandLine)
    : runTime_(ui_, std::move(programFolder), std::move(commandLine)),
      ui_(runTime_),
      sound_(runTime_.ProgramFolder(), nullptr, [this](std::function<void()> work) {
        ui_.WhenFirstWindowIsOnScreen(std::move(work));
      }) {}

}  // namespace pennon
