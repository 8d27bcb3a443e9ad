// Lets Qt work (audio output feeding, queued calls) while a test waits for something.
#pragma once

#include <chrono>
#include <functional>

namespace pennon::test {

// Handles events until `done` holds or `timeout` has passed; returns whether `done` held.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
// Handles events for `duration`.
void PumpFor(std::chrono::milliseconds duration);

}  // namespace pennon::test
