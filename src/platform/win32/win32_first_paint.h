// Start-up measurement on Windows: how long after the process started a window first painted.
// Depends on the Windows API alone, so that a bare Win32 program reports the same figure the same
// way.
#pragma once

#include <windows.h>

#include <functional>

namespace pennon {

// Milliseconds from the process's start to now. The start is the moment the launcher wrote into
// PENNON_LAUNCHED_AT just before it started the program (platform/start_report.h); without it,
// the creation time the system recorded for the process.
double MillisecondsSinceProcessStart();

// The system time in milliseconds since the Unix epoch, as precisely as the system gives it:
// Windows 8 and later to the microsecond, Windows 7 to its clock's tick.
double UnixEpochMilliseconds();

// Writes "first-paint-ms N" to the standard error handle once the window that `window` names at
// that moment (nullptr: none yet) has painted for the first time. With `exitAfter`, the process
// then ends with status 0.
class FirstPaintReport {
 public:
  FirstPaintReport(std::function<HWND()> window, bool exitAfter);

  // Called by a window procedure when its WM_PAINT has drawn the whole client area (after
  // EndPaint). The first call for the window named reports: the drawing is complete, and GDI's
  // batch is flushed to the window before the time is taken.
  void Painted(HWND window);

 private:
  std::function<HWND()> window_;
  bool exitAfter_;
  bool reported_ = false;
};

}  // namespace pennon
