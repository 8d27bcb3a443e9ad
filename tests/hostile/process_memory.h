// The test process's own memory, for checks that a hostile input keeps memory bounded.
#pragma once

#include <cstddef>

namespace pennon::test {

// Resident memory now, in bytes (0 where the system does not say).
std::size_t ResidentBytes();
// Starts a new measure of the peak: false where the system does not allow it.
bool ResetPeakResident();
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
