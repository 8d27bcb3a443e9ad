#include "platform/win32/win32_first_paint.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/start_report.h"

namespace pennon {
namespace {

// FILETIME's epoch (1601) in its 100-nanosecond units before the Unix epoch (1970).
constexpr double kUnixEpochTicks = 116444736000000000.0;

double MillisecondsSinceUnixEpoch(const FILETIME& time) {
  const ULONGLONG ticks = (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return (static_cast<double>(ticks) - kUnixEpochTicks) / 1e4;
}

}  // namespace

double UnixEpochMilliseconds() {
  using PreciseCall = void(WINAPI*)(LPFILETIME);
  static const auto precise = reinterpret_cast<PreciseCall>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
  FILETIME now;
  if (precise != nullptr) {
    precise(&now);
  } else {
    GetSystemTimeAsFileTime(&now);
  }
  return MillisecondsSinceUnixEpoch(now);
}

double MillisecondsSinceProcessStart() {
  const double now = UnixEpochMilliseconds();
  if (const auto launched = LaunchedAtSeconds()) return now - *launched * 1000.0;
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  return now - MillisecondsSinceUnixEpoch(created);
}

FirstPaintReport::FirstPaintReport(std::function<HWND()> window, bool exitAfter)
    : window_(std::move(window)), exitAfter_(exitAfter) {}

void FirstPaintReport::Painted(HWND window) {
  if (reported_ || window == nullptr || window != window_()) return;
  reported_ = true;
  GdiFlush();
  const std::string line = StartReportLine("first-paint-ms", MillisecondsSinceProcessStart());
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
            nullptr);
  // The measurement needs no orderly shutdown.
  if (exitAfter_) std::_Exit(0);
}

}  // namespace pennon
