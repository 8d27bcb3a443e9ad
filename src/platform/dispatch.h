// The one place where run-time errors are caught: every event handler and the start-up run here.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace pennon {

// Runs a handler; a run-time error it raises shows the error box and ends the process (status 1).
void Dispatch(RunTime& runTime, const std::function<void()>& handler);

}  // namespace pennon
