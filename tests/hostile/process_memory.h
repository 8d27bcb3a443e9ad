// The test process's own memory, for checks that a hostile input keeps memory bounded.
#pragma once

#include <cstddef>

namespace pennon::test {

// Each fails the running test where the system does not tell or allow what it asks.
// Resident memory now, in bytes.
std::size_t ResidentBytes();
// Starts a new measure of the peak.
void ResetPeakResident();
// The peak of resident memory since the last reset (or the start), in bytes.
std::size_t PeakResidentBytes();

// How much the large inputs shrink under the sanitizers; 1 in the normal build.
#ifdef PENNON_HOSTILE_SCALE
inline constexpr std::size_t kHostileScale = PENNON_HOSTILE_SCALE;
inline constexpr bool kMeasureMemory = false;
#else
inline constexpr std::size_t kHostileScale = 1;
inline constexpr bool kMeasureMemory = true;
#endif

}  // namespace pennon::test
