// pennon-planted.dll: a stand-in for a DLL that someone placed beside pennon.exe under the name of
// a system DLL. Loaded into a process, it writes planted-NAME.txt beside itself, NAME being the
// file name it was loaded under; it exports nothing, so it is never of use to the program.
#include <windows.h>

#include <initializer_list>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return TRUE;
  wchar_t* name = path;
  for (wchar_t* p = path; *p; ++p) {
    if (*p == L'\\' || *p == L'/') name = p + 1;
  }
  // The folder, then "planted-", the name and ".txt"; kernel32 alone, as DllMain allows.
  wchar_t marker[MAX_PATH + 16];
  wchar_t* out = marker;
  for (const wchar_t* p = path; p != name; ++p) *out++ = *p;
  for (const wchar_t* part : {L"planted-", static_cast<const wchar_t*>(name), L".txt"}) {
    for (const wchar_t* p = part; *p; ++p) *out++ = *p;
  }
  *out = L'\0';
  const HANDLE file =
      CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return TRUE;
}
