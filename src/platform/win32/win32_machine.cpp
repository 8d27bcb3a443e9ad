/*
 * Answers questions about the running Windows system from the registry, the file system, the
 * environment and the system DLLs. The four functions at the end are the entry points, and the
 * helpers above them wrap single Windows calls. UTF-8 names are widened on the way in and registry
 * text is turned back into UTF-8 on the way out. No state is kept between calls, so each answer
 * reflects the system at that moment. A failed lookup becomes an empty or negative answer, not an
 * exception.
 */
#include "platform/win32/win32_machine.h"

#include <windows.h>

#include <cwctype>
#include <string_view>
#include <vector>

#include "platform/win32/win32_text.h"

namespace pennon {
namespace {

std::wstring Expanded(const std::wstring& text) {
  // The first call only measures. Its count includes the terminating null, which the resize to
  // size - 1 takes off again. On failure the text goes on unexpanded.
  const DWORD size = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (size == 0) return text;
  std::wstring out(size, L'\0');
  ExpandEnvironmentStringsW(text.c_str(), out.data(), size);
  out.resize(size - 1);
  return out;
}

std::wstring Variable(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring out(size, L'\0');
  // On success the second call returns the length without the null, unlike the first, so this
  // resize also drops the terminator.
  out.resize(GetEnvironmentVariableW(name, out.data(), size));
  return out;
}

// The parts of a list separated by `separator`, empty ones left out.
std::vector<std::wstring> Parts(std::wstring_view list, wchar_t separator) {
  std::vector<std::wstring> parts;
  while (!list.empty()) {
    // At the last part find gives npos, which min turns into the remaining length. "a;;b" gives
    // "a", then an empty part that is skipped, then "b".
    const std::size_t end = std::min(list.find(separator), list.size());
    if (end > 0) parts.emplace_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return parts;
}

bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  // The ordinal comparison ignores the user's locale, so the same two names match on every system.
  return a.size() == b.size() &&
         CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Gives nothing for a missing value, one that is not text, or one larger than the 1024-byte
// buffer. REG_EXPAND_SZ text is returned with its variables unexpanded.
std::optional<std::wstring> StringValue(HKEY key, const wchar_t* name) {
  wchar_t buffer[512];
  DWORD size = sizeof buffer;
  DWORD type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  // Registry text need not end in a null, so the search for one stops at the bytes actually read.
  return std::wstring(buffer, wcsnlen(buffer, size / sizeof(wchar_t)));
}

// The DisplayVersion of the entry named `name` below one uninstall key, if there is one.
std::optional<std::string> ProductIn(HKEY root, REGSAM view, const std::wstring& name) {
  HKEY uninstall = nullptr;
  if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0,
                    KEY_READ | view, &uninstall) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::optional<std::string> found;
  wchar_t subkey[256];
  for (DWORD i = 0; !found; ++i) {
    // RegEnumKeyExW overwrites the length with that of the name it found, so it is set to the full
    // buffer size again for each entry.
    DWORD length = 256;
    if (RegEnumKeyExW(uninstall, i, subkey, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    HKEY entry = nullptr;
    // An entry that can't be opened is passed over, and the enumeration goes on with the next
    // index.
    if (RegOpenKeyExW(uninstall, subkey, 0, KEY_READ | view, &entry) != ERROR_SUCCESS) continue;
    const std::optional<std::wstring> displayName = StringValue(entry, L"DisplayName");
    if (displayName && SameIgnoringCase(*displayName, name)) {
      // A matching entry without a version yields an empty string, not nullopt. That still counts
      // as found and ends the search.
      found = Utf8(StringValue(entry, L"DisplayVersion").value_or(L""));
    }
    RegCloseKey(entry);
  }
  RegCloseKey(uninstall);
  return found;
}

std::string ArchOfMachine(USHORT machine) {
  switch (machine) {
    case IMAGE_FILE_MACHINE_AMD64:
      return "x64";
    case 0xAA64:  // IMAGE_FILE_MACHINE_ARM64
      return "arm64";
    case IMAGE_FILE_MACHINE_I386:
      return "x86";
    default:
      return {};
  }
}

std::string ThisArch() {
  // IsWow64Process2 (Windows 10 1511 and later) names the machine even under emulation.
  using IsWow64Process2Function = BOOL(WINAPI*)(HANDLE, USHORT*, USHORT*);
  // Looked up at run time, because a static import would keep the program from starting on a
  // Windows without this function.
  const auto isWow64Process2 = reinterpret_cast<IsWow64Process2Function>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "IsWow64Process2")));
  USHORT process = 0;
  USHORT native = 0;
  if (isWow64Process2 != nullptr && isWow64Process2(GetCurrentProcess(), &process, &native)) {
    // A machine type not in the table gives an empty name, and the older query below decides
    // instead.
    if (std::string arch = ArchOfMachine(native); !arch.empty()) return arch;
  }
  SYSTEM_INFO info{};
  GetNativeSystemInfo(&info);
  switch (info.wProcessorArchitecture) {
    case PROCESSOR_ARCHITECTURE_AMD64:
      return "x64";
    case 12:  // PROCESSOR_ARCHITECTURE_ARM64
      return "arm64";
    default:
      return "x86";
  }
}

std::string ThisVersion() {
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW info{};
  // The structure's size must be filled in before the call, which uses it to tell which form of
  // the structure it was given.
  info.dwOSVersionInfoSize = sizeof info;
  if (rtlGetVersion == nullptr || rtlGetVersion(&info) != 0) return {};
  return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) + "." +
         std::to_string(info.dwBuildNumber);
}

}  // namespace

MachineFacts ThisWindowsMachine() {
  MachineFacts facts;
  facts.version = ThisVersion();
  facts.arch = ThisArch();
  return facts;
}

bool WindowsPathExists(const std::string& path) {
  if (path.empty()) return false;
  return GetFileAttributesW(Expanded(Wide(path)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WindowsProgramOnSearchPath(const std::string& name) {
  const std::wstring program = Wide(name);
  // Only a bare name is looked up. One with a slash or colon is already a path and would make no
  // sense appended to a folder.
  if (program.empty() || program.find_first_of(L"\\/:") != std::wstring::npos) return false;
  std::vector<std::wstring> extensions = Parts(Variable(L"PATHEXT"), L';');
  // The empty extension comes first, so a name given in full matches as it stands. With PATHEXT
  // ".COM;.EXE", "ping" is tried as "ping", "ping.COM" and "ping.EXE" in each folder.
  extensions.insert(extensions.begin(), L"");
  for (const std::wstring& folder : Parts(Variable(L"PATH"), L';')) {
    for (const std::wstring& extension : extensions) {
      const DWORD attributes = GetFileAttributesW((folder + L"\\" + program + extension).c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return true;
      }
    }
  }
  return false;
}

std::optional<std::string> WindowsInstalledProduct(const std::string& name) {
  const std::wstring wanted = Wide(name);
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    // Asking for both views explicitly makes the result the same for a 32-bit and a 64-bit build.
    // The first match wins, so machine-wide entries come before the user's.
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
      if (std::optional<std::string> version = ProductIn(root, view, wanted)) return version;
    }
  }
  return std::nullopt;
}

}  // namespace pennon
