// What the process holds of the system: GDI and USER objects, and memory. Measured for the tests
// of long sessions and broken media; pennon.exe reports it only when a test asks (see below).
#pragma once

#include <cstddef>
#include <string>

namespace pennon {

struct Usage {
  // The system's own counts (GetGuiResources). Wine answers 0 for both.
  unsigned long gdiObjects = 0;
  unsigned long userObjects = 0;
  // Counted by asking the system about every handle value that one of this process's objects
  // can have: GDI objects, and the USER objects a window program makes (windows of this thread,
  // menus, icons and cursors). These work under Wine, whose handles are 16-bit table indices.
  long gdiProbed = 0;
  long windows = 0;
  long menus = 0;
  long icons = 0;
  // Bytes.
  std::size_t workingSet = 0;
  std::size_t peakWorkingSet = 0;
  std::size_t privateBytes = 0;
};

Usage MeasureUsage();

// "gdi=… user=… gdi-probed=… windows=… menus=… icons=… working-set=… peak-working-set=…
// private=…", the sizes in KiB.
std::string UsageLine(const Usage& usage);

// The registered window message that asks for a report.
inline constexpr const wchar_t* kUsageReportMessage = L"PennonUsageReport";

// When the environment variable PENNON_USAGE_REPORT names a file, the message above, posted to
// any window of this thread or to the thread itself, appends the usage line to that file; also
// while a message box or another modal loop runs. Otherwise nothing is installed.
void StartUsageReports();

}  // namespace pennon
