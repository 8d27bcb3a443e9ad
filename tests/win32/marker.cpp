// pennon-marker: a program for the shell to start in tests of the real pennon.exe. Writes its
// command-line tail and its current folder, one a line in UTF-8, to marker.txt beside itself.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32/win32_run_time.h"
#include "platform/win32/win32_text.h"

int main() {
  wchar_t module[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, module, MAX_PATH);
  const std::string folder = pennon::FolderOf(pennon::Utf8(std::wstring(module, length)));
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  std::ofstream marker(std::filesystem::path(pennon::Wide(folder + "\\marker.txt")),
                       std::ios::binary);
  marker << pennon::Utf8(pennon::CommandLineTailOf(GetCommandLineW())) << "\n"
         << pennon::Utf8(current) << "\n";
  return marker ? 0 : 1;
}
