#include "platform/win32/win32_usage.h"

#include <windows.h>
// After windows.h:
#include <psapi.h>

namespace pennon {
namespace {

// Handle values of GDI and USER objects lie below this; USER handles are even and start at 0x20.
constexpr unsigned kHandleValues = 0x10000;
constexpr unsigned kFirstUserHandle = 0x20;

template <typename Handle>
Handle HandleValue(unsigned value) {
  return reinterpret_cast<Handle>(static_cast<ULONG_PTR>(value));
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<long*>(count);
  return TRUE;
}

// A top-level window and all its descendants, which EnumChildWindows lists at any depth.
BOOL CALLBACK CountWindowAndDescendants(HWND window, LPARAM count) {
  CountWindow(window, count);
  EnumChildWindows(window, CountWindow, count);
  return TRUE;
}

bool IsIcon(HICON icon) {
  ICONINFO info;
  if (!GetIconInfo(icon, &info)) return false;
  // The call hands out copies of the icon's bitmaps.
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  return true;
}

std::wstring ReportFile() {
  const DWORD length = GetEnvironmentVariableW(L"PENNON_USAGE_REPORT", nullptr, 0);
  if (length == 0) return {};
  std::wstring file(length, L'\0');
  file.resize(GetEnvironmentVariableW(L"PENNON_USAGE_REPORT", file.data(), length));
  return file;
}

UINT reportMessage = 0;

LRESULT CALLBACK WatchMessages(int code, WPARAM removed, LPARAM message) {
  const auto* msg = reinterpret_cast<const MSG*>(message);
  if (code == HC_ACTION && removed == PM_REMOVE && msg->message == reportMessage) {
    const std::string line = UsageLine(MeasureUsage()) + "\n";
    HANDLE file = CreateFileW(ReportFile().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
      CloseHandle(file);
    }
  }
  return CallNextHookEx(nullptr, code, removed, message);
}

}  // namespace

Usage MeasureUsage() {
  Usage usage;
  HANDLE process = GetCurrentProcess();
  usage.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
  usage.userObjects = GetGuiResources(process, GR_USEROBJECTS);
  for (unsigned value = 1; value < kHandleValues; ++value) {
    if (GetObjectType(HandleValue<HGDIOBJ>(value)) != 0) ++usage.gdiProbed;
  }
  for (unsigned value = kFirstUserHandle; value < kHandleValues; value += 2) {
    if (IsMenu(HandleValue<HMENU>(value))) ++usage.menus;
    if (IsIcon(HandleValue<HICON>(value))) ++usage.icons;
  }
  EnumThreadWindows(GetCurrentThreadId(), CountWindowAndDescendants,
                    reinterpret_cast<LPARAM>(&usage.windows));
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof(memory);
  if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                           sizeof(memory))) {
    usage.workingSet = memory.WorkingSetSize;
    usage.peakWorkingSet = memory.PeakWorkingSetSize;
    usage.privateBytes = memory.PrivateUsage;
  }
  return usage;
}

std::string UsageLine(const Usage& usage) {
  auto kib = [](std::size_t bytes) { return std::to_string(bytes / 1024); };
  return "gdi=" + std::to_string(usage.gdiObjects) + " user=" + std::to_string(usage.userObjects) +
         " gdi-probed=" + std::to_string(usage.gdiProbed) +
         " windows=" + std::to_string(usage.windows) + " menus=" + std::to_string(usage.menus) +
         " icons=" + std::to_string(usage.icons) + " working-set=" + kib(usage.workingSet) +
         " peak-working-set=" + kib(usage.peakWorkingSet) + " private=" + kib(usage.privateBytes);
}

void StartUsageReports() {
  if (ReportFile().empty()) return;
  reportMessage = RegisterWindowMessageW(kUsageReportMessage);
  SetWindowsHookExW(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId());
}

}  // namespace pennon
