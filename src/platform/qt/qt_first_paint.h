// Start-up measurement: how long after the process started a window first painted. Depends on
// Qt Widgets and start_report alone, so that a bare Qt program can report the same figure the
// same way.
#pragma once

#include <functional>

class QWidget;

namespace pennon {

// Milliseconds from the process's start to now. The start is the moment the launcher wrote into
// PENNON_LAUNCHED_AT just before it started the program (seconds since the epoch with their
// fraction, as bash's EPOCHREALTIME gives them); without it, the start the kernel recorded, which
// it knows only to its clock tick (10 ms on most systems) and rounds down.
double MillisecondsSinceProcessStart();

// Writes "first-paint-ms N" to stderr once the first paint of the window that `window` names at
// that moment (nullptr: none yet), or of a widget inside it, is complete, and then runs `then`
// (if given; ending the process there is the measurements' usual choice, as they need no orderly
// shutdown). Installs an event filter on the application, which must exist; the filter removes
// itself after the report.
void ReportFirstPaint(std::function<QWidget*()> window, std::function<void()> then);

}  // namespace pennon
